/*
 * Builds the dungeon types and their dungeons from the tables, then answers progress questions and
 * runs a challenge from refusal to result. Init must run first, since the lookups work on the
 * lists it fills. Challenge draws the reward and hands the battle to the loading window;
 * RecordBattleResult later writes a win to the dungeon record. Attempt counts come from that
 * record, and a feature unlock pushes them to the red dots.
 */
#include "adventure/DungeonManager.h"

#include <string>
#include <utility>

#include "adventure/ChallengeScreenView.h"
#include "adventure/DungeonDefine.h"
#include "adventure/RedDotCheckDungeon.h"
#include "battle/DataBattleParam.h"
#include "battle/UIBattleLoadWindow.h"
#include "data/ConfigTables.h"
#include "data/DataCenterDungeon.h"
#include "data/DataCenterTrials.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "framework/BattleEventArgs.h"
#include "framework/EventComponent.h"
#include "framework/LobbyEventArgs.h"
#include "framework/Log.h"
#include "platform/AnalyticsTools.h"
#include "ship/BoatManager.h"
#include "ui/RedDotComponent.h"
#include "ui/UI.h"

namespace tv {
namespace {

constexpr const char* kHallItemPath = "Adventure/AdventureHallItem_";
constexpr const char* kTrialsTimesPath = "Adventure/AdventureTrials/Times";

std::string HallItemPath(int32_t typeId) {
  return kHallItemPath + std::to_string(typeId);
}

}  // namespace

void DungeonManager::Shutdown() {
  // The flag is set where Init subscribes, so a shutdown without a subscription, or a second
  // shutdown, does nothing.
  if (!mIsSubscribed) return;
  mIsSubscribed = false;
  if (EventComponent* events = EventComponent::instance)
    events->Unsubscribe(FunctionUnlockEventArgs::EventId,
                        engine::Bind<&DungeonManager::OnFunctionUnlock>(this));
}

void DungeonManager::Init() {
  const ConfigTables* tables = ConfigTables::Current();
  // Returning before the clears keeps lists from an earlier Init when the tables are missing or
  // empty.
  if (!tables || tables->dungeonTypeList.values().empty() || tables->dungeonList.values().empty()) return;
  mDungeonTypes.clear();
  mDungeonOfTypeDic.clear();
  int32_t typeIndex = 0;
  for (const auto& typeRow : tables->dungeonTypeList.values()) {
    const int32_t typeId = typeRow->id;
    if (!DungeonDefine::IsKnownType(typeId)) {
      // FUNC_ID has no feature for it, so nothing could gate or show it.
      Log::Error("[挑战副本] 副本类型:{0} 超出1到3的范围,不会创建", typeId);
      // A skipped type still uses up an index: rows with ids 1, 9 and 2 give the built types
      // indexes 0 and 2. The index is therefore the row's place in the table, not in
      // mDungeonTypes.
      ++typeIndex;
      continue;
    }
    mDungeonTypes.push_back(std::make_shared<DungeonType>(typeRow, typeIndex++));
    // The lookup creates the list, so a type without dungeons still gets an entry.
    std::vector<std::shared_ptr<Dungeon>>& dungeons = mDungeonOfTypeDic[typeId];
    // Each dungeon's index is the list size before it is added, so index and position agree;
    // GetDungeonIsComplete relies on this. Rows whose type was not built are left out.
    for (const auto& row : tables->dungeonList.values())
      if (row->type == typeId)
        dungeons.push_back(std::make_shared<Dungeon>(static_cast<int32_t>(dungeons.size()), row));
  }
  if (EventComponent* events = EventComponent::instance) {
    events->Subscribe(FunctionUnlockEventArgs::EventId, engine::Bind<&DungeonManager::OnFunctionUnlock>(this),
                      true);
    mIsSubscribed = true;
  }
  // Has to follow the loop above, because the checks are registered from the finished type list.
  InitRedDotCheck();
}

void DungeonManager::InitRedDotCheck() {
  RedDotComponent* redDots = RedDotComponent::instance;
  if (!redDots) return;
  for (const auto& type : mDungeonTypes)
    redDots->AddCheck(HallItemPath(type->GetId()), RedDotCheckDungeon::Create(type->GetId()));
}

std::shared_ptr<DungeonType> DungeonManager::GetDungeonTypeById(int32_t typeId) const {
  for (const auto& type : mDungeonTypes)
    if (type->GetId() == typeId) return type;
  return nullptr;
}

const std::vector<std::shared_ptr<Dungeon>>& DungeonManager::GetDungeonListByType(int32_t typeId) {
  // Indexing adds a missing list, which is why this method and those built on it are not const.
  return mDungeonOfTypeDic[typeId];
}

bool DungeonManager::GetDungeonIsComplete(int32_t typeId, int32_t index) {
  const auto& dungeons = GetDungeonListByType(typeId);
  if (index < 0 || static_cast<size_t>(index) >= dungeons.size()) return false;
  return dungeons[static_cast<size_t>(index)]->GetIsComplete();
}

// A result of 0 is ambiguous: the first dungeon may be unfinished, or there may be nothing left to
// finish.
int32_t DungeonManager::GetNotCompleteDungeonIndex(int32_t typeId) {
  for (const auto& dungeon : GetDungeonListByType(typeId))
    if (!dungeon->GetIsComplete()) return dungeon->GetIndex();
  return 0;
}

std::shared_ptr<const ConfigDungeon> DungeonManager::GetLatestCompleteDungeonConfig(int32_t typeId) {
  const auto& dungeons = GetDungeonListByType(typeId);
  // Searches from the end, so with indexes 0, 1 and 3 finished the row of index 3 is returned,
  // despite the gap.
  for (auto it = dungeons.rbegin(); it != dungeons.rend(); ++it)
    if ((*it)->GetIsComplete()) return (*it)->mConfig;
  return nullptr;
}

int32_t DungeonManager::GetChallengeTimesRemaining(int32_t typeId) const {
  const std::shared_ptr<DungeonType> type = GetDungeonTypeById(typeId);
  DataCenterDungeon* record = records::Dungeons();
  if (!type || !record) return 0;
  // With a limit of 3 and 5 recorded attempts the difference is -2, and the answer is 0.
  const int32_t remaining = type->GetDailyLimit() - record->GetChallengedTimes(typeId);
  return remaining > 0 ? remaining : 0;
}

bool DungeonManager::Challenge(const Dungeon& dungeon, std::function<void(const BattleResult&)> callBack) {
  DataCenterDungeon* record = records::Dungeons();
  if (!record) return false;
  const std::shared_ptr<DungeonType> type = GetDungeonTypeById(dungeon.GetDungeonType());
  // An unknown type gets a limit of 0, so with no attempts recorded it is refused as having none
  // left.
  const int32_t limit = type ? type->GetDailyLimit() : 0;
  if (ChallengeScreenView::RefuseChallenge(record->GetChallengedTimes(dungeon.GetDungeonType()) < limit))
    return false;
  UIBattleLoadWindow* load = UI::instance ? UI::instance->GetWindow<UIBattleLoadWindow>() : nullptr;
  if (!load) {
    Log::Error("[挑战副本] 没有战斗加载界面");
    return false;
  }
  DataBattleParam param;
  param.enterType = EEnterBattleType::Dungeon;
  param.enemyId = dungeon.GetEnemyId();
  param.subType = dungeon.GetDungeonType();
  // The reward is fixed before the battle starts, while an uncleared dungeon still counts as
  // unfinished, so the first-clear reward is included.
  param.reward = dungeon.GetRewards();
  param.callBack = std::move(callBack);
  // The ship is hidden after the last early return, so a refused or failed request leaves the
  // scene as it was.
  if (BoatManager* boat = BoatManager::instance) boat->HideBoat();
  load->ShowWindow(param);
  return true;
}

void DungeonManager::RecordBattleResult(const Dungeon& dungeon, const BattleResult& result) {
  const bool won = result.Response == EBattleResponse::Success;
  if (won)
    if (DataCenterDungeon* record = records::Dungeons()) {
      // Completion and the used attempt are recorded before the event fires, so its listeners can
      // read the new state.
      record->CompleteDungeon(dungeon.GetId());
      record->UpdateChallengeTimes(dungeon.GetDungeonType());
      if (EventComponent* events = EventComponent::instance)
        events->Fire(this, DungeonCompleteEventArgs::Create(dungeon.GetId()));
    }
  // Sits outside the win branch, so a result is reported even without a dungeon record: 1 for a
  // win, 2 for anything else.
  AnalyticsTools::SendDungeon(engine::Runtime::Current(), dungeon.GetConfig(), won ? 1 : 2);
}

void DungeonManager::OnFunctionUnlock(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& e) {
  const auto* unlock = dynamic_cast<const FunctionUnlockEventArgs*>(e.get());
  RedDotComponent* redDots = RedDotComponent::instance;
  if (!unlock || !redDots) return;
  // Crew trials are no dungeon type: they have their own red-dot path and take their count from
  // the trials record.
  if (unlock->eFunction == EFunction::Adventure_CrewTrials) {
    if (DataCenterTrials* trials = records::Trials())
      redDots->SetRedDotValue(kTrialsTimesPath, trials->GetRemainChallengeTimes());
    return;
  }
  // A feature that opens no dungeon type gives no id, and the red dots stay unchanged.
  if (const std::optional<int32_t> typeId = DungeonDefine::TypeOfFunction(unlock->eFunction))
    redDots->SetRedDotValue(HallItemPath(*typeId), GetChallengeTimesRemaining(*typeId));
}

}  // namespace tv
