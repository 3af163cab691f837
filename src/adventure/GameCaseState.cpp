/*
 * Carries a case from being picked up in Idle to being cleared again in End. An adventure case may
 * first make the boat leave, then waits for the rudder, may show its building and move the boat,
 * and runs its parts one by one between RunPart and CheckComplete. A complete case is settled and
 * then ended; a failed one goes straight to End. The animated steps work by exchange of events:
 * Enter fires a start event, the handler notes the matching end event, and the next Tick moves on.
 * The machine's data keys decide whether a case is held at all.
 */
#include "adventure/GameCaseState.h"

#include "adventure/AdventureMap.h"
#include "adventure/GameCase.h"
#include "adventure/GameCaseManager.h"
#include "data/DataCenterCase.h"
#include "engine/core/Delegate.h"
#include "framework/AdventureEventArgs.h"
#include "framework/EventComponent.h"
#include "framework/Variables.h"

namespace tv {

namespace {

GameCaseManager* Manager(IFsm<GameCaseManager>* fsm) {
  return fsm ? fsm->Owner() : nullptr;
}

bool HasCase(IFsm<GameCaseManager>* fsm) {
  return fsm && fsm->HasData(GameCaseManager::kCurrentCaseId);
}

void Fire(GameCaseManager* sender, std::shared_ptr<GameEventArgs> e) {
  if (EventComponent* bus = EventComponent::instance) bus->Fire(sender, std::move(e));
}

template <auto Handler, class State>
void Listen(int32_t eventId, State* state) {
  if (EventComponent* bus = EventComponent::instance)
    bus->Subscribe(eventId, engine::Bind<Handler>(state), true);
}

// Builds its delegate anew from the handler and state, so the event id, handler and object must be
// the same ones given to Listen.
template <auto Handler, class State>
void StopListening(int32_t eventId, State* state) {
  if (EventComponent* bus = EventComponent::instance) bus->Unsubscribe(eventId, engine::Bind<Handler>(state));
}

// Whether the event awards the state's case while the state is current. The award handlers stay
// subscribed after their state is left: a late award of an ended run must not clear the case stored since.
bool AwardsCurrentCase(const std::shared_ptr<GameEventArgs>& e, const GameCaseStateBase* state,
                       const GameCase* gameCase) {
  // The cast gives null for a null event as well as for another event type, so both are refused by
  // the next check.
  const auto* award = dynamic_cast<const AdventureAwardCompleteEventArgs*>(e.get());
  if (!award || !gameCase || award->mCaseId != gameCase->mCaseId) return false;
  const GameCaseManager* manager = GameCaseManager::instance;
  // Settlement and End listen to the same event. Comparing the asking state with the machine's
  // current one lets at most one of them react to an award.
  return manager && manager->CaseFsm() && manager->CaseFsm()->CurrentState().get() == state;
}

// False without a map.
bool BoatOnOutput(const GameCase& gameCase) {
  const AdventureMap* map = AdventureMap::Get();
  return map && map->CheckBoatPositionIsSame(gameCase);
}

}  // namespace

GameCaseStateBase::~GameCaseStateBase() = default;

// Looks the case up afresh on each entry, so a state object reused for a later case does not work
// on the earlier one. Idle skips both the check and the lookup, because it is entered without a
// case as a matter of course and finds its case in Tick.
void GameCaseStateBase::OnEnter(IFsm<GameCaseManager>* fsm) {
  GameCaseManager* manager = Manager(fsm);
  if (!IsIdle()) {
    if (!HasCase(fsm)) {
      const DataCenterCase* record = manager ? manager->CaseRecord() : nullptr;
      // Listeners hear the result before the machine turns to Idle. Without a manager or record
      // the id falls back to 0, and the chapter to 0 without a manager.
      Fire(manager, AdventureCaseCompleteEventArgs::Create(record ? record->mCurCaseId : 0,
                                                           EGameCaseResultState::NoResult,
                                                           manager ? manager->GetCurCaseChapter() : 0));
      ChangeState<GameCaseStateIdle>(fsm);
      return;
    }
    mGameCase = manager ? manager->GetGameCase(manager->GetMachineCaseId()) : nullptr;
  }
  Enter(fsm);
}

void GameCaseStateBase::OnUpdate(IFsm<GameCaseManager>* fsm, float, float) {
  if (!HasCase(fsm)) {
    ChangeState<GameCaseStateIdle>(fsm);
    return;
  }
  // Keeps a state whose case could not be found from ticking, which is why the Tick methods of the
  // other states use mGameCase without a check.
  if (!mGameCase) return;
  Tick(fsm);
}

// Replaces the base update, which would answer a missing case by changing to Idle again on every
// update. Idle uses the quiet time to run deferred work instead.
void GameCaseStateIdle::OnUpdate(IFsm<GameCaseManager>* fsm, float, float) {
  GameCaseManager* manager = Manager(fsm);
  if (!manager) return;
  if (!HasCase(fsm)) manager->RunDeferred();
  // Asked again after RunDeferred, so a case set by the deferred work starts within this same
  // update.
  if (HasCase(fsm)) Tick(fsm);
}

void GameCaseStateIdle::Tick(IFsm<GameCaseManager>* fsm) {
  GameCaseManager* manager = Manager(fsm);
  GameCase* gameCase = manager->GetGameCase(manager->GetMachineCaseId());
  if (!gameCase) {
    // A restart of a case without a row: nothing can run.
    fsm->RemoveData(GameCaseManager::kCurrentCaseId);
    // Both keys have to go. The case key would bring Idle back to this branch on every update, and
    // a leftover rechallenge flag would be read by CheckStart for the next case.
    fsm->RemoveData(GameCaseManager::kReChallenge);
    return;
  }
  gameCase->Reset();
  // Chooses the first step by kind of case set: a guide case runs its parts at once, without
  // waiting for the rudder. An adventure case whose boat is elsewhere sends the boat away first,
  // and having no map counts as elsewhere. The rest go to CheckStart.
  switch (manager->GetCurCaseSetType()) {
    case EGameCaseSetType::Guide:
      ChangeState<GameCaseStateRunPart>(fsm);
      break;
    case EGameCaseSetType::Adventure:
      if (BoatOnOutput(*gameCase))
        ChangeState<GameCaseStateCheckStart>(fsm);
      else
        ChangeState<GameCaseStateLeaveLocation>(fsm);
      break;
    default:
      ChangeState<GameCaseStateCheckStart>(fsm);
      break;
  }
}

GameCaseStateLeaveLocation::~GameCaseStateLeaveLocation() {
  StopListening<&GameCaseStateLeaveLocation::OnEnd>(AdventureMapLeaveLocationEndEventArgs::EventId, this);
}

void GameCaseStateLeaveLocation::Enter(IFsm<GameCaseManager>* fsm) {
  // The order matters: with the flag cleared and the handler subscribed before the start event
  // goes out, an end event sent during that event's delivery is still noted. Clearing the flag
  // last would lose it and leave the state waiting.
  mIsBoatDisappearFinished = false;
  Listen<&GameCaseStateLeaveLocation::OnEnd>(AdventureMapLeaveLocationEndEventArgs::EventId, this);
  Fire(Manager(fsm), AdventureMapLeaveLocationStartEventArgs::Create());
}

void GameCaseStateLeaveLocation::Tick(IFsm<GameCaseManager>* fsm) {
  if (!mIsBoatDisappearFinished) return;
  mIsBoatDisappearFinished = false;
  ChangeState<GameCaseStateCheckStart>(fsm);
}

GameCaseStateCheckStart::~GameCaseStateCheckStart() {
  StopListening<&GameCaseStateCheckStart::OnEnd>(RudderRotateEndCaseEventArgs::EventId, this);
}

// Waits for the end-case event that the rudder fires after its light has come to rest. A
// rechallenge flag in the machine's data replaces that wait, and without the key the flag counts
// as false.
void GameCaseStateCheckStart::Enter(IFsm<GameCaseManager>* fsm) {
  mAnimFinished = false;
  mRechallenge = false;
  if (fsm->HasData(GameCaseManager::kReChallenge))
    mRechallenge = fsm->GetData<VarBoolean>(GameCaseManager::kReChallenge)->Value();
  Listen<&GameCaseStateCheckStart::OnEnd>(RudderRotateEndCaseEventArgs::EventId, this);
}

// Leaves on the first update after either flag is set. Only adventure cases have steps on the map;
// the rest go directly to their parts.
void GameCaseStateCheckStart::Tick(IFsm<GameCaseManager>* fsm) {
  if (!mAnimFinished && !mRechallenge) return;
  mAnimFinished = false;
  mRechallenge = false;
  GameCaseManager* manager = Manager(fsm);
  if (manager->GetCurCaseSetType() != EGameCaseSetType::Adventure) {
    ChangeState<GameCaseStateRunPart>(fsm);
  } else if (mGameCase->mFirstTrigger && mGameCase->HaveMapStyle()) {
    // Cleared before the change, so one setting of the flag leads to one appearance. The appear
    // state is followed by the arrival, so the boat's position need not be checked on that route.
    mGameCase->mFirstTrigger = false;
    ChangeState<GameCaseStateAppearAnim>(fsm);
  } else if (BoatOnOutput(*mGameCase)) {
    ChangeState<GameCaseStateRunPart>(fsm);
  } else {
    ChangeState<GameCaseStateArriveLocation>(fsm);
  }
}

GameCaseStateAppearAnim::~GameCaseStateAppearAnim() {
  StopListening<&GameCaseStateAppearAnim::OnEnd>(AdventureMapShowCaseEndEventArgs::EventId, this);
}

void GameCaseStateAppearAnim::Enter(IFsm<GameCaseManager>* fsm) {
  // Cleared before the start event for the same reason as in the leave state: the map may answer
  // during delivery.
  mIsShowCaseFinished = false;
  Listen<&GameCaseStateAppearAnim::OnEnd>(AdventureMapShowCaseEndEventArgs::EventId, this);
  Fire(Manager(fsm), AdventureMapShowCaseStartEventArgs::Create(
                         mGameCase->mCaseId, mGameCase->mMapStyle, mGameCase->mMapPosition,
                         mGameCase->GetCaseOutputs(), mGameCase->mOutputPosition));
}

void GameCaseStateAppearAnim::Tick(IFsm<GameCaseManager>* fsm) {
  if (!mIsShowCaseFinished) return;
  mIsShowCaseFinished = false;
  ChangeState<GameCaseStateArriveLocation>(fsm);
}

GameCaseStateArriveLocation::~GameCaseStateArriveLocation() {
  StopListening<&GameCaseStateArriveLocation::OnEnd>(AdventureMapArriveLocationEndEventArgs::EventId, this);
}

void GameCaseStateArriveLocation::Enter(IFsm<GameCaseManager>* fsm) {
  // The flag is cleared first, then the handler subscribed, then the event fired, as in the other
  // states that wait for the map.
  mIsBoatAppearFinished = false;
  Listen<&GameCaseStateArriveLocation::OnEnd>(AdventureMapArriveLocationEndEventArgs::EventId, this);
  Fire(Manager(fsm), AdventureMapArriveLocationStartEventArgs::Create(
                         mGameCase->mMapStyle, mGameCase->mMapPosition, mGameCase->GetCaseOutputs(),
                         mGameCase->mOutputPosition, mGameCase->GetIsUsePopupRewardsWindow()));
}

void GameCaseStateArriveLocation::Tick(IFsm<GameCaseManager>* fsm) {
  if (!mIsBoatAppearFinished) return;
  mIsBoatAppearFinished = false;
  ChangeState<GameCaseStateRunPart>(fsm);
}

// Entered once for each part, as CheckComplete comes back here while parts remain. The base entry
// has just looked the case up again after OnLeave dropped it.
void GameCaseStateRunPart::Enter(IFsm<GameCaseManager>*) {
  if (mGameCase) mGameCase->RunPart();
}

void GameCaseStateRunPart::Tick(IFsm<GameCaseManager>* fsm) {
  // Only Success moves the machine on; with another part state it stays here and asks again at the
  // next update.
  if (mGameCase->GetCurrentPartState() != EGameCasePartState::Success) return;
  // The part is marked as complete before CheckComplete asks whether all parts are done.
  mGameCase->mPartGroup.CompleteSinglePart();
  ChangeState<GameCaseStateCheckComplete>(fsm);
}

void GameCaseStateRunPart::OnLeave(IFsm<GameCaseManager>*, bool) {
  // Dropping the pointer is what makes RunningCase return null once the state is left.
  mGameCase = nullptr;
}

// Sends the machine back for the next part until none is left, then judges the case as a whole. A
// case of three parts thus passes through RunPart and this state three times before CheckComplete
// is asked.
void GameCaseStateCheckComplete::Tick(IFsm<GameCaseManager>* fsm) {
  if (!mGameCase->GetAllPartsDone()) {
    ChangeState<GameCaseStateRunPart>(fsm);
    return;
  }
  if (mGameCase->CheckComplete()) {
    mGameCase->mState = EGameCaseResultState::Success;
    ChangeState<GameCaseStateSettlement>(fsm);
    return;
  }
  mGameCase->mState = EGameCaseResultState::Fail;
  GameCaseManager* manager = Manager(fsm);
  const bool popup = mGameCase->mType == EGameCaseType::Main || mGameCase->mType == EGameCaseType::Branch;
  // A failure skips settlement, so the result carries no effects, outputs or map data. End does
  // not wait for an award either, since it waits only on Success.
  Fire(manager, CaseResultEventArgs::Create(mGameCase->mCaseId, std::nullopt, std::nullopt,
                                            EGameCaseResultState::Fail, manager->GetCurCaseSetType(), popup,
                                            "", std::nullopt, std::nullopt, mGameCase->mBattleResult));
  ChangeState<GameCaseStateEnd>(fsm);
}

GameCaseStateSettlement::~GameCaseStateSettlement() {
  StopListening<&GameCaseStateSettlement::OnAwardComplete>(AdventureAwardCompleteEventArgs::EventId, this);
}

// The flag is cleared even when the id does not match, so an award can be taken once and never by
// a later case.
bool GameCaseStateSettlement::TakeAward(int32_t caseId) {
  const bool awarded = mAwarded && mGameCase && mGameCase->mCaseId == caseId;
  mAwarded = false;
  return awarded;
}

void GameCaseStateSettlement::OnAwardComplete(const std::any&, const std::shared_ptr<GameEventArgs>& e) {
  if (AwardsCurrentCase(e, this, mGameCase)) mAwarded = true;
}

void GameCaseStateSettlement::Enter(IFsm<GameCaseManager>* fsm) {
  // Must come before the result is fired, because an award given during that delivery sets the
  // flag again.
  mAwarded = false;
  Listen<&GameCaseStateSettlement::OnAwardComplete>(AdventureAwardCompleteEventArgs::EventId, this);
  GameCaseManager* manager = Manager(fsm);
  manager->CompleteCase(mGameCase->mCaseId);
  const EGameCaseSetType setType = manager->GetCurCaseSetType();
  // Settled before the result is announced: the listener grants the outputs, and a quit after that
  // must not find the case current again.
  if (DataCenterCase* record = manager->CaseRecord()) {
    // A guide case keeps its id in the record here, but the record is saved in either case.
    if (setType != EGameCaseSetType::Guide) record->mCurCaseId = 0;
    record->Save();
  }
  mGameCase->ExecuteSettlement();
  Fire(manager, CaseResultEventArgs::Create(
                    mGameCase->mCaseId, mGameCase->GetCaseEffects(), mGameCase->GetCaseOutputs(),
                    mGameCase->mState, setType, mGameCase->GetIsUsePopupRewardsWindow(), mGameCase->mMapStyle,
                    mGameCase->mMapPosition, mGameCase->mOutputPosition, mGameCase->mBattleResult));
}

// The change to End waits for an update after Enter, by which time the calls made there have
// returned.
void GameCaseStateSettlement::Tick(IFsm<GameCaseManager>* fsm) {
  ChangeState<GameCaseStateEnd>(fsm);
}

GameCaseStateEnd::~GameCaseStateEnd() {
  StopListening<&GameCaseStateEnd::OnAwardComplete>(AdventureAwardCompleteEventArgs::EventId, this);
}

// Tells whether End has to wait: only a successful case of an adventure set does. Null means that
// End may finish at once.
GameCase* GameCaseStateEnd::AwaitingAward() const {
  GameCaseManager* manager = GameCaseManager::instance;
  if (!mGameCase || !manager || mGameCase->mState != EGameCaseResultState::Success) return nullptr;
  return manager->GetCurCaseSetType() == EGameCaseSetType::Adventure ? mGameCase : nullptr;
}

void GameCaseStateEnd::Enter(IFsm<GameCaseManager>* fsm) {
  mComplete = false;
  Listen<&GameCaseStateEnd::OnAwardComplete>(AdventureAwardCompleteEventArgs::EventId, this);
  // A success comes straight from its settlement, which heard any award given with the result.
  if (!AwaitingAward()) return;
  // Makes up for an award that came before End was entered and so was missed by its own handler.
  if (const auto settlement = fsm->GetState<GameCaseStateSettlement>();
      settlement && settlement->TakeAward(mGameCase->mCaseId))
    Award();
}

void GameCaseStateEnd::OnAwardComplete(const std::any&, const std::shared_ptr<GameEventArgs>& e) {
  if (AwardsCurrentCase(e, this, mGameCase)) Award();
}

void GameCaseStateEnd::Award() {
  // Settlement has already zeroed the id of an adventure case. A guide case, whose id it kept,
  // gets it cleared here if its award arrives while End is current.
  if (GameCaseManager* manager = GameCaseManager::instance)
    if (DataCenterCase* record = manager->CaseRecord()) record->mCurCaseId = 0;
  mComplete = true;
}

void GameCaseStateEnd::Tick(IFsm<GameCaseManager>* fsm) {
  if (AwaitingAward()) {
    if (!mComplete) return;
    mComplete = false;
  }
  GameCase& gameCase = *mGameCase;
  // The case is cleared before the change, since Idle starts whatever case the machine still
  // holds.
  Manager(fsm)->ClearCurrentCase(gameCase);
  ChangeState<GameCaseStateIdle>(fsm);
}

}  // namespace tv
