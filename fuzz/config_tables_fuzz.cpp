// One configuration table over arbitrary text: the first byte picks the table,
// the rest is its text, read through the table's LoadContent (so its maps are
// rebuilt) and then asked every lookup with keys at the edges and keys taken
// from its own rows.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "data/ConfigTables.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "framework/RegisterTypes.h"

namespace {

using Probe = std::function<void(tv::ConfigTables &, std::string_view,
                                 engine::Runtime &)>;

// Nine fixed keys, including both int32 limits, followed by the caller's. A caller's key that
// equals a fixed one is simply asked twice.
std::vector<int32_t> Keys(std::initializer_list<int32_t> fromRows) {
  std::vector<int32_t> keys{0, 1, 2, 3, -1, 10001, 50001, INT32_MIN, INT32_MAX};
  keys.insert(keys.end(), fromRows);
  return keys;
}

// Adds one key per row to the fixed ones, so lookups are tried with ids that exist as well as with
// ids that probably do not. With no rows the fixed keys remain.
template <class Rows, class KeyOf>
std::vector<int32_t> KeysOf(const Rows &rows, KeyOf keyOf) {
  std::vector<int32_t> keys = Keys({});
  for (const auto &row : rows)
    keys.push_back(keyOf(*row));
  return keys;
}

// The position in this list is what the first input byte selects, so inserting or reordering
// probes changes which table a stored input exercises; appending also shifts the modulo. Each
// probe loads its tables before asking anything, and lookup results are discarded: a probe only
// has to return without a crash.
const std::vector<Probe> &Probes() {
  static const std::vector<Probe> probes{
      [](tv::ConfigTables &t, std::string_view text, engine::Runtime &r) {
        // Both tables are given the same text, and both are loaded before the first lookup.
        t.skillList.LoadContent(text, r);
        t.roleList.LoadContent(text, r);
        // The role ids double as qualities and head types below, so those parameters also receive
        // values far outside their usual range, such as -1 and INT32_MAX.
        for (const int32_t k : KeysOf(t.roleList.values(), [](const auto &row) {
               return row.roleId;
             })) {
          (void)t.roleList.GetRolesByQuality(k);
          (void)t.GetAvatarName(k);
          // Many keys match no row, so the result is tested before it is used.
          if (const auto role = t.roleList.GetRoleById(k)) {
            (void)role->GetBindingSkills();
            (void)role->GetRoleCardFramePath();
            (void)role->GetRoleIconPath(static_cast<tv::EHeadType>(k));
          }
        }
      },
      [](tv::ConfigTables &t, std::string_view text, engine::Runtime &r) {
        t.skillList.LoadContent(text, r);
        // Each skill is asked at its own maxLevel besides the fixed keys, which puts a call right
        // on the limit its row declares.
        for (const auto &skill : t.skillList.values())
          for (const int32_t level : Keys({skill->maxLevel})) {
            (void)skill->GetSkillDes(level);
            (void)skill->GetSkillFightCapacity(level);
            (void)skill->GetCondition(static_cast<tv::ESkillCondition>(level));
          }
        for (const int32_t k : Keys({}))
          (void)t.skillList.GetSkillById(k);
      },
      [](tv::ConfigTables &t, std::string_view text, engine::Runtime &r) {
        t.roleLevelList.LoadContent(text, r);
        // The maximum level is known only after loading, so it is read here. Ten first keys and
        // nine second keys make 90 calls.
        for (const int32_t a : Keys({t.roleLevelList.m_iMaxLevel()}))
          for (const int32_t b : Keys({}))
            (void)t.roleLevelList.GetLevelUpConsumption(a, b);
      },
      [](tv::ConfigTables &t, std::string_view text, engine::Runtime &r) {
        t.roleStarList.LoadContent(text, r);
        // The largest star read from the text joins the keys, so the last step of the totals is
        // asked for too.
        for (const int32_t k : Keys({t.roleStarList.m_iMaxStar()})) {
          (void)t.roleStarList.GetTotalSkillPoint(k);
          if (const auto star = t.roleStarList.GetStarConfigByLevel(k))
            (void)star->GetNeedRoleStarUpCount();
        }
      },
      [](tv::ConfigTables &t, std::string_view text, engine::Runtime &r) {
        t.userLevelList.LoadContent(text, r);
        // The highest level goes through the same lookups as the fixed keys, although some of them
        // may take the number as experience rather than a level.
        for (const int32_t a : Keys({t.userLevelList.MaxLevel()})) {
          (void)t.userLevelList.GetConfig(a);
          (void)t.userLevelList.GetLevel(a);
          (void)t.userLevelList.GetTotalLevelExp(a);
          (void)t.userLevelList.GetCurrentLevelExp(a);
          (void)t.userLevelList.GetNextStageUserLevel(a);
          // The inner keys are the nine fixed ones, so the highest level appears only as the first
          // argument.
          for (const int32_t b : Keys({}))
            (void)t.userLevelList.IsRoleLevelLimitUp(a, b);
        }
      },
      [](tv::ConfigTables &t, std::string_view text, engine::Runtime &r) {
        t.userNameList.LoadContent(text, r);
        // The name lookup also takes the runtime, which is shared by all inputs, unlike the table.
        for (const int32_t k : Keys({}))
          (void)t.userNameList.GetRandomName(k, r);
      },
      [](tv::ConfigTables &t, std::string_view text, engine::Runtime &r) {
        t.boatList.LoadContent(text, r);
        // GetRoomLevelUpBoatLevel has two overloads; the outer loop calls the one with a single
        // key and the inner loop the one with two.
        for (const int32_t a : Keys({t.boatList.m_iMaxLevel()})) {
          (void)t.boatList.GetLevelUpRoomIndex(a);
          (void)t.boatList.IsBoatNewStage(a);
          (void)t.boatList.GetRoomMaxLevel(a);
          (void)t.boatList.GetRoomLevelUpBoatLevel(a);
          for (const int32_t b : Keys({})) {
            (void)t.boatList.GetRoomLevel(a, b);
            (void)t.boatList.GetRoomLevelUpBoatLevel(a, b);
          }
        }
      },
      [](tv::ConfigTables &t, std::string_view text, engine::Runtime &r) {
        t.boatRoomSkillList.LoadContent(text, r);
        // These lookups belong to rows, not to the table, so text that yields no rows exercises
        // only the loading.
        for (const auto &room : t.boatRoomSkillList.values())
          for (const int32_t k : Keys({}))
            (void)room->GetRoleType(k);
      },
      [](tv::ConfigTables &t, std::string_view text, engine::Runtime &r) {
        // Monsters are loaded ahead of enemies from the same text, so both tables are filled by
        // the time an enemy is asked for its power.
        t.monsterList.LoadContent(text, r);
        t.enemyList.LoadContent(text, r);
        for (const auto &enemy : t.enemyList.values()) {
          (void)enemy->GetPower();
          (void)enemy->GetHeadIcon();
        }
        for (const int32_t k : Keys({})) {
          (void)t.enemyList.GetEnemyById(k);
          (void)t.monsterList.GetMonsterById(k);
        }
      },
      [](tv::ConfigTables &t, std::string_view text, engine::Runtime &r) {
        t.collectionList.LoadContent(text, r);
        for (const int32_t k : Keys({})) {
          (void)t.collectionList.GetCollections(k);
          // Every row is asked with every key, so the work grows as nine times the number of rows.
          for (const auto &antique : t.collectionList.values())
            (void)antique->GetEffect(k);
        }
      },
      [](tv::ConfigTables &t, std::string_view text, engine::Runtime &r) {
        t.collectionQualityList.LoadContent(text, r);
        // Here starMax is the row's own limit, so rows with different limits are each tried at
        // theirs.
        for (const auto &quality : t.collectionQualityList.values())
          for (const int32_t k : Keys({quality->starMax}))
            (void)quality->GetConsumption(k);
      },
      [](tv::ConfigTables &t, std::string_view text, engine::Runtime &r) {
        t.collectionGoodsList.LoadContent(text, r);
        // Keys that match no goods are asked as well, so the lookup has to cope with having
        // nothing to choose from.
        for (const int32_t k : Keys({}))
          (void)t.collectionGoodsList.GetShopGoods(k, r);
      },
      [](tv::ConfigTables &t, std::string_view text, engine::Runtime &r) {
        t.portBuildingList.LoadContent(text, r);
        // Both arguments run over the nine fixed keys, 81 pairs in all, negative and extreme ones
        // included.
        for (const int32_t a : Keys({})) {
          (void)t.portBuildingList.GetMaxConfig(a);
          for (const int32_t b : Keys({}))
            (void)t.portBuildingList.GetConfig(a, b);
        }
      },
      [](tv::ConfigTables &t, std::string_view text, engine::Runtime &r) {
        t.roleAIList.LoadContent(text, r);
        // Keys come from the scene column. Rows that share a scene repeat its key, so the lookups
        // for it run once per row.
        for (const int32_t a :
             KeysOf(t.roleAIList.values(),
                    [](const auto &row) { return row.scene; })) {
          (void)t.roleAIList.GetStartAI(a);
          (void)t.roleAIList.GetRandomState(a, r);
          for (const int32_t b : Keys({}))
            (void)t.roleAIList.GetAIList(a, b);
        }
      },
      [](tv::ConfigTables &t, std::string_view text, engine::Runtime &r) {
        t.roleAIChatList.LoadContent(text, r);
        // The keys are the roleId values of the rows, so chats that were really loaded are
        // reached, not just misses.
        for (const int32_t k :
             KeysOf(t.roleAIChatList.values(),
                    [](const auto &row) { return row.roleId; })) {
          (void)t.roleAIChatList.GetChat(k);
          (void)t.roleAIChatList.GetRandomState(k, r);
        }
      },
      [](tv::ConfigTables &t, std::string_view text, engine::Runtime &r) {
        // The three tables read the same text and are all in place before an NPC is asked whether
        // it is unlocked.
        t.mainTaskList.LoadContent(text, r);
        t.mainStageList.LoadContent(text, r);
        t.npcList.LoadContent(text, r);
        for (const auto &npc : t.npcList.values()) {
          (void)npc->IsUnlock(r);
          (void)npc->GetModelPath();
          (void)npc->GetTouchActions();
        }
        for (const int32_t k : Keys({}))
          (void)t.mainTaskList.GetConfigByIndex(k);
      },
      [](tv::ConfigTables &t, std::string_view text, engine::Runtime &r) {
        t.boxAwardQualityList.LoadContent(text, r);
        t.dungeonList.LoadContent(text, r);
        for (const auto &dungeon : t.dungeonList.values())
          (void)dungeon->GetTypeIndex();
        // The first key is passed again as the third argument, which keeps this to 81 calls
        // instead of 729.
        for (const int32_t a : Keys({}))
          for (const int32_t b : Keys({}))
            (void)t.boxAwardQualityList.GetAwardQuality(a, b, a);
      },
      [](tv::ConfigTables &t, std::string_view text, engine::Runtime &r) {
        t.battlePassRewardList.LoadContent(text, r);
        t.battlePassSeasonList.LoadContent(text, r);
        // Season and level lookups share one set of keys, and both go to the reward table; the
        // season table is only loaded.
        for (const int32_t k : Keys({})) {
          (void)t.battlePassRewardList.GetSeasonReward(k);
          (void)t.battlePassRewardList.GetDicLevel(k);
        }
      },
      [](tv::ConfigTables &t, std::string_view text, engine::Runtime &r) {
        // This table is only loaded; the lookups below go to the two task tables.
        t.beginnerGuideList.LoadContent(text, r);
        t.regularTaskList.LoadContent(text, r);
        t.regularTaskTotalList.LoadContent(text, r);
        for (const int32_t k : Keys({})) {
          (void)t.regularTaskList.GetTasksConfig(k);
          (void)t.regularTaskTotalList.GetTasksConfig(k);
        }
      },
      [](tv::ConfigTables &t, std::string_view text, engine::Runtime &r) {
        t.infullList.LoadContent(text, r);
        t.propList.LoadContent(text, r);
        t.monthCardEquityList.LoadContent(text, r);
        // Runs after the three loads and before any row is asked, so the linking sees filled
        // tables.
        t.monthCardEquityList.LinkInfo();
        for (const auto &product : t.infullList.values())
          (void)product->GetShowPrice();
        for (const auto &prop : t.propList.values())
          (void)prop->GetQualityBottom();
      },
  };
  return probes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
  // Must come before the first LoadContent; being static, it happens once per process, not per
  // input.
  static const bool registered = [] {
    tv::framework::RegisterTypes();
    return true;
  }();
  (void)registered;
  // Never destroyed: the engine's handle table may be gone by the time statics
  // are torn down.
  static engine::Runtime &runtime = *new engine::Runtime();
  // An empty input has no selector byte: data[0] would read past the end, and size - 1 would wrap
  // to a huge length.
  if (size == 0)
    return 0;
  engine::LogCapture quiet;
  // The length is carried along, so zero bytes inside the input stay part of the text. An input of
  // one byte gives a table with empty text.
  const std::string_view text(reinterpret_cast<const char *>(data) + 1,
                              size - 1);
  // Made anew for each input, so no row loaded by one input can affect the next.
  tv::ConfigTables tables;
  // There are 20 probes, so a first byte of 45 selects index 5, the user name table.
  Probes()[data[0] % Probes().size()](tables, text, runtime);
  return 0;
}
