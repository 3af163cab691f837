/*
 * Draws the current main task into a details window and holds the task's jump back until the
 * window has closed. ShowWindow sets where the animation starts, shows the window and redraws
 * everything from the module, so no task data is kept between openings. Confirm stores a callback
 * and hides; OnHideFinished takes it out and runs it. The tiles in m_itemList are reused from one
 * refresh to the next.
 */
#include "progression/UIMainTaskDetailWindow.h"

#include <memory>
#include <string>
#include <utility>

#include "crew/CrewUi.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/Log.h"
#include "framework/ModuleRef.h"
#include "progression/MainTaskManager.h"
#include "progression/TaskScreenUi.h"
#include "ui/ButtonAnim.h"
#include "ui/UIEntryList.h"
#include "ui/WindowAnimationScale.h"

namespace tv {
namespace {

// The main task of the account of the moment (an account change makes the module anew).
std::shared_ptr<MainTask> CurrentMainTask() {
  // The result is null both without the module and without a task in it, so callers have one
  // pointer to test.
  const ModuleRef<MainTaskManager> manager = ModuleRef<MainTaskManager>::Fetch();
  return manager ? manager->mainTask : nullptr;
}

}  // namespace

engine::FieldList UIMainTaskDetailWindow::Fields() {
  using W = UIMainTaskDetailWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("txtName", &W::txtName)
      .Field("txtNote", &W::txtNote)
      .Field("transPanelReward", &W::transPanelReward)
      .Field("prefRewardItem", &W::prefRewardItem)
      .Field("transImgProgress", &W::transImgProgress)
      .Field("txtProgress", &W::txtProgress)
      .Field("btnConfirm", &W::btnConfirm)
      .Field("btnClose", &W::btnClose);
}

void UIMainTaskDetailWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* button = btnConfirm.Get())
    button->onClick.Add(engine::Bind<&UIMainTaskDetailWindow::OnClickConfirm>(this));
  if (engine::Button* button = btnClose.Get())
    button->onClick.Add(engine::Bind<&UIMainTaskDetailWindow::OnClickClose>(this));
}

void UIMainTaskDetailWindow::ShowWindow(const engine::Vector3& openPos) {
  // Set ahead of Show so that the opening can already use it; with another kind of animation
  // openPos is ignored.
  if (auto* scale = dynamic_cast<WindowAnimationScale*>(windowAnimation.Get()))
    scale->SetStartPosition(openPos);
  Show();
  RefreshShow();
}

void UIMainTaskDetailWindow::RefreshShow() {
  const std::shared_ptr<MainTask> task = CurrentMainTask();
  // The conditional yields a temporary, and binding it to a const reference keeps it alive to the
  // end of the function.
  const auto& row = task ? task->m_currentTask : nullptr;
  if (!row) {
    Log::Error("[主线任务] 没有当前任务，详情无内容");
    CrewUi::SetText(txtName, "");
    CrewUi::SetText(txtNote, "");
    CrewUi::SetText(txtProgress, "");
    TaskScreenUi::SetWidth(transImgProgress, 0);
    // Tiles from an earlier opening may still be in the list; starting at 0 covers them all.
    UIEntryList::HideFrom(m_itemList, 0);
    return;
  }
  CrewUi::SetText(txtName, row->name);
  CrewUi::SetText(txtNote, row->note);
  const int32_t progress = task->GetProgress();
  const int32_t target = task->GetTarget();
  // The ratio scales the full width: a ratio of 0.5 makes the bar 359 wide.
  TaskScreenUi::SetWidth(transImgProgress, kProgressWidth * TaskScreenUi::ProgressRatio(progress, target));
  CrewUi::SetText(txtProgress, TaskScreenUi::ProgressText(progress, target));
  RefreshRewards(row->reward);
}

void UIMainTaskDetailWindow::RefreshRewards(const IntRows& rewards) {
  size_t shown = 0;
  const engine::Ref<UIMainTaskDetailWindow> self(this);
  TaskScreenUi::ForEachReward(rewards, "UIMainTaskDetailWindow", [&](int32_t id, int32_t count) {
    UIRewardItem_Detail* tile =
        TaskScreenUi::TakeEntry(m_itemList, shown, prefRewardItem, transPanelReward.Get(),
                                "UIMainTaskDetailWindow", "prefRewardItem");
    // An entry that gets no tile is skipped without advancing the index, so the next entry asks
    // for the same slot.
    if (!tile) return;
    ++shown;
    tile->GetTransform().SetLocalScale(engine::Vector3::One() * kRewardScale);
    // The press animation carries a scale of its own, which has to match the tile's 0.8.
    if (auto* press = tile->GetObject().GetComponent<ButtonAnim>())
      press->transScale = engine::Vector3::One() * kRewardScale;
    tile->Init({id, count}, [self] {
      if (UIMainTaskDetailWindow* window = self.Get()) window->Hide();
    });
  });
  // With five tiles made earlier and three filled now, those at 3 and 4 are hidden.
  UIEntryList::HideFrom(m_itemList, shown);
}

void UIMainTaskDetailWindow::OnClickConfirm() {
  // Stored before Hide, so it is in place however soon the closing ends. It captures nothing and
  // looks the task up when it runs.
  m_hideFinishedCallback = [] {
    const std::shared_ptr<MainTask> task = CurrentMainTask();
    if (task && task->HaveJump()) task->Jump();
  };
  Hide();
}

void UIMainTaskDetailWindow::OnHideFinished() {
  UIWindow::OnHideFinished();
  if (!m_hideFinishedCallback) return;
  // The member is emptied before the call, so the callback may store a new action without losing
  // it, and a later close does not repeat this one.
  std::function<void()> callback = std::move(m_hideFinishedCallback);
  m_hideFinishedCallback = nullptr;
  callback();
}

}  // namespace tv
