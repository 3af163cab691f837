/*
 * Runs the map screen's cycle from spin to finished case. OnClickRudder draws a case, pays and
 * sets isSailing; OnCaseResult records a success and grants its outputs; an award-complete event
 * then reports the rewards as done; OnCaseComplete resets the rudder and clears isSailing. Bar
 * movement takes two steps: OnCaseComplete stores mCurCaseType and mNewProgress and may start a
 * trail on the map, and UpdateEventProgress later animates from those two fields. Bars, texts and
 * case lists are all picked through BarIndex, so their arrays must keep one order.
 */
#include "adventure/UIAdventureWindow.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "adventure/AdventureManager.h"
#include "adventure/AdventureMap.h"
#include "adventure/GameCaseManager.h"
#include "adventure/UIRudderWindow.h"
#include "data/DataCenter.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTween.h"
#include "framework/AdventureEventArgs.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"

namespace tv {
namespace {

// The cast cuts off the fraction instead of rounding: two of three cases, about 0.667, reads
// "66%".
std::string PercentText(float fraction) {
  return std::to_string(static_cast<int32_t>(fraction * 100)) + "%";
}

// The bar of a case type by position: Complete, Explore, Recruit, Treasure; none for Undefined.
std::optional<size_t> BarIndex(EChapterCaseType type) {
  const auto value = static_cast<int32_t>(type);
  // Values outside the range must not get through, since callers use the result to index arrays of
  // four. The subtraction relies on the four types being consecutive: Complete gives 0, Treasure
  // gives 3.
  if (value < static_cast<int32_t>(EChapterCaseType::Complete) ||
      value > static_cast<int32_t>(EChapterCaseType::Treasure))
    return std::nullopt;
  return static_cast<size_t>(value - static_cast<int32_t>(EChapterCaseType::Complete));
}

// The chapter's completed share of the case list of that type; 0 for Undefined.
float TypePercent(const AdventureChapter& chapter, EChapterCaseType type) {
  const std::optional<size_t> index = BarIndex(type);
  if (!chapter.m_config || !index) return 0;
  const ConfigAdventureChapter& row = *chapter.m_config;
  // Same order as the arrays in BarOf and TextOf; swapping two lists here would show one type's
  // share on another type's bar.
  const std::array<const IntArray*, 4> lists{&row.completeEvent, &row.exploreEvents, &row.recruitEvents,
                                             &row.treasureEvents};
  return chapter.GetEventPercent(*lists[*index]);
}

// Reached from three places: a result with nothing to display, the reward display's callback and
// the end of the map rewards. It uses no window state, so the callback needs to capture just the
// case id and does not depend on the window still existing.
void FireAwardComplete(int32_t caseId) {
  if (EventComponent* bus = EventComponent::instance)
    bus->Fire(nullptr, AdventureAwardCompleteEventArgs::Create(caseId));
}

}  // namespace

engine::FieldList UIAdventureWindow::Fields() {
  using W = UIAdventureWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("txtChapterName", &W::txtChapterName)
      .Field("imgProgressComplete", &W::imgProgressComplete)
      .Field("imgProgressPerfect", &W::imgProgressPerfect)
      .Field("imgProgressRole", &W::imgProgressRole)
      .Field("imgProgressItem", &W::imgProgressItem)
      .Field("txtProgressComplete", &W::txtProgressComplete)
      .Field("txtProgressPerfect", &W::txtProgressPerfect)
      .Field("txtProgressRole", &W::txtProgressRole)
      .Field("txtProgressItem", &W::txtProgressItem)
      .Field("topBanner", &W::topBanner)
      .Field("btnBack", &W::btnBack);
}

void UIAdventureWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* button = btnBack.Get())
    button->onClick.Add(engine::Bind<&UIAdventureWindow::OnClickBack>(this));
}

// ---------------------------------------------------------------- showing

void UIAdventureWindow::Show() {
  UIWindow::Show();
  const auto manager = FrameworkEntry::GetModule<AdventureManager>();
  m_adventureChapter = manager ? manager->m_currentChapter : nullptr;
  // Comes before the guard check below, so that a stored id without a row no longer counts as a
  // stored case.
  ClearStoredCaseWithoutRow();
  // A drawn case that ended while the screen was away (a pause that cleared a case waiting for its
  // award) leaves no case behind; the guard would otherwise refuse every later spin.
  const GameCaseManager* cases = GameCaseManager::instance;
  const DataCenterCase* record = cases ? cases->CaseRecord() : nullptr;
  const bool caseStored = record && record->mCurCaseId > 0;
  const bool caseRunning = cases && cases->GetMachineCaseId() > 0;
  // The flag is cleared here but never set: a case still stored or running leaves it as it was.
  if (!caseStored && !caseRunning) isSailing = false;
  RefreshShow();
  Subscribe(true);
}

void UIAdventureWindow::ClearStoredCaseWithoutRow() {
  GameCaseManager* cases = GameCaseManager::instance;
  DataCenterCase* record = cases ? cases->CaseRecord() : nullptr;
  if (!record || record->mCurCaseId <= 0 || cases->GetGameCase(record->mCurCaseId)) return;
  Log::Error("[冒险] 当前事件Id:{0}不存在, 已清除", record->mCurCaseId);
  // A leftover id would make OnClickRudder refuse each spin, because it draws only while the
  // stored id is 0 or less. Saving at once keeps the id from coming back with the stored record.
  record->mCurCaseId = 0;
  record->Save();
}

void UIAdventureWindow::Hide() {
  Subscribe(false);
  UIWindow::Hide();
}

void UIAdventureWindow::Subscribe(bool on) {
  EventComponent* bus = EventComponent::instance;
  if (!bus) return;
  // One table serves both directions, so a handler added here is also removed on Hide. The
  // handlers are bound anew on each call, so Unsubscribe has to match them by method and object.
  const std::pair<int32_t, GameEventHandler> handlers[] = {
      {CaseResultEventArgs::EventId, engine::Bind<&UIAdventureWindow::OnCaseResult>(this)},
      {AdventureMapRewardsEndEventArgs::EventId, engine::Bind<&UIAdventureWindow::OnMapRewardsEnd>(this)},
      {AdventureCaseCompleteEventArgs::EventId, engine::Bind<&UIAdventureWindow::OnCaseComplete>(this)}};
  for (const auto& [id, handler] : handlers) {
    if (on)
      bus->Subscribe(id, handler, true);
    else
      bus->Unsubscribe(id, handler);
  }
}

void UIAdventureWindow::OnClickBack() {
  if (const auto manager = FrameworkEntry::GetModule<AdventureManager>()) manager->HideMap();
}

// ---------------------------------------------------------------- bars

engine::Image* UIAdventureWindow::BarOf(EChapterCaseType type) const {
  const std::optional<size_t> index = BarIndex(type);
  const std::array<const engine::Ref<engine::Image>*, 4> bars{&imgProgressComplete, &imgProgressPerfect,
                                                              &imgProgressRole, &imgProgressItem};
  return index ? bars[*index]->Get() : nullptr;
}

engine::Text* UIAdventureWindow::TextOf(EChapterCaseType type) const {
  const std::optional<size_t> index = BarIndex(type);
  const std::array<const engine::Ref<engine::Text>*, 4> texts{&txtProgressComplete, &txtProgressPerfect,
                                                              &txtProgressRole, &txtProgressItem};
  return index ? texts[*index]->Get() : nullptr;
}

void UIAdventureWindow::RefreshShow() {
  if (m_adventureChapter) {
    // Sets bars and texts at once, without a tween. With no chapter they keep their last values,
    // while the banner is still refreshed.
    for (const EChapterCaseType type : {EChapterCaseType::Complete, EChapterCaseType::Explore,
                                        EChapterCaseType::Recruit, EChapterCaseType::Treasure}) {
      const float fraction = TypePercent(*m_adventureChapter, type);
      if (engine::Image* bar = BarOf(type)) bar->SetFillAmount(fraction);
      if (engine::Text* text = TextOf(type)) text->SetText(PercentText(fraction));
    }
  }
  RefreshChapterName();
  if (UITopBanner* banner = topBanner.Get()) banner->RefreshShow(true, false, true);
}

void UIAdventureWindow::RefreshChapterName() {
  engine::Text* text = txtChapterName.Get();
  if (!text || !m_adventureChapter || !m_adventureChapter->m_config) return;
  const auto manager = FrameworkEntry::GetModule<AdventureManager>();
  // Chapters up to and including m_historyChapter count as cleared: at 3, chapter 3 gets the
  // suffix and chapter 4 does not.
  const bool cleared = manager && manager->m_historyChapter >= m_adventureChapter->GetID();
  text->SetText(m_adventureChapter->m_config->name + (cleared ? kClearedSuffix : ""));
}

// ---------------------------------------------------------------- the spin

bool UIAdventureWindow::OnClickRudder(int32_t& iconType, int32_t& quality) {
  // Set before the first refusal, so the caller's variables hold defined values on every return.
  iconType = 0;
  quality = 1;
  if (isSailing) return false;
  if (!m_adventureChapter || !m_adventureChapter->m_config || !DataCenter::instance) return false;
  const ConfigAdventureChapter& row = *m_adventureChapter->m_config;
  DataCenterProp& props = *DataCenter::instance->m_dataCenterProp;
  // Checked before the draw but paid after it: no case is drawn that cannot be paid for, and an
  // empty draw costs nothing.
  if (!props.HaveEnoughProp(row.consumeItem)) {
    UIAlertWindow::Open("道具不足");
    return false;
  }
  GameCaseManager* cases = GameCaseManager::instance;
  const DataCenterCase* record = cases ? cases->CaseRecord() : nullptr;
  // isSailing lives only in this window; the record also tells of a case stored earlier, which a
  // new draw must not replace.
  if (!record || record->mCurCaseId > 0) return false;
  cases->SpawnCase(row.poolId, row.chapterId, iconType, quality);
  // Whether a case came back is told by the record, not by the icon and quality a case row may leave 0.
  if (record->mCurCaseId <= 0) return false;
  props.JudgeAndDescProp(row.consumeItem, PropSource::Advanture);
  isSailing = true;
  return true;
}

// ---------------------------------------------------------------- a case's result, rewards and end

bool UIAdventureWindow::IsShownChapter(int32_t chapterId) const {
  return m_adventureChapter && m_adventureChapter->GetID() == chapterId;
}

void UIAdventureWindow::OnCaseResult(const std::any&, const std::shared_ptr<GameEventArgs>& e) {
  const auto* result = dynamic_cast<const CaseResultEventArgs*>(e.get());
  if (!result) return;
  // Drops the previous case's pending bar movement before any filter. Until OnCaseComplete stores
  // new values, UpdateEventProgress finds no bar, compares 0 with 0 and returns.
  mCurCaseType = EChapterCaseType::Undefined;
  mNewProgress = 0;
  if (result->mSetType != EGameCaseSetType::Adventure || result->mResult != EGameCaseResultState::Success)
    return;
  const int32_t caseId = result->mCaseId;
  // Recorded before anything is granted: the case record is already settled, so after a quit the case
  // is neither drawn again nor lost to the chapter.
  if (GameCaseManager* cases = GameCaseManager::instance; cases && IsShownChapter(cases->GetCurCaseChapter()))
    m_adventureChapter->CompleteEvent(caseId);
  DataCenter* center = DataCenter::instance;
  // A disposable case grants and shows its rewards in one call. Any other is granted silently here
  // and then played on the map, whose end event comes back to OnMapRewardsEnd.
  if (result->mIsDisposable) {
    // The reward display neither opens nor calls back for no rewards.
    if (!result->mOutputs || result->mOutputs->empty() || !center) {
      // Fired directly, so that a case without rewards still gets its award-complete event.
      FireAwardComplete(caseId);
      return;
    }
    center->AddRewardsAndShow(result->mOutputs, PropSource::Advanture, 0, true,
                              [caseId] { FireAwardComplete(caseId); });
    return;
  }
  // Granted before the map event goes out, so the animation carries no ownership: interrupting it
  // loses no reward.
  if (center) center->AddEntity(result->mOutputs, PropSource::Advanture, 0);
  if (EventComponent* bus = EventComponent::instance)
    bus->Fire(this,
              AdventureMapRewardsStartEventArgs::Create(caseId, result->mMapStyle, result->mMapPosition,
                                                        result->mOutputs, result->mOutputPosition, false));
}

void UIAdventureWindow::OnMapRewardsEnd(const std::any&, const std::shared_ptr<GameEventArgs>& e) {
  const auto* end = dynamic_cast<const AdventureMapRewardsEndEventArgs*>(e.get());
  if (!end) return;
  // Granted when the result came in.
  FireAwardComplete(end->mCaseId);
  // The chapter already includes this case, because OnCaseResult recorded it before the map
  // rewards started.
  if (m_adventureChapter && m_adventureChapter->GetIsFullMap())
    if (AdventureMap* map = AdventureMap::instance) map->FullMap();
}

void UIAdventureWindow::OnCaseComplete(const std::any&, const std::shared_ptr<GameEventArgs>& e) {
  const auto* complete = dynamic_cast<const AdventureCaseCompleteEventArgs*>(e.get());
  if (!complete) return;
  // Reset first, so a failed case or one of another chapter leaves no bar to move.
  mCurCaseType = EChapterCaseType::Undefined;
  mNewProgress = 0;
  if (complete->mResult == EGameCaseResultState::Success && IsShownChapter(complete->mChapterId)) {
    mCurCaseType = m_adventureChapter->GetCaseType(complete->mCaseId);
    // Must come before HandleCaseProgress, which reads the new share from the chapter. An
    // adventure success was already recorded in OnCaseResult, so CompleteEvent has to accept the
    // same id twice.
    m_adventureChapter->CompleteEvent(complete->mCaseId);
    HandleCaseProgress(complete->mCaseId);
  }
  if (UI::instance)
    if (UIRudderWindow* rudder = UI::instance->FindWindow<UIRudderWindow>())
      if (RudderController* controller = rudder->rudderController.Get()) controller->ResetInit();
  // Outside the success branch on purpose: a failed case or one of another chapter must free the
  // rudder too, or the next spin would be refused.
  isSailing = false;
}

void UIAdventureWindow::HandleCaseProgress(int32_t caseId) {
  engine::Image* bar = BarOf(mCurCaseType);
  const float fill = bar ? bar->FillAmount() : 0;
  mNewProgress = m_adventureChapter ? TypePercent(*m_adventureChapter, mCurCaseType) : 0;
  // A trail starts only when the bar has to grow. With four cases and the second just done, the
  // fill is 0.25 and the new share 0.5, so it flies to the bar's position; at equal values nothing
  // starts.
  if (!bar || fill >= mNewProgress) return;
  if (AdventureMap* map = AdventureMap::instance)
    map->StartProgressTrail(bar->GetObject().GetTransform().Position(), caseId);
}

void UIAdventureWindow::UpdateEventProgress(int32_t) {
  engine::Image* bar = BarOf(mCurCaseType);
  const float fill = bar ? bar->FillAmount() : 0;
  // The fill is read again on arrival, so the animation starts from what the bar shows now.
  if (mNewProgress <= fill) return;
  if (bar) engine::UiTween::FillAmount(*bar, mNewProgress, kBarSeconds);
  // The tween outlives this call by kBarSeconds. The Ref lets its callbacks notice a destroyed
  // window, and the copied type keeps the text on its own bar when a following case resets
  // mCurCaseType.
  const engine::Ref<UIAdventureWindow> self(this);
  const EChapterCaseType type = mCurCaseType;
  // The text has its own tween with the bar's start, end and duration, so both move together, for
  // example from 25% to 50%.
  engine::TweenManager::Of(GetRuntime())
      .Value<float>(fill, mNewProgress, kBarSeconds,
                    [self, type](float value) {
                      if (UIAdventureWindow* window = self.Get())
                        if (engine::Text* text = window->TextOf(type)) text->SetText(PercentText(value));
                    })
      .OnComplete([self] {
        // The name waits for the bar, so a newly earned cleared suffix appears once the bar has
        // arrived.
        if (UIAdventureWindow* window = self.Get()) window->RefreshChapterName();
      });
}

}  // namespace tv
