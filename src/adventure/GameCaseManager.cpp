/*
 * Creates game cases and case sets and feeds one case at a time to a state machine. SpawnCase and
 * StartGameCase choose the current set and chapter, then SetCurCaseId writes the case id into the
 * machine's data, and the presence of that entry marks a case as held. Requests that meet a busy
 * machine wait in mDeferred until RunDeferred replays them. A case leaves the machine through
 * ClearCurrentCase or PauseCase, which fire the completion event. Init has to run first, because
 * it builds the machine and the sets.
 */
#include "adventure/GameCaseManager.h"

#include <algorithm>
#include <vector>

#include "adventure/GameCaseState.h"
#include "adventure/UIRudderWindow.h"
#include "data/ConfigAdventure.h"
#include "data/ConfigTables.h"
#include "data/DataCenterCase.h"
#include "data/PlayerDataSupport.h"
#include "data/PlayerRecords.h"
#include "framework/AdventureEventArgs.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/FsmManager.h"
#include "framework/Log.h"
#include "framework/Variables.h"

namespace tv {

void GameCaseManager::Init() {
  // A second call would otherwise create another machine for the same manager.
  if (isInit) return;
  isInit = true;
  InitState();
  ParseCaseSet();
}

void GameCaseManager::InitState() {
  const std::shared_ptr<FsmManager> fsmManager = FrameworkEntry::GetModule<FsmManager>();
  const std::vector<std::shared_ptr<FsmState<GameCaseManager>>> states{
      std::make_shared<GameCaseStateIdle>(),
      std::make_shared<GameCaseStateLeaveLocation>(),
      std::make_shared<GameCaseStateCheckStart>(),
      std::make_shared<GameCaseStateAppearAnim>(),
      std::make_shared<GameCaseStateArriveLocation>(),
      std::make_shared<GameCaseStateRunPart>(),
      std::make_shared<GameCaseStateCheckComplete>(),
      std::make_shared<GameCaseStateSettlement>(),
      std::make_shared<GameCaseStateEnd>()};
  mFsmManager = ModuleRef<FsmManager>(fsmManager.get());
  mCaseFsm = fsmManager->CreateFsm<GameCaseManager>(this, states);
  mCaseFsm->Start<GameCaseStateIdle>();
}

void GameCaseManager::ParseCaseSet() {
  const ConfigTables* tables = player_data::Tables();
  if (!tables) return;
  for (const auto& [key, row] : tables->gameCaseSetDic.values())
    if (row) mCaseSets.insert_or_assign(row->id, std::make_unique<GameCaseSet>(*row));
}

void GameCaseManager::OnDestroy() {
  if (mCaseFsm) {
    // The machine is handed back only if the FSM manager can still be reached; the pointer is
    // dropped either way.
    if (FsmManager* fsmManager = mFsmManager.Get()) fsmManager->DestroyFsm<GameCaseManager>(mCaseFsm);
    mCaseFsm = nullptr;
  }
  SingletonGameObject<GameCaseManager>::OnDestroy();
}

GameCase* GameCaseManager::GetGameCase(int32_t caseId) {
  if (caseId <= 0) return nullptr;
  // A case is built on first request and then reused, so the states, conditions and branch checks
  // that ask for an id share one object and its run state. A missing id is not cached and is
  // logged again on each lookup.
  if (const auto found = mCases.find(caseId); found != mCases.end()) return found->second.get();
  const ConfigTables* tables = player_data::Tables();
  const auto row =
      tables ? tables->gameCaseDic.Find(ConfigKey(std::in_place_type<int32_t>, caseId)) : nullptr;
  if (!row) {
    Log::Error("[游戏事件] 事件Id:{0}不存在", caseId);
    return nullptr;
  }
  return mCases.insert_or_assign(caseId, std::make_unique<GameCase>(*row)).first->second.get();
}

DataCenterCase* GameCaseManager::CaseRecord() const {
  return records::Cases();
}

bool GameCaseManager::GetCaseIsComplete(int32_t caseId) const {
  const DataCenterCase* record = CaseRecord();
  return record && record->mCaseComplete.contains(caseId);
}

void GameCaseManager::CompleteCase(int32_t caseId) {
  // This changes the record without saving it; ClearCurrentCase, for one, saves the record
  // afterwards.
  if (DataCenterCase* record = CaseRecord()) record->mCaseComplete.insert(caseId);
}

GameCaseSet* GameCaseManager::GetCaseSet(int32_t setId) const {
  const auto found = mCaseSets.find(setId);
  return found == mCaseSets.end() ? nullptr : found->second.get();
}

EGameCaseSetType GameCaseManager::GetCurCaseSetType() const {
  const GameCaseSet* set = GetCaseSet(mCurCaseSetId);
  if (!set) {
    Log::Error("[游戏事件] 事件集Id:{0}不存在", mCurCaseSetId);
    return EGameCaseSetType::Undefined;
  }
  return set->mType;
}

int32_t GameCaseManager::GetMachineCaseId() const {
  // 0 stands for no case, as case ids are positive.
  if (!mCaseFsm || !mCaseFsm->HasData(kCurrentCaseId)) return 0;
  return mCaseFsm->GetData<VarInt32>(kCurrentCaseId)->Value();
}

bool GameCaseManager::MachineHoldsCase() const {
  if (!mCaseFsm) return false;
  if (mCaseFsm->HasData(kCurrentCaseId)) return true;
  // A paused case leaves its state on the next update; until then the machine is not free.
  return !std::dynamic_pointer_cast<GameCaseStateIdle>(mCaseFsm->CurrentState());
}

bool GameCaseManager::IsRunningCasePart(int32_t caseId) const {
  if (!mCaseFsm || !mCaseFsm->HasData(kCurrentCaseId)) return false;
  // Holding the case is not enough: the machine must be in the part-running state, and that state
  // must be running this very case.
  const auto running = std::dynamic_pointer_cast<GameCaseStateRunPart>(mCaseFsm->CurrentState());
  return running && running->RunningCase() && running->RunningCase()->mCaseId == caseId;
}

void GameCaseManager::SetCurCaseId(int32_t caseId) {
  DataCenterCase* record = CaseRecord();
  // Both new cases and restarts pass through here, so a restart raises the trigger count too.
  if (record) record->mCaseTriggerCount[caseId] += 1;
  // The machine gets its case even when there is no record to store it in.
  if (mCaseFsm) mCaseFsm->SetData<VarInt32>(kCurrentCaseId, VarInt32(caseId));
  if (!record) return;
  // A guide case is asked for again by its main task after a quit, so only other cases are stored.
  if (GetCurCaseSetType() != EGameCaseSetType::Guide) record->mCurCaseId = caseId;
  record->Save();
}

GameCase* GameCaseManager::SpawnCase(int32_t setId, int32_t chapterId) {
  // Null is returned for a deferred request as well as for a failed one, so the callers count a
  // case only when they get a pointer.
  if (MachineHoldsCase()) {
    mDeferred.push_back({false, setId, chapterId});
    return nullptr;
  }
  GameCaseSet* set = GetCaseSet(setId);
  if (!set) {
    Log::Error("[游戏事件] 事件集Id:{0}不存在", setId);
    return nullptr;
  }
  // SetCurCaseId reads the type of the current set to decide what to store, so the set must be in
  // place before it runs.
  mCurCaseSetId = setId;
  mCurChapter = chapterId;
  const int32_t caseId = set->Spawn();
  if (caseId <= 0) {
    Log::Error("[游戏事件] 事件集Id:{0} 生成事件失败", setId);
    return nullptr;
  }
  GameCase* gameCase = GetGameCase(caseId);
  if (gameCase)
    SetCurCaseId(caseId);
  else
    Log::Error("[游戏事件] 事件集Id:{0} 生成事件失败, 事件不存在", setId);
  return gameCase;
}

void GameCaseManager::SpawnCase(int32_t setId, int32_t chapterId, int32_t& iconType, int32_t& quality) {
  iconType = 0;
  quality = 0;
  DataCenterCase* record = CaseRecord();
  // A stored case has to be finished before the adventure spawns another. The machine is tested
  // here too, so a busy one ends the call instead of queueing a request as the two-argument
  // overload would.
  if (!record || record->mCurCaseId > 0 || MachineHoldsCase()) return;
  if (GameCase* gameCase = SpawnCase(setId, chapterId)) {
    record->mChapterTriggerCaseCount[chapterId] += 1;
    iconType = gameCase->mRubbleIconType;
    quality = gameCase->mQuality;
    if (!record->GetIsTriggered(chapterId, gameCase->mCaseId)) {
      gameCase->mFirstTrigger = true;
      record->RecordTriggerCase(chapterId, gameCase->mCaseId);
    }
    record->mAdventureTriggerCaseCount += 1;
    AdventureCountAdd(chapterId, gameCase->mCaseId);
  }
  // SetCurCaseId saved before the counts above changed, so they need a save of their own.
  record->Save();
}

void GameCaseManager::SpawnSailingCase(int32_t setId, int32_t areaId, int32_t& iconType, int32_t& quality) {
  iconType = 0;
  quality = 0;
  // Sailing passes chapter 0 and counts by area instead. A busy machine is not tested here, so the
  // request is then queued and the icon and quality stay 0.
  GameCase* gameCase = SpawnCase(setId, 0);
  if (!gameCase) return;
  if (DataCenterCase* record = CaseRecord()) record->mSailingCaseCount[areaId] += 1;
  iconType = gameCase->mRubbleIconType;
  quality = gameCase->mQuality;
}

void GameCaseManager::StartGameCase(int32_t caseId, int32_t chapterId) {
  if (MachineHoldsCase()) {
    mDeferred.push_back({true, caseId, chapterId});
    return;
  }
  const ConfigTables* tables = player_data::Tables();
  const auto row = tables ? tables->adventureChapterList.GetConfig(chapterId) : nullptr;
  if (!row) return;
  // The chapter row's pool id serves as the case set id.
  mCurCaseSetId = row->poolId;
  mCurChapter = chapterId;
  UIRudderWindow::LockRudder();
  // The flag goes in before the case id, so once the machine holds a case the flag is already
  // there to be read.
  if (mCaseFsm) mCaseFsm->SetData<VarBoolean>(kReChallenge, VarBoolean(true));
  SetCurCaseId(caseId);
}

void GameCaseManager::RunDeferred() {
  // A successful start sets the case id and ends the loop, while a failed one lets the next
  // request have its turn. Call this with the machine idle: in another state MachineHoldsCase is
  // still true, and a replayed request would go straight back into the queue.
  while (!mDeferred.empty() && mCaseFsm && !mCaseFsm->HasData(kCurrentCaseId)) {
    // The entry is copied because pop_front destroys the original before its fields are used.
    const Deferred next = mDeferred.front();
    mDeferred.pop_front();
    if (next.isRestart)
      StartGameCase(next.id, next.chapterId);
    else
      SpawnCase(next.id, next.chapterId);
  }
}

void GameCaseManager::FireCaseComplete(int32_t caseId, EGameCaseResultState result) const {
  // The bus takes a non-const sender, hence the cast in a const method. Without a bus the event is
  // dropped.
  if (EventComponent* bus = EventComponent::instance)
    bus->Fire(const_cast<GameCaseManager*>(this),
              AdventureCaseCompleteEventArgs::Create(caseId, result, mCurChapter));
}

void GameCaseManager::PauseCase() {
  // Waiting restarts are discarded, while waiting spawns stay queued.
  std::erase_if(mDeferred, [](const Deferred& waiting) { return waiting.isRestart; });
  if (!mCaseFsm) return;
  const bool holdsData = mCaseFsm->HasData(kCurrentCaseId);
  // A guide case held by the machine is not interrupted by a pause.
  if (holdsData && GetCurCaseSetType() == EGameCaseSetType::Guide) return;
  if (const auto end = std::dynamic_pointer_cast<GameCaseStateEnd>(mCaseFsm->CurrentState())) {
    // A case that has reached the end state and waits for its award is closed with its real result
    // instead of being reported as NoResult.
    if (GameCase* waiting = holdsData ? end->AwaitingAward() : nullptr) {
      ClearCurrentCase(*waiting);
      return;
    }
  }
  DataCenterCase* record = CaseRecord();
  const int32_t stored = record ? record->mCurCaseId : 0;
  // A stored id without machine data still counts as something to pause. With neither, no event is
  // fired.
  if (!holdsData && stored <= 0) return;
  // The stored id is left in the record, unlike in ClearCurrentCase, so the paused case is still
  // known there.
  mCaseFsm->RemoveData(kCurrentCaseId);
  mCaseFsm->RemoveData(kReChallenge);
  FireCaseComplete(stored, EGameCaseResultState::NoResult);
}

void GameCaseManager::ClearCurrentCase(GameCase& gameCase) {
  FireCaseComplete(gameCase.mCaseId, gameCase.mState);
  if (mCaseFsm) {
    mCaseFsm->RemoveData(kCurrentCaseId);
    mCaseFsm->RemoveData(kReChallenge);
  }
  DataCenterCase* record = CaseRecord();
  if (!record) return;
  // SetCurCaseId does not store guide cases, so finishing one must not wipe the id of another case
  // that is still stored.
  if (GetCurCaseSetType() != EGameCaseSetType::Guide) record->mCurCaseId = 0;
  record->Save();
}

void GameCaseManager::AdventureCountAdd(int32_t chapterId, int32_t caseId) {
  if (GetCurCaseSetType() != EGameCaseSetType::Adventure) return;
  DataCenterCase* record = CaseRecord();
  const GameCase* gameCase = GetGameCase(caseId);
  if (!record || !gameCase) return;
  // A main case raises both the main progress and the adventure count. Other cases raise the
  // adventure count only after the last main case of the set is complete.
  if (gameCase->mType == EGameCaseType::Main) {
    UpdateAdventureNextRequire(chapterId);
    record->AccumulateMainProgress(chapterId);
    record->AccumulateAdventureCount(chapterId);
  } else if (LastMainCaseIsComplete(mCurCaseSetId)) {
    record->AccumulateAdventureCount(chapterId);
  }
}

void GameCaseManager::UpdateAdventureNextRequire(int32_t chapterId) {
  const GameCaseSet* set = GetCaseSet(mCurCaseSetId);
  if (!set) {
    Log::Error("[游戏事件] 事件集Id:{0}不存在", mCurCaseSetId);
    return;
  }
  if (DataCenterCase* record = CaseRecord())
    record->SetNextMainRequire(chapterId, set->GetNextRequire(chapterId));
}

bool GameCaseManager::LastMainCaseIsComplete(int32_t caseSetId) const {
  const GameCaseSet* set = GetCaseSet(caseSetId);
  // An unknown set counts as not complete, so AdventureCountAdd then adds nothing for cases that
  // are not main ones.
  return set && set->GetLastMainCaseIsComplete();
}

}  // namespace tv
