/*
 * Keeps the lobby's view of the current main-line task in step with events. Show refreshes the
 * view and subscribes; from then on MainTaskCallback picks between RefreshShow, which redraws at
 * once for another task, and RefreshProgress, which animates the bar. LobbyBtnCallback turns the
 * object on or off by tab, and through OnEnable and OnDisable that also drives the slide. The
 * slide moves only the x of touchRectTrans and a drag only its y, so the two can overlap. Hide has
 * to undo the subscriptions made by Show.
 */
#include "progression/UILobbyMainTaskPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMath.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/LobbyEventArgs.h"
#include "lobby/UILobbyWindow.h"
#include "progression/MainTask.h"
#include "progression/MainTaskManager.h"
#include "progression/UIMainTaskDetailWindow.h"
#include "ui/UI.h"
#include "ui/UtilUI.h"

namespace tv {
namespace {

void SetShown(const engine::Ref<engine::Object>& ref, bool shown) {
  if (engine::Object* object = ref.Get()) object->SetActive(shown);
}

// Progress beyond the target reads as the target: 12 of 10 is written "10/10" and fills the bar to
// exactly 1.
int32_t CappedProgress(const MainTask& task, int32_t target) {
  return std::min(task.GetProgress(), target);
}

}  // namespace

engine::FieldList UILobbyMainTaskPanel::Fields() {
  using P = UILobbyMainTaskPanel;
  return engine::FieldsOf<P>()
      .Field("txtProgressNote", &P::txtProgressNote)
      .Field("imgProgress", &P::imgProgress)
      .Field("txtProgress", &P::txtProgress)
      .Field("panelDoing", &P::panelDoing)
      .Field("panelDone", &P::panelDone)
      .Field("touch", &P::touch)
      .Field("objBtnGet", &P::objBtnGet)
      .Field("touchRectTrans", &P::touchRectTrans);
}

float UILobbyMainTaskPanel::FillOf(int32_t progress, int32_t target) {
  // Returning early also avoids a division by zero. There is no upper limit here, so callers pass
  // progress that is already capped; 3 of 4 gives 0.75.
  if (target <= 0) return 1;
  return static_cast<float>(progress) / static_cast<float>(target);
}

const MainTask* UILobbyMainTaskPanel::CurrentTask() {
  const auto module = FrameworkEntry::GetModule<MainTaskManager>();
  const MainTask* task = module ? module->mainTask.get() : nullptr;
  return task && task->HasCurrentTask() ? task : nullptr;
}

void UILobbyMainTaskPanel::Awake() {
  m_touchBottomY = kTouchMargin;
  // A screen 1920 high lets the panel move between 360 and 1560. Without a UI instance the top
  // becomes -360, below the bottom, which OnTouchDrag allows for.
  m_touchTopY = (UI::instance ? UI::instance->screenHeight : 0) - kTouchMargin;
  if (UITouch* receiver = touch.Get()) {
    // The callbacks hold a Ref and test it on each call, so an event that finds no panel does
    // nothing.
    const engine::Ref<UILobbyMainTaskPanel> self(this);
    receiver->OnBeginDragCallBack = [self](engine::PointerEvent& event) {
      if (UILobbyMainTaskPanel* panel = self.Get()) panel->OnTouchBegin(event);
    };
    receiver->OnDragCallBack = [self](engine::PointerEvent& event) {
      if (UILobbyMainTaskPanel* panel = self.Get()) panel->OnTouchDrag(event);
    };
    receiver->OnEndDragCallBack = [self](engine::PointerEvent& event) {
      if (UILobbyMainTaskPanel* panel = self.Get()) panel->OnTouchEnd(event);
    };
  }
  // Templates cannot name click handlers: the claim button's own is bound here.
  if (engine::Object* get = objBtnGet.Get())
    if (engine::Button* button = get->GetComponent<engine::Button>())
      button->onClick.Add(engine::Bind<&UILobbyMainTaskPanel::OnClickGetReward>(this));
  // The resting x must be read before InitShowAnim moves the rect; read afterwards, the hidden
  // place would become the target of the slide.
  if (engine::RectTransform* rect = touchRectTrans.Get()) mainTaskPanelPosX = rect->AnchoredPosition().x;
  InitShowAnim();
}

void UILobbyMainTaskPanel::OnEnable() {
  PlayShowAnim();
}

void UILobbyMainTaskPanel::OnDisable() {
  InitShowAnim();
}

// Puts the panel at its hidden x and keeps its y, so a height chosen by dragging survives. The
// running tween is killed first, or it would go on moving x, and the flag is cleared here because
// that slide will not finish.
void UILobbyMainTaskPanel::InitShowAnim() {
  engine::RectTransform* rect = touchRectTrans.Get();
  if (!rect) return;
  engine::TweenManager::Of(GetRuntime()).KillFor(*rect);
  rect->SetAnchoredPosition({mainTaskPanelPosX - kHiddenOffset, rect->AnchoredPosition().y});
  isPlayingShowAnim = false;
}

void UILobbyMainTaskPanel::PlayShowAnim() {
  engine::RectTransform* rect = touchRectTrans.Get();
  if (!rect) return;
  isPlayingShowAnim = true;
  const engine::Ref<UILobbyMainTaskPanel> self(this);
  engine::UiTween::AnchorPosX(*rect, mainTaskPanelPosX, UILobbyWindow::SHOWANIM_TIME)
      .SetDelay(UILobbyWindow::SHOWANIM_DELAY)
      .SetEase(UILobbyWindow::SHOWANIM_EASE)
      .OnComplete([self] {
        if (UILobbyMainTaskPanel* panel = self.Get()) panel->isPlayingShowAnim = false;
      });
}

// ---------------------------------------------------------------- with the lobby

void UILobbyMainTaskPanel::Show() {
  RefreshAllowShow();
  RefreshShow();
  if (EventComponent* events = EventComponent::instance) {
    events->Subscribe(MainTaskEventArgs::EventId, engine::Bind<&UILobbyMainTaskPanel::MainTaskCallback>(this),
                      true);
    events->Subscribe(LobbyBtnEventArgs::EventId, engine::Bind<&UILobbyMainTaskPanel::LobbyBtnCallback>(this),
                      true);
  }
}

// Only stops the events: the object's active state is left alone. Each Unsubscribe names the same
// id and bound method as its Subscribe in Show.
void UILobbyMainTaskPanel::Hide() {
  if (EventComponent* events = EventComponent::instance) {
    events->Unsubscribe(MainTaskEventArgs::EventId,
                        engine::Bind<&UILobbyMainTaskPanel::MainTaskCallback>(this));
    events->Unsubscribe(LobbyBtnEventArgs::EventId,
                        engine::Bind<&UILobbyMainTaskPanel::LobbyBtnCallback>(this));
  }
}

void UILobbyMainTaskPanel::RefreshAllowShow() {
  GetObject().SetActive(m_allowShow);
}

void UILobbyMainTaskPanel::ShowDone(bool done) {
  SetShown(panelDone, done);
  SetShown(panelDoing, !done);
}

void UILobbyMainTaskPanel::WriteProgressText(int32_t progress, int32_t target) {
  if (engine::Text* text = txtProgress.Get())
    text->SetText(std::to_string(progress) + "/" + std::to_string(target));
}

// Without a task only the claim button is hidden and nothing else is rewritten. A finished task
// shows panelDone and returns before the bar and the count, which are written for an unfinished
// one only.
void UILobbyMainTaskPanel::RefreshShow() {
  const MainTask* task = CurrentTask();
  if (!task) {
    SetShown(objBtnGet, false);
    return;
  }
  SetShown(objBtnGet, true);
  if (engine::Text* note = txtProgressNote.Get()) note->SetText(task->m_currentTask->name);
  const bool done = task->IsFinish();
  ShowDone(done);
  if (done) return;
  const int32_t target = task->GetTarget();
  const int32_t progress = CappedProgress(*task, target);
  // A tween still running towards an older value would overwrite the fill set next.
  fillTween_.Kill();
  if (engine::Image* fill = imgProgress.Get()) fill->SetFillAmount(FillOf(progress, target));
  WriteProgressText(progress, target);
}

// Moves the bar to the new progress and shows panelDone only once it arrives. When the bar already
// stands at the value, just the count is written.
void UILobbyMainTaskPanel::RefreshProgress() {
  const MainTask* task = CurrentTask();
  if (!task) return;
  const int32_t target = task->GetTarget();
  const int32_t progress = CappedProgress(*task, target);
  const float end = FillOf(progress, target);
  engine::Image* fill = imgProgress.Get();
  if (fill && fill->FillAmount() != end) {
    if (!task->IsFinish()) ShowDone(false);
    fillTween_.Kill();
    const engine::Ref<UILobbyMainTaskPanel> self(this);
    // The task is looked up again when the tween ends, since it may have changed or gone while the
    // bar was moving.
    const auto finish = [self] {
      UILobbyMainTaskPanel* panel = self.Get();
      const MainTask* current = CurrentTask();
      if (panel && current && current->IsFinish()) panel->ShowDone(true);
    };
    // The distance serves as the duration, so the bar moves at a constant speed: from 0.25 to 0.75
    // takes half a second.
    const float seconds = end - fill->FillAmount();
    if (seconds > 0) {
      fillTween_ = engine::UiTween::FillAmount(*fill, end, seconds).OnComplete(finish);
    } else {
      // A fall is not animated.
      fill->SetFillAmount(end);
      finish();
    }
  }
  WriteProgressText(progress, target);
}

void UILobbyMainTaskPanel::MainTaskCallback(const std::any& /*sender*/,
                                            const std::shared_ptr<GameEventArgs>& e) {
  const auto* change = dynamic_cast<const MainTaskEventArgs*>(e.get());
  if (!change) return;
  if (change->isChange)
    RefreshShow();
  else
    RefreshProgress();
}

void UILobbyMainTaskPanel::LobbyBtnCallback(const std::any& /*sender*/,
                                            const std::shared_ptr<GameEventArgs>& e) {
  const auto* tab = dynamic_cast<const LobbyBtnEventArgs*>(e.get());
  if (!tab) return;
  // The subscription outlives deactivation, so a hidden panel still hears the tab change that
  // brings it back. The stored flag is also what the next Show applies.
  m_allowShow = UILobbyWindow::PanelsShownOn(tab->eLobbyBtnType);
  RefreshAllowShow();
}

void UILobbyMainTaskPanel::OnClickGetReward() {
  const auto module = FrameworkEntry::GetModule<MainTaskManager>();
  // Looked up directly, because CurrentTask returns a const task and GetReward needs a mutable
  // one.
  MainTask* task = module ? module->mainTask.get() : nullptr;
  if (!task || !task->HasCurrentTask()) return;
  if (task->IsFinish()) {
    const engine::Camera* camera = UI::instance ? UI::instance->mUICamera.Get() : nullptr;
    engine::Vector2 screen = engine::RectMath::WorldToScreenPoint(camera, GetTransform().Position());
    screen.x += kRewardFlyOffsetX;
    task->GetReward(screen);
    return;
  }
  // An unfinished task opens its details, placed from the centre of the claim button.
  engine::Object* get = objBtnGet.Get();
  const engine::RectTransform* rect = get ? engine::RectTransform::Of(*get) : nullptr;
  if (!UI::instance || !rect) return;
  if (auto* details = UI::instance->GetWindow<UIMainTaskDetailWindow>())
    details->ShowWindow(UtilUI::GetUICenterWorldPosition(*rect));
}

// ---------------------------------------------------------------- dragging

bool UILobbyMainTaskPanel::PointerInParent(const engine::PointerEvent& event, engine::Vector2& local) const {
  const engine::Transform* parent = GetTransform().Parent();
  const engine::RectTransform* rect = parent ? engine::RectTransform::Of(parent->GetObject()) : nullptr;
  if (!rect) return false;
  const engine::Camera* camera = UI::instance ? UI::instance->mUICamera.Get() : nullptr;
  return engine::RectMath::ScreenPointToLocalPoint(*rect, event.position, camera, local);
}

void UILobbyMainTaskPanel::OnTouchBegin(engine::PointerEvent& event) {
  engine::RectTransform* rect = touchRectTrans.Get();
  engine::Vector2 pointer;
  if (!rect || !PointerInParent(event, pointer)) return;
  // Remembers where the panel was gripped, so it does not jump to the pointer. With the panel at y
  // 500 and the pointer at 420 the offset is 80, and moving the pointer to 600 puts the panel at
  // 680.
  touchOffset = rect->AnchoredPosition() - pointer;
}

void UILobbyMainTaskPanel::OnTouchDrag(engine::PointerEvent& event) {
  engine::RectTransform* rect = touchRectTrans.Get();
  engine::Vector2 pointer;
  if (!rect || !PointerInParent(event, pointer)) return;
  // std::clamp requires its low bound not to exceed its high one. On a screen 700 high the top
  // would be 340, so the max raises it to 360 and the panel is held there.
  const float y =
      std::clamp(pointer.y + touchOffset.y, m_touchBottomY, std::max(m_touchBottomY, m_touchTopY));
  rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

void UILobbyMainTaskPanel::OnTouchEnd(engine::PointerEvent& /*event*/) {
  touchOffset = {0, 0};
}

}  // namespace tv
