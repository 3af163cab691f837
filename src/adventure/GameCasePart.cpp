/*
 * Turns the part text of a case into objects and plays them in order. GameCasePartGroup parses the
 * rows, starts the part at its index and reports that part's state; a part's Run only begins the
 * work, and a callback or event later sets mState to Success. Run does not move the index, so
 * CompleteSinglePart has to be called between two parts. Battle and explore parts listen on the
 * event bus from Run until they finish, and drop the handler in their destructor too. Both check
 * with GameCaseManager that their case is still running before they act on an event.
 */
#include "adventure/GameCasePart.h"

#include <utility>

#include "adventure/AdventureManager.h"
#include "adventure/GameCase.h"
#include "adventure/GameCaseManager.h"
#include "adventure/StoryManager.h"
#include "adventure/UIExploreWindow.h"
#include "battle/DataBattleParam.h"
#include "battle/UIBattleLoadWindow.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "framework/AdventureEventArgs.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/UtilString.h"
#include "ui/UI.h"

namespace tv {

void GameCasePart::Init(std::span<const int32_t> row, int32_t caseId) {
  mCaseId = caseId;
  // The cast itself checks nothing; AddPart creates parts for codes 1 to 3 only, so parts built
  // there get a named enumerator.
  mType = static_cast<EGameCasePartType>(RowNumberAt(row, 0));
}

void GameCasePartPlot::Init(std::span<const int32_t> row, int32_t caseId) {
  GameCasePart::Init(row, caseId);
  mStartId = RowNumberAt(row, 1);
  mEndId = RowNumberAt(row, 2);
}

// Returns while the story is still to play, with mState unchanged. The callback holds a raw this,
// so the part must outlive the story.
void GameCasePartPlot::Run() {
  FrameworkEntry::GetModule<StoryManager>()->PlayStory(mStartId, mEndId,
                                                       [this] { mState = EGameCasePartState::Success; });
}

// The handler is bound to this object, so it has to leave the bus before the part's memory goes.
// The bus may already be gone at shutdown, hence the check.
GameCasePartBattle::~GameCasePartBattle() {
  if (EventComponent* bus = EventComponent::instance)
    bus->Unsubscribe(AdventureMapBattleEndEventArgs::EventId,
                     engine::Bind<&GameCasePartBattle::OnMapBattleEnd>(this));
}

void GameCasePartBattle::Init(std::span<const int32_t> row, int32_t caseId) {
  GameCasePart::Init(row, caseId);
  mBattleId = RowNumberAt(row, 1);
}

void GameCasePartBattle::Run() {
  // Subscribed before the start event is fired, so that even an immediate answer from the map
  // finds its handler.
  if (EventComponent* bus = EventComponent::instance)
    bus->Subscribe(AdventureMapBattleEndEventArgs::EventId,
                   engine::Bind<&GameCasePartBattle::OnMapBattleEnd>(this), true);
  GameCaseManager* manager = GameCaseManager::instance;
  GameCase* owner = manager ? manager->GetGameCase(mCaseId) : nullptr;
  // Only this combination has a map animation to wait for; a guide case or a case of another type
  // goes straight to EnterBattle.
  if (manager && owner && manager->GetCurCaseSetType() == EGameCaseSetType::Adventure &&
      owner->mType == EGameCaseType::Ordinary) {
    if (EventComponent* bus = EventComponent::instance)
      bus->Fire(this,
                AdventureMapBattleStartEventArgs::Create(owner->mMapStyle, owner->mMapPosition,
                                                         owner->GetCaseOutputs(), owner->mOutputPosition));
    // The part stays unfinished here, and OnMapBattleEnd carries on to the battle when the map
    // answers.
    return;
  }
  EnterBattle();
}

void GameCasePartBattle::OnMapBattleEnd(const std::any&, const std::shared_ptr<GameEventArgs>&) {
  // A late answer (the case was paused or another case runs) must not start a battle.
  GameCaseManager* manager = GameCaseManager::instance;
  if (!manager || !manager->IsRunningCasePart(mCaseId)) return;
  EnterBattle();
}

void GameCasePartBattle::EnterBattle() {
  GameCaseManager* manager = GameCaseManager::instance;
  // Raised before the loading window opens and lowered as the last step of OnBattleReturn, so it
  // covers the whole time away from the map.
  if (manager) manager->mBattleLeave = true;
  DataBattleParam param;
  param.enterType = EEnterBattleType::Adventure;
  param.enemyId = mBattleId;
  param.callBack = [this](const BattleResult& result) { OnBattleReturn(result); };
  UIBattleLoadWindow* load = UI::instance ? UI::instance->GetWindow<UIBattleLoadWindow>() : nullptr;
  if (!load) {
    engine::Log::Error("GameCasePartBattle: no loading window");
    return;
  }
  load->ShowWindow(param);
}

void GameCasePartBattle::OnBattleReturn(const BattleResult& result) {
  GameCaseManager* manager = GameCaseManager::instance;
  // The map reopens while mBattleLeave still holds, so reopening does not restart the case.
  FrameworkEntry::GetModule<AdventureManager>()->OpenMap();
  // The result is stored before mState becomes Success, so whoever sees the part finished can
  // already judge the case by this battle and not by an earlier value.
  if (GameCase* owner = manager ? manager->GetGameCase(mCaseId) : nullptr)
    owner->mBattleResult = static_cast<int32_t>(result.Response);
  mState = EGameCasePartState::Success;
  if (EventComponent* bus = EventComponent::instance)
    bus->Unsubscribe(AdventureMapBattleEndEventArgs::EventId,
                     engine::Bind<&GameCasePartBattle::OnMapBattleEnd>(this));
  if (manager) manager->mBattleLeave = false;
}

GameCasePartExplore::~GameCasePartExplore() {
  if (EventComponent* bus = EventComponent::instance)
    bus->Unsubscribe(ExploreEndEventArgs::EventId, engine::Bind<&GameCasePartExplore::OnExploreEnd>(this));
}

void GameCasePartExplore::Init(std::span<const int32_t> row, int32_t caseId) {
  GameCasePart::Init(row, caseId);
  mExploreId = RowNumberAt(row, 1);
}

void GameCasePartExplore::Run() {
  if (EventComponent* bus = EventComponent::instance)
    bus->Subscribe(ExploreEndEventArgs::EventId, engine::Bind<&GameCasePartExplore::OnExploreEnd>(this),
                   true);
  GameCaseManager* manager = GameCaseManager::instance;
  UIExploreWindow* window = UI::instance ? UI::instance->GetWindow<UIExploreWindow>() : nullptr;
  if (!manager || !window) {
    engine::Log::Error("GameCasePartExplore: no explore window");
    return;
  }
  // The window gets mExploreId, the id OnExploreEnd later compares with the one in the end event,
  // so the two must stay the same.
  window->ShowWindow(mCaseId, manager->GetCurCaseSetType(), mExploreId);
}

void GameCasePartExplore::OnExploreEnd(const std::any&, const std::shared_ptr<GameEventArgs>& e) {
  const auto* end = dynamic_cast<const ExploreEndEventArgs*>(e.get());
  // Another explore's end, or one arriving after this run stopped, leaves the part waiting.
  if (!end || end->mExploreId != mExploreId) return;
  GameCaseManager* manager = GameCaseManager::instance;
  if (!manager || !manager->IsRunningCasePart(mCaseId)) return;
  mState = EGameCasePartState::Success;
  if (EventComponent* bus = EventComponent::instance)
    bus->Unsubscribe(ExploreEndEventArgs::EventId, engine::Bind<&GameCasePartExplore::OnExploreEnd>(this));
}

// For example "1,10,12;2,5" gives a plot part for story rows 10 to 12, then a battle part against
// enemy group 5. Parts are appended, so a second call would add to the first list. mCaseId is set
// first because AddPart hands it to each part.
void GameCasePartGroup::Parse(int32_t caseId, std::string_view text) {
  mCaseId = caseId;
  const IntRows rows = UtilString::SplitStrToIntArr2(text, ";", ",");
  if (!rows) return;
  for (const IntArray& row : *rows)
    if (row) AddPart(*row);
}

void GameCasePartGroup::AddPart(std::span<const int32_t> row) {
  std::unique_ptr<GameCasePart> part;
  // An empty row reads as code 0 and is skipped like an unknown code.
  switch (row.empty() ? 0 : row[0]) {
    case 1:
      part = engine::TypeRegistry::Global().CreateAs<GameCasePart>(GameCasePartPlot::kClassName.name);
      break;
    case 2:
      part = engine::TypeRegistry::Global().CreateAs<GameCasePart>(GameCasePartBattle::kClassName.name);
      break;
    case 3:
      part = engine::TypeRegistry::Global().CreateAs<GameCasePart>(GameCasePartExplore::kClassName.name);
      break;
    default:
      return;
  }
  if (!part) return;
  part->Init(row, mCaseId);
  mCaseParts.push_back(std::move(part));
}

// Clears progress only; the ids read from the text stay, so the same parts can be run again.
void GameCasePartGroup::Reset() {
  mCurIndex = 0;
  for (const auto& part : mCaseParts) part->Reset();
}

void GameCasePartGroup::Run() {
  if (mCurIndex < 0 || static_cast<size_t>(mCurIndex) >= mCaseParts.size()) return;
  mCaseParts[static_cast<size_t>(mCurIndex)]->Run();
}

void GameCasePartGroup::CompleteSinglePart() {
  // The index stops on the last part: with three parts it goes 0, 1, 2 and then stays at 2, so
  // GetCurrentPartState keeps reading a real part. Whether the current part has finished is left
  // to the caller.
  if (static_cast<size_t>(mCurIndex) + 1 < mCaseParts.size()) ++mCurIndex;
}

EGameCasePartState GameCasePartGroup::GetCurrentPartState() const {
  // An empty group counts as finished, so a case without parts does not wait for a callback that
  // would never come.
  if (mCurIndex < 0 || static_cast<size_t>(mCurIndex) >= mCaseParts.size())
    return EGameCasePartState::Success;
  return mCaseParts[static_cast<size_t>(mCurIndex)]->CheckState();
}

// Looks at the parts' own states and ignores mCurIndex, so a part that was passed over unfinished
// still gives false.
bool GameCasePartGroup::GetAllPartsDone() const {
  for (const auto& part : mCaseParts)
    if (part->CheckState() != EGameCasePartState::Success) return false;
  return true;
}

// Goes by the type stored in Init, so the answer is the same before, during and after the run.
bool GameCasePartGroup::IsHaveBattlePart() const {
  for (const auto& part : mCaseParts)
    if (part->mType == EGameCasePartType::GameCasePartBattle) return true;
  return false;
}

}  // namespace tv
