/*
 * Defines the strategies behind the task conditions and builds the map that owns one object of
 * each. A condition is [type, target, filters...], and a strategy turns it into a note, a live
 * progress value, a target and a jump, reading tables, player records and modules at the moment of
 * the call. Small base classes settle whether a type accumulates, needs a filter or compares with
 * a threshold, WithJump adds the navigation, and the concrete classes override what is left.
 * Conditions must have passed IsWellFormed first, because several methods index cell 2 directly.
 */
#include "progression/TaskTypes.h"

#include <optional>
#include <string>

#include "adventure/AdventureManager.h"
#include "adventure/DungeonManager.h"
#include "crew/DataCenterRole.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DataCenterCase.h"
#include "data/DataCenterMainStage.h"
#include "data/DataCenterProp.h"
#include "data/DataCenterTrials.h"
#include "data/DataCenterUser.h"
#include "data/PlayerRecords.h"
#include "data/RewardEntry.h"
#include "framework/EnumText.h"
#include "framework/FrameworkEntry.h"
#include "framework/GameEnums.h"
#include "framework/Log.h"
#include "framework/UtilityAssembly.h"
#include "framework/UtilityText.h"
#include "lobby/JumpManager.h"
#include "port/PortBuilding.h"
#include "port/PortManager.h"
#include "port/TradingManager.h"
#include "progression/MainTaskManager.h"
#include "sailing/SailingManager.h"
#include "ship/DataCenterBoat.h"

namespace tv {
namespace {

using Cells = TaskType::Cells;
using Utility::Text;

// ---------------------------------------------------------------- what the strategies read

const ConfigTables* Tables() {
  // Asked for again at each lookup and not kept, so a strategy holds no table pointer. The result
  // can be null, and each caller handles that.
  return ConfigTables::Current();
}

// The module when its class is registered (created on first request, as everywhere); null in a world
// without it, so a status reads 0 there.
template <class M>
std::shared_ptr<M> Module() {
  // The name is checked first because GetModule creates a module on request, and that is only
  // possible for a registered class.
  if (!Utility::Assembly::GetType(FrameworkEntry::ModuleTypeName(M::kClassName))) return nullptr;
  return FrameworkEntry::GetModule<M>();
}

std::optional<int32_t> Cell(const Cells& condition, size_t index) {
  // Keeps an absent filter apart from a filter that holds 0. Status methods for which both mean
  // the same add value_or(0).
  if (index >= condition.size()) return std::nullopt;
  return condition[index];
}

// A table row the note names; an id without its row logs once per note and names nothing.
template <class Row>
std::string NameOf(const std::shared_ptr<const Row>& row, std::string_view table, int32_t id,
                   std::string Row::*name) {
  // The pointer to member lets one function serve rows of different classes. A missing row yields
  // an empty name, so the note is still built, with a gap where the name belongs.
  if (row) return (*row).*name;
  Log::Error("[任务] 描述引用的{0}表没有id:{1}", std::string(table), id);
  return {};
}

std::string PropName(int32_t id) {
  const ConfigTables* tables = Tables();
  // Without tables the row is null too, so that case takes the same path as an unknown id: one log
  // line and an empty name. The name functions below work the same way.
  return NameOf(tables ? tables->propList.GetProp(id) : nullptr, "prop", id, &ConfigProp::propName);
}
std::string RoleName(int32_t id) {
  const ConfigTables* tables = Tables();
  return NameOf(tables ? tables->roleList.GetRoleById(id) : nullptr, "role", id, &ConfigRole::roleName);
}
std::string ChapterName(int32_t id) {
  const ConfigTables* tables = Tables();
  return NameOf(tables ? tables->adventureChapterList.GetConfig(id) : nullptr, "adventure_chapter", id,
                &ConfigAdventureChapter::name);
}
std::string StageName(int32_t id) {
  const ConfigTables* tables = Tables();
  return NameOf(tables ? tables->mainStageList.GetConfig(id) : nullptr, "main_stage", id,
                &ConfigMainStage::name);
}
std::string DungeonName(int32_t id) {
  const ConfigTables* tables = Tables();
  return NameOf(tables ? tables->dungeonList.GetConfig(id) : nullptr, "dungeon", id, &ConfigDungeon::name);
}
std::string TrialName(int32_t id) {
  const ConfigTables* tables = Tables();
  return NameOf(tables ? tables->trialsList.GetConfig(id) : nullptr, "trials", id, &ConfigTrials::name);
}
std::string MainTaskName(int32_t id) {
  const ConfigTables* tables = Tables();
  return NameOf(tables ? tables->mainTaskList.GetConfig(id) : nullptr, "main_task", id,
                &ConfigMainTask::name);
}
std::string BuildingTypeName(int32_t type) {
  const ConfigTables* tables = Tables();
  return NameOf(tables ? tables->portBuildingTypeList.GetConfig(type) : nullptr, "port_building_type", type,
                &ConfigPortBuildingType::name);
}

// The notes' own words for box qualities; the enumeration's member names stay what the code reads.
std::string QualityName(int32_t quality) {
  // A number outside the four named qualities is shown as the number itself, so the note still
  // tells such filters apart.
  switch (static_cast<EPropQualityType>(quality)) {
    case EPropQualityType::Common:
      return "普通";
    case EPropQualityType::Excellent:
      return "优秀";
    case EPropQualityType::Epic:
      return "史诗";
    case EPropQualityType::Legendary:
      return "传说";
    default:
      return std::to_string(quality);
  }
}

std::string BattleKindName(int32_t kind) {
  return ToText(static_cast<EEnterBattleType>(kind));
}
std::string PropTypeName(int32_t type) {
  return ToText(static_cast<EPropType>(type));
}

// The crew-box kind of a shop box: silver for goods type 1, gold otherwise.
std::string BoxKindName(int32_t boxId) {
  // The first row with the box id decides. Absent tables and an id found in no row both end at the
  // gold default.
  if (const ConfigTables* tables = Tables())
    for (const auto& row : tables->shopCrewList.values())
      if (row->boxId == boxId) return row->goodsType == 1 ? "白银" : "黄金";
  return "黄金";
}

// The note of a condition with the two texts: `three` formatted by `threeArgs` for exactly three cells,
// `other` with the target for any other length. The names are looked up only when shown.
template <class Args>
std::string ByLength(const Cells& condition, TextRef three, TextRef other, const Args& threeArgs) {
  // The test is for exactly three cells. A battle condition with a sub-type, such as [16, 3, 2,
  // 1], has four and therefore gets the general text with the target 3, without its kind.
  if (condition.size() == 3) return threeArgs(three);
  return Text::Format(other, condition[1]);
}
// The target then a name of cell 2.
template <class Name>
std::string CountThenName(const Cells& condition, TextRef three, TextRef other, Name name) {
  // In `three`, {0} is the target and {1} the name; in `other`, {0} is the target. Texts passed
  // here must number their placeholders that way.
  return ByLength(condition, three, other,
                  [&](TextRef format) { return Text::Format(format, condition[1], name(condition[2])); });
}
// A name of cell 2 then the target.
template <class Name>
std::string NameThenCount(const Cells& condition, TextRef three, TextRef other, Name name) {
  // The order is reversed here: in `three`, {0} is the name and {1} the target, yet in `other` {0}
  // is still the target. For [5, 3, 12] the chapter's name comes first and then 3, while [5, 3]
  // shows only the 3.
  return ByLength(condition, three, other,
                  [&](TextRef format) { return Text::Format(format, name(condition[2]), condition[1]); });
}
// One text at any length: the target and the name of cell 2 ("" without one).
template <class Name>
std::string CountAndName(const Cells& condition, TextRef format, Name name) {
  const std::optional<int32_t> cell = Cell(condition, 2);
  // Unlike the ByLength helpers this one uses cell 2 whenever there is one, also with four or more
  // cells. [20, 50] leaves {1} empty, so the note ends after the 50.
  return Text::Format(format, condition[1], cell ? name(*cell) : std::string());
}

// ---------------------------------------------------------------- families

class AccumulatedType : public TaskType {
 public:
  // The subclasses leave GetStatusProgress at the base's 0, because their progress is stored by
  // whoever tracks the task and grows by parameter 0 of each matching event.
  bool IsAccumulated() const override { return true; }
};

// A status type that needs its filter cell 2.
class FilteredStatusType : public TaskType {
 public:
  // This is what allows the subclasses to read c[2] without testing the length, provided the
  // condition came through TaskType::Find.
  bool IsWellFormed(const Cells& condition) const override { return condition.size() >= 3; }
};

// Types 12 and 15: a crew member below the threshold of cell 2 does not refresh the task.
class ThresholdStatusType : public FilteredStatusType {
 public:
  bool StatusCondition(const Cells& condition, const Cells& parameters) const override {
    if (condition.size() < 3) return true;
    // The base class would demand equality here, and a member going from level 9 straight to 12
    // would miss a threshold of 10. With >=, {9} is ignored while {10} and {12} match. An event
    // without parameters does not match.
    return !parameters.empty() && parameters[0] >= condition[2];
  }
};

// The jumps a family of types shares: HaveJump true and Jump running `Go` with the condition.
using JumpTo = void (*)(const Cells& condition);

// The jump is a template argument, so it is fixed at compile time and the strategy object needs no
// member for it. Base has to derive from TaskType for the two overrides to compile.
template <class Base, JumpTo Go>
class WithJump : public Base {
 public:
  bool HaveJump() const override { return true; }
  void Jump(const Cells& condition) const override { Go(condition); }
};

void ToSailing(const Cells& /*condition*/) {
  JumpManager::Jump_Sailing(&JumpManager::Guide_Sailing_OpenBox);
}
void ToPort(const Cells& /*condition*/) {
  JumpManager::Jump_Port();
}
void ToCrew(const Cells& /*condition*/) {
  JumpManager::Jump_Crew();
}
// The adventure chapters have no jump of their own: the Adventure tab.
void ToAdventure(const Cells& /*condition*/) {
  JumpManager::Jump_Adventure();
}
void ToBattle(const Cells& condition) {
  // The only shared jump that uses the condition: the battle to open depends on its cells, so the
  // whole list is passed on.
  JumpManager::Jump_Battle(condition);
}
void ToFormation(const Cells& /*condition*/) {
  JumpManager::Jump_Formation(&JumpManager::Guide_Formation_Fast);
}
void ToTrading(const Cells& /*condition*/) {
  JumpManager::Jump_PortBuilding_Function(EPortBuilding::Trading);
}
void ToShop(const Cells& /*condition*/) {
  JumpManager::Jump_Shop(EShopGoods::crewBox);
}
// Sign-in has no place to send the player to yet.
void Nowhere(const Cells& /*condition*/) {}

// ---------------------------------------------------------------- status sources

int32_t BattleCount(const Cells& condition, bool won) {
  const DataCenterUser* user = records::User();
  if (!user) return 0;
  // A 0 stands for a kind or sub-kind the condition does not name. [17, 20] asks for (0, 0), [17,
  // 20, 3] for (3, 0) and [17, 20, 3, 2] for (3, 2).
  const int32_t kind = condition.size() >= 3 ? condition[2] : 0;
  const int32_t subKind = condition.size() == 4 ? condition[3] : 0;
  return won ? user->GetBattleWinCount(kind, subKind) : user->GetBattleCount(kind, subKind);
}

int32_t BuildingLevel(int32_t type) {
  const auto port = Module<PortManager>();
  if (!port) return 0;
  const auto found = port->m_buildingDic.find(type);
  // A type not in the dictionary, an empty entry and a building without its row all read as level
  // 0, so such a task shows no progress instead of failing.
  if (found == port->m_buildingDic.end() || !found->second || !found->second->m_config) return 0;
  return found->second->m_config->level;
}

template <class Row>
int32_t TableIndexTarget(const std::shared_ptr<const Row>& row) {
  // Table indexes start at 0 and progress counts from 1, so the row at index 4 gives a target of
  // 5. The status methods of types 28, 45 and 99 add the same 1 to the completed index; both sides
  // must change together. Without a row the target stays positive at 1.
  return row ? row->index + 1 : 1;
}

}  // namespace

// ---------------------------------------------------------------- the strategies

class TaskType_01 final : public WithJump<AccumulatedType, Nowhere> {
 public:
  std::string GetNote(const Cells& c) const override {
    // Cell 2 is shown as its plain number, as no table is consulted for it. The lambda is needed
    // because std::to_string is overloaded and cannot be passed to a template by name alone.
    return NameThenCount(c, "在{0}进行{1}次签到", "进行{0}次签到",
                         [](int32_t place) { return std::to_string(place); });
  }
};

class TaskType_02 final : public WithJump<TaskType, Nowhere> {
 public:
  std::string GetNote(const Cells& c) const override { return Text::Format("累计进行{0}次签到", c[1]); }
};

// Types 3 and 4 share the quality filter and the jump and differ in where progress comes from:
// this one adds up events, type 4 reads a running count.
class TaskType_03 final : public WithJump<AccumulatedType, ToSailing> {
 public:
  std::string GetNote(const Cells& c) const override {
    return CountThenName(c, "出航中开{0}次{1}宝箱", "出航中开{0}次宝箱", QualityName);
  }
};

class TaskType_04 final : public WithJump<TaskType, ToSailing> {
 public:
  int32_t GetStatusProgress(const Cells& c) const override {
    const auto sailing = Module<SailingManager>();
    // A condition without a quality asks for key 0, the same request as one that spells out 0.
    return sailing ? sailing->GetOpenBoxCount(Cell(c, 2).value_or(0)) : 0;
  }
  std::string GetNote(const Cells& c) const override {
    return CountThenName(c, "出航中累计开{0}次{1}宝箱", "出航中累计开{0}次宝箱", QualityName);
  }
};

class TaskType_05 final : public WithJump<AccumulatedType, ToAdventure> {
 public:
  std::string GetNote(const Cells& c) const override {
    return NameThenCount(c, "在“{0}”探险{1}次", "冒险探险{0}次", ChapterName);
  }
};

class TaskType_06 final : public WithJump<TaskType, ToAdventure> {
 public:
  int32_t GetStatusProgress(const Cells& c) const override {
    const DataCenterCase* cases = records::Cases();
    if (!cases) return 0;
    // With a chapter in cell 2 the count of that chapter is read, otherwise the count over all
    // chapters. Both come from the same record, so a missing record gives 0 either way.
    return c.size() >= 3 ? cases->GetAdventureTriggerCount(c[2]) : cases->mAdventureTriggerCaseCount;
  }
  std::string GetNote(const Cells& c) const override {
    return NameThenCount(c, "累计在“{0}”探险{1}次", "冒险累计探险{0}次", ChapterName);
  }
};

class TaskType_07 final : public WithJump<AccumulatedType, ToPort> {
 public:
  std::string GetNote(const Cells& c) const override { return CountAndName(c, "从港口收获{0}{1}", PropName); }
};

class TaskType_08 final : public WithJump<FilteredStatusType, ToPort> {
 public:
  int32_t GetStatusProgress(const Cells& c) const override {
    const auto port = Module<PortManager>();
    // Cell 2 is read without a length test, since FilteredStatusType has already refused
    // conditions of fewer than three cells.
    return port ? port->GetOutputHistoryAmount(c[2]) : 0;
  }
  std::string GetNote(const Cells& c) const override {
    return CountAndName(c, "从港口累计收获{0}{1}", PropName);
  }
};

class TaskType_09 final : public TaskType {
 public:
  int32_t GetStatusProgress(const Cells& c) const override {
    // Cell 2 changes what the target means: [9, 5, 3] wants the building of type 3 at level 5,
    // while [9, 40] wants the levels of all buildings to add up to 40.
    if (c.size() >= 3) return BuildingLevel(c[2]);
    const auto port = Module<PortManager>();
    return port ? port->GetBuildingTotalLevel() : 0;
  }
  std::string GetNote(const Cells& c) const override {
    return NameThenCount(c, "将{0}升到{1}级", "港口建筑总等级达到{0}级", BuildingTypeName);
  }
  // HaveJump and Jump have to be overridden as a pair, because the base answers false and its Jump
  // does nothing.
  bool HaveJump() const override { return true; }
  void Jump(const Cells& c) const override {
    // One building's level leads to that building's upgrade; the port's total level to the Town tab.
    if (c.size() >= 3)
      JumpManager::Jump_PortBuilding_Upgrade(static_cast<EPortBuilding>(c[2]));
    else
      JumpManager::Jump_Port();
  }
};

class TaskType_10 final : public WithJump<AccumulatedType, ToCrew> {
 public:
  std::string GetNote(const Cells& c) const override {
    return NameThenCount(c, "{0}进行{1}次船员升级", "进行{0}次船员升级", RoleName);
  }
};

class TaskType_11 final : public WithJump<TaskType, ToCrew> {
 public:
  int32_t GetStatusProgress(const Cells& c) const override {
    const DataCenterRole* roster = records::Roster();
    if (!roster) return 0;
    // With a crew id in cell 2 this is that member's level, without one the level total of the
    // roster. The note below makes the same split through NameThenCount.
    return c.size() >= 3 ? roster->GetRoleLevel(c[2]) : roster->GetTotalLevel();
  }
  std::string GetNote(const Cells& c) const override {
    return NameThenCount(c, "{0}达到{1}级", "船员总等级达到{0}级", RoleName);
  }
};

class TaskType_12 final : public WithJump<ThresholdStatusType, ToCrew> {
 public:
  int32_t GetStatusProgress(const Cells& c) const override {
    const DataCenterRole* roster = records::Roster();
    // Progress is a head count and not a level: [12, 3, 10] asks for three members, and the 10
    // goes to the roster as the level to look for.
    return roster ? roster->GetRoleGreaterLevelCount(c[2]) : 0;
  }
  std::string GetNote(const Cells& c) const override {
    // The level in cell 2 is worded before the head count in cell 1, so the arguments run against
    // the order of the cells. [12, 3, 10] reads 拥有10级船员3个.
    return Text::Format("拥有{0}级船员{1}个", c[2], c[1]);
  }
};

class TaskType_13 final : public WithJump<AccumulatedType, ToCrew> {
 public:
  std::string GetNote(const Cells& c) const override {
    return NameThenCount(c, "{0}进行{1}次船员升星", "进行{0}次船员升星", RoleName);
  }
};

class TaskType_14 final : public WithJump<TaskType, ToCrew> {
 public:
  int32_t GetStatusProgress(const Cells& c) const override {
    const DataCenterRole* roster = records::Roster();
    if (!roster) return 0;
    // The same choice as in type 11, made on stars: one member's stars when cell 2 names a crew
    // id, the roster's star total otherwise.
    return c.size() >= 3 ? roster->GetRoleStar(c[2]) : roster->GetTotalStar();
  }
  std::string GetNote(const Cells& c) const override {
    return NameThenCount(c, "{0}达到{1}星", "船员总星级达到{0}星", RoleName);
  }
};

class TaskType_15 final : public WithJump<ThresholdStatusType, ToCrew> {
 public:
  int32_t GetStatusProgress(const Cells& c) const override {
    const DataCenterRole* roster = records::Roster();
    // Counts members for the star threshold in cell 2, as type 12 does for levels, so the target
    // in cell 1 is again a number of members.
    return roster ? roster->GetRoleGreaterStarCount(c[2]) : 0;
  }
  std::string GetNote(const Cells& c) const override {
    return Text::Format("拥有{0}星船员{1}个", c[2], c[1]);
  }
};

class TaskType_16 final : public WithJump<AccumulatedType, ToBattle> {
 public:
  std::string GetNote(const Cells& c) const override {
    return NameThenCount(c, "在{0}完成{1}次战斗", "完成{0}次战斗", BattleKindName);
  }
};

class TaskType_17 final : public WithJump<TaskType, ToBattle> {
 public:
  // Passing false selects the count of battles fought, whatever their result; type 19 passes true
  // and gets the wins.
  int32_t GetStatusProgress(const Cells& c) const override { return BattleCount(c, false); }
  std::string GetNote(const Cells& c) const override {
    return NameThenCount(c, "累计在{0}完成{1}次战斗", "累计完成{0}次战斗", BattleKindName);
  }
};

class TaskType_18 final : public WithJump<AccumulatedType, ToBattle> {
 public:
  std::string GetNote(const Cells& c) const override {
    return NameThenCount(c, "在{0}赢得{1}次战斗", "赢得{0}次战斗", BattleKindName);
  }
};

class TaskType_19 final : public WithJump<TaskType, ToBattle> {
 public:
  int32_t GetStatusProgress(const Cells& c) const override { return BattleCount(c, true); }
  std::string GetNote(const Cells& c) const override {
    return NameThenCount(c, "累计在{0}赢得{1}次战斗", "累计赢得{0}次战斗", BattleKindName);
  }
};

// There is no WithJump in the base, so HaveJump stays false and the task offers no way to go. The
// same holds for the other prop conditions, 21 to 23 and 30 to 33.
class TaskType_20 final : public AccumulatedType {
 public:
  std::string GetNote(const Cells& c) const override { return CountAndName(c, "消耗{0}{1}", PropName); }
};

class TaskType_21 final : public FilteredStatusType {
 public:
  int32_t GetStatusProgress(const Cells& c) const override {
    const DataCenterProp* props = records::Props();
    // The number comes from the prop record, not from progress stored with the task. Cell 2 is the
    // prop id, guaranteed by FilteredStatusType.
    return props ? props->GetHistoryConsume(c[2]) : 0;
  }
  std::string GetNote(const Cells& c) const override { return CountAndName(c, "累计消耗{0}{1}", PropName); }
};

class TaskType_22 final : public AccumulatedType {
 public:
  std::string GetNote(const Cells& c) const override { return CountAndName(c, "获得{0}{1}", PropName); }
};

class TaskType_23 final : public FilteredStatusType {
 public:
  int32_t GetStatusProgress(const Cells& c) const override {
    const DataCenterProp* props = records::Props();
    // The counterpart of type 21 for props gained, read from the same record; a missing record
    // gives 0.
    return props ? props->GetHistoryObtain(c[2]) : 0;
  }
  std::string GetNote(const Cells& c) const override { return CountAndName(c, "累计获得{0}{1}", PropName); }
};

class TaskType_24 final : public WithJump<TaskType, ToSailing> {
 public:
  int32_t GetStatusProgress(const Cells& /*c*/) const override {
    const DataCenterUser* user = records::User();
    // The target in cell 1 is a level and is compared with the user's level as it stands, so no
    // filter cell is used.
    return user ? user->m_iLevel : 0;
  }
  std::string GetNote(const Cells& c) const override { return Text::Format("主角等级达到{0}级", c[1]); }
};

class TaskType_25 final : public WithJump<TaskType, ToAdventure> {
 public:
  int32_t GetStatusProgress(const Cells& /*c*/) const override {
    const auto adventure = Module<AdventureManager>();
    // Cell 1 is a chapter id, as the note's lookup shows, and the base GetTarget returns it
    // unchanged. Progress and target are thus two chapter numbers and not counts, which makes
    // sense only while the ids rise in the order of play.
    return adventure ? adventure->m_historyChapter : 0;
  }
  std::string GetNote(const Cells& c) const override { return "通关冒险关卡“" + ChapterName(c[1]) + "”"; }
};

// Counts collections, where type 7 adds up the quantity collected. One collection of 30 therefore
// moves this condition by 1.
class TaskType_26 final : public WithJump<AccumulatedType, ToPort> {
 public:
  std::string GetNote(const Cells& c) const override {
    return CountThenName(c, "从港口收集{0}次{1}", "从港口收集{0}次资源", PropName);
  }
};

class TaskType_27 final : public WithJump<TaskType, ToPort> {
 public:
  int32_t GetStatusProgress(const Cells& c) const override {
    const auto port = Module<PortManager>();
    // Without a resource in cell 2 the request is made for key 0, as type 4 does for box
    // qualities.
    return port ? port->GetOutputHistoryTimes(Cell(c, 2).value_or(0)) : 0;
  }
  std::string GetNote(const Cells& c) const override {
    return CountThenName(c, "累计从港口收集{0}次{1}", "累计从港口收集{0}次资源", PropName);
  }
};

class TaskType_28 final : public TaskType {
 public:
  int32_t GetStatusProgress(const Cells& /*c*/) const override {
    return DataCenter::instance ? DataCenter::instance->m_dataCenterMainStage->GetCompleteIndex() + 1 : 0;
  }
  // The target is a position in the table and not the id in cell 1. A stage at index 4 gives 5,
  // which the completed index 4 reaches after the + 1 above.
  int32_t GetTarget(const Cells& c) const override { return TableIndexTarget(Row(c)); }
  // Without this check an unknown stage id would fall back to a target of 1, which a completed
  // index of 0 already meets. Refusing the condition keeps such a task from completing itself.
  bool IsWellFormed(const Cells& c) const override { return Row(c) != nullptr; }
  std::string GetNote(const Cells& c) const override { return "通关主线关卡" + StageName(c[1]); }
  bool HaveJump() const override { return true; }
  void Jump(const Cells& c) const override {
    JumpManager::Jump_MainStage(c[1], &JumpManager::Guide_MainStage_Battle);
  }

 private:
  // Cell 1 holds a stage id here, so the usual reading of that cell as a quantity does not apply.
  // Returns null without tables or without the row.
  static std::shared_ptr<const ConfigMainStage> Row(const Cells& c) {
    const ConfigTables* tables = Tables();
    return tables ? tables->mainStageList.GetConfig(c[1]) : nullptr;
  }
};

class TaskType_29 final : public TaskType {
 public:
  int32_t GetStatusProgress(const Cells& /*c*/) const override {
    const DataCenterBoat* boat = records::Boat();
    return boat ? boat->GetBoatLevel() : 0;
  }
  std::string GetNote(const Cells& c) const override { return Text::Format("将船只升到{0}级", c[1]); }
  // None of the shared jumps leads to the shipyard, so this type overrides both methods itself.
  bool HaveJump() const override { return true; }
  void Jump(const Cells& /*c*/) const override {
    JumpManager::Jump_PortBuilding_Function(EPortBuilding::Shipyard);
  }
};

// Types 30 to 33 repeat 20 to 23 with a prop type in cell 2 where those have a prop id, so a
// change of one prop can feed a condition of either group.
class TaskType_30 final : public AccumulatedType {
 public:
  std::string GetNote(const Cells& c) const override { return CountAndName(c, "获得{0}{1}", PropTypeName); }
};

class TaskType_31 final : public FilteredStatusType {
 public:
  int32_t GetStatusProgress(const Cells& c) const override {
    const DataCenterProp* props = records::Props();
    // Cell 2 is handed over as a prop type. Giving a prop id here would compile just as well,
    // since both are plain integers.
    return props ? props->GetHistoryTypeObtain(c[2]) : 0;
  }
  std::string GetNote(const Cells& c) const override {
    return CountAndName(c, "累计获得{0}{1}", PropTypeName);
  }
};

class TaskType_32 final : public AccumulatedType {
 public:
  std::string GetNote(const Cells& c) const override { return CountAndName(c, "消耗{0}{1}", PropTypeName); }
};

class TaskType_33 final : public FilteredStatusType {
 public:
  int32_t GetStatusProgress(const Cells& c) const override {
    const DataCenterProp* props = records::Props();
    return props ? props->GetHistoryTypeConsume(c[2]) : 0;
  }
  std::string GetNote(const Cells& c) const override {
    return CountAndName(c, "累计消耗{0}{1}", PropTypeName);
  }
};

class TaskType_34 final : public WithJump<AccumulatedType, ToFormation> {
 public:
  // Only the target is shown, since the formation event carries no value to filter by.
  std::string GetNote(const Cells& c) const override { return Text::Format("进行{0}次编队操作", c[1]); }
};

class TaskType_35 final : public WithJump<TaskType, ToFormation> {
 public:
  int32_t GetStatusProgress(const Cells& /*c*/) const override {
    const DataCenterBoat* boat = records::Boat();
    // This is the crew count at the moment of asking. No highest value is kept here, so if the
    // count shrinks the progress shrinks with it.
    return boat ? boat->GetRolesCount() : 0;
  }
  std::string GetNote(const Cells& c) const override { return Text::Format("上阵人数达到{0}人", c[1]); }
};

class TaskType_36 final : public WithJump<TaskType, ToCrew> {
 public:
  int32_t GetStatusProgress(const Cells& /*c*/) const override {
    const DataCenterRole* roster = records::Roster();
    // A single counter for the whole roster. Unlike type 10, this condition has no form for one
    // crew member.
    return roster ? roster->m_levelUpCount : 0;
  }
  std::string GetNote(const Cells& c) const override { return Text::Format("累计进行{0}次船员升级", c[1]); }
};

class TaskType_37 final : public WithJump<TaskType, ToCrew> {
 public:
  int32_t GetStatusProgress(const Cells& /*c*/) const override {
    const DataCenterRole* roster = records::Roster();
    return roster ? roster->m_starUpCount : 0;
  }
  std::string GetNote(const Cells& c) const override { return Text::Format("累计进行{0}次船员升星", c[1]); }
};

class TaskType_38 final : public WithJump<TaskType, ToCrew> {
 public:
  int32_t GetStatusProgress(const Cells& /*c*/) const override {
    const DataCenterRole* roster = records::Roster();
    // A live value like the crew count of type 35, so it follows the formation in both directions.
    return roster ? roster->GetFormationTotalPower() : 0;
  }
  std::string GetNote(const Cells& c) const override { return Text::Format("战力达到{0}", c[1]); }
};

class TaskType_39 final : public TaskType {
 public:
  // The position within its type of the latest dungeon cleared of the named dungeon's type.
  int32_t GetStatusProgress(const Cells& c) const override {
    const auto row = Row(c);
    const auto dungeons = Module<DungeonManager>();
    if (!row || !dungeons) return 0;
    // Only dungeons of one type are comparable, so the type comes from the named row. If that
    // dungeon has type index 2 the target is 3, and a latest clear at type index 4 gives a
    // progress of 5, which meets it. With nothing cleared in the type the progress is 0.
    const auto latest = dungeons->GetLatestCompleteDungeonConfig(row->type);
    return latest ? latest->GetTypeIndex() + 1 : 0;
  }
  int32_t GetTarget(const Cells& c) const override {
    const auto row = Row(c);
    // Uses the index within the type, not within the whole table, to stay on the same scale as
    // GetStatusProgress.
    return row ? row->GetTypeIndex() + 1 : 1;
  }
  // An unknown dungeon id has no type to measure by, and its fallback target of 1 would mean
  // nothing, so the condition is refused.
  bool IsWellFormed(const Cells& c) const override { return Row(c) != nullptr; }
  std::string GetNote(const Cells& c) const override { return "通关副本关卡" + DungeonName(c[1]); }
  bool HaveJump() const override { return true; }
  void Jump(const Cells& c) const override {
    // The jump goes by the dungeon's type, so the row is needed here too; without it nothing
    // opens.
    if (const auto row = Row(c)) JumpManager::Jump_Adventure_Copy(row->type);
  }

 private:
  static std::shared_ptr<const ConfigDungeon> Row(const Cells& c) {
    const ConfigTables* tables = Tables();
    return tables ? tables->dungeonList.GetConfig(c[1]) : nullptr;
  }
};

class TaskType_40 final : public AccumulatedType {
 public:
  // Progress comes from the daily first-login event with an amount of 1, so the target is a number
  // of days, not of logins.
  std::string GetNote(const Cells& c) const override { return Text::Format("登录{0}天", c[1]); }
};

class TaskType_41 final : public WithJump<AccumulatedType, ToTrading> {
 public:
  std::string GetNote(const Cells& c) const override { return Text::Format("贸易行完成{0}次交易", c[1]); }
};

class TaskType_42 final : public WithJump<TaskType, ToTrading> {
 public:
  int32_t GetStatusProgress(const Cells& c) const override {
    const auto trading = Module<TradingManager>();
    // A prop in cell 2 narrows the count to purchases of that prop; when the cell is absent, 0 is
    // passed.
    return trading ? trading->GetHistoryBuyTimes(Cell(c, 2).value_or(0)) : 0;
  }
  std::string GetNote(const Cells& c) const override { return Text::Format("贸易行累计完成{0}次交易", c[1]); }
};

class TaskType_43 final : public WithJump<AccumulatedType, ToShop> {
 public:
  std::string GetNote(const Cells& c) const override {
    // Cell 2 is a box id, which BoxKindName turns into silver or gold through the shop's crew
    // table.
    return CountThenName(c, "商城开启{0}个{1}船员宝箱", "商城开启{0}个船员宝箱", BoxKindName);
  }
};

class TaskType_44 final : public WithJump<TaskType, ToShop> {
 public:
  int32_t GetStatusProgress(const Cells& c) const override {
    const auto sailing = Module<SailingManager>();
    // The count of shop boxes is kept by SailingManager, next to the sailing boxes of type 4, and
    // not by the shop module.
    return sailing ? sailing->GetOpenShopBoxCount(Cell(c, 2).value_or(0)) : 0;
  }
  std::string GetNote(const Cells& c) const override {
    return CountThenName(c, "商城累计开启{0}个{1}船员宝箱", "商城累计开启{0}个船员宝箱", BoxKindName);
  }
};

class TaskType_45 final : public TaskType {
 public:
  int32_t GetStatusProgress(const Cells& /*c*/) const override {
    const DataCenterTrials* trials = records::Trials();
    // The completed index becomes a position counted from 1, to match the target taken from the
    // trial's row.
    return trials ? trials->mCompleteIndex + 1 : 0;
  }
  int32_t GetTarget(const Cells& c) const override { return TableIndexTarget(Row(c)); }
  // As with the main stages, a trial id without a row is refused, so the fallback target of 1 is
  // not reached through TaskType::Find.
  bool IsWellFormed(const Cells& c) const override { return Row(c) != nullptr; }
  std::string GetNote(const Cells& c) const override { return "通关" + TrialName(c[1]); }
  bool HaveJump() const override { return true; }
  void Jump(const Cells& /*c*/) const override { JumpManager::Jump_Adventure_Trails(); }

 private:
  static std::shared_ptr<const ConfigTrials> Row(const Cells& c) {
    const ConfigTables* tables = Tables();
    return tables ? tables->trialsList.GetConfig(c[1]) : nullptr;
  }
};

class TaskType_99 final : public TaskType {
 public:
  int32_t GetStatusProgress(const Cells& /*c*/) const override {
    const auto mainTasks = Module<MainTaskManager>();
    // The module can exist while its mainTask is still null, so both are tested before the index
    // is read.
    return mainTasks && mainTasks->mainTask ? mainTasks->mainTask->GetCompleteIndex() + 1 : 0;
  }
  int32_t GetTarget(const Cells& c) const override { return TableIndexTarget(Row(c)); }
  // A condition that names a main task without a row is refused, for the same reason as in types
  // 28 and 45.
  bool IsWellFormed(const Cells& c) const override { return Row(c) != nullptr; }
  std::string GetNote(const Cells& c) const override { return "完成主线任务“" + MainTaskName(c[1]) + "”"; }

 private:
  static std::shared_ptr<const ConfigMainTask> Row(const Cells& c) {
    const ConfigTables* tables = Tables();
    return tables ? tables->mainTaskList.GetConfig(c[1]) : nullptr;
  }
};

namespace {

template <class T>
void Add(TaskTypeDic& dic, int32_t value) {
  // emplace keeps the first entry when a number is used twice and drops the second strategy
  // without a message, so each number may be added only once.
  dic.emplace(static_cast<ETaskType>(value), std::make_unique<T>());
}

}  // namespace

// The number given to Add is the one conditions carry in their first cell. A strategy class left
// out of this list still compiles, but TaskType::Find then returns null for its conditions.
TaskTypeDic CreateTaskTypes() {
  TaskTypeDic dic;
  // The compiler does not check that the number agrees with the digits in the class name, so both
  // have to be kept in step by hand.
  Add<TaskType_01>(dic, 1);
  Add<TaskType_02>(dic, 2);
  Add<TaskType_03>(dic, 3);
  Add<TaskType_04>(dic, 4);
  Add<TaskType_05>(dic, 5);
  Add<TaskType_06>(dic, 6);
  Add<TaskType_07>(dic, 7);
  Add<TaskType_08>(dic, 8);
  Add<TaskType_09>(dic, 9);
  Add<TaskType_10>(dic, 10);
  Add<TaskType_11>(dic, 11);
  Add<TaskType_12>(dic, 12);
  Add<TaskType_13>(dic, 13);
  Add<TaskType_14>(dic, 14);
  Add<TaskType_15>(dic, 15);
  Add<TaskType_16>(dic, 16);
  Add<TaskType_17>(dic, 17);
  Add<TaskType_18>(dic, 18);
  Add<TaskType_19>(dic, 19);
  Add<TaskType_20>(dic, 20);
  Add<TaskType_21>(dic, 21);
  Add<TaskType_22>(dic, 22);
  Add<TaskType_23>(dic, 23);
  Add<TaskType_24>(dic, 24);
  Add<TaskType_25>(dic, 25);
  Add<TaskType_26>(dic, 26);
  Add<TaskType_27>(dic, 27);
  Add<TaskType_28>(dic, 28);
  Add<TaskType_29>(dic, 29);
  Add<TaskType_30>(dic, 30);
  Add<TaskType_31>(dic, 31);
  Add<TaskType_32>(dic, 32);
  Add<TaskType_33>(dic, 33);
  Add<TaskType_34>(dic, 34);
  Add<TaskType_35>(dic, 35);
  Add<TaskType_36>(dic, 36);
  Add<TaskType_37>(dic, 37);
  Add<TaskType_38>(dic, 38);
  Add<TaskType_39>(dic, 39);
  Add<TaskType_40>(dic, 40);
  Add<TaskType_41>(dic, 41);
  Add<TaskType_42>(dic, 42);
  Add<TaskType_43>(dic, 43);
  Add<TaskType_44>(dic, 44);
  Add<TaskType_45>(dic, 45);
  // The numbers 46 to 98 have no strategy, so conditions using them are treated as unusable.
  Add<TaskType_99>(dic, 99);
  // The map holds unique pointers and cannot be copied; returning the local by name moves it or
  // builds it in place.
  return dic;
}

}  // namespace tv
