/*
 * Turns one task into a drawn row and a tap on its button into a claim or a jump. RefreshItem is
 * the way in: it stores the task and its config row, draws the bar and the note, then lets
 * RefreshRewardItems and RefreshButton draw the rest from those stored members. OnClickItem reads
 * the task's state again at the tap, so it does not depend on which look was drawn last.
 */
#include "progression/UIRegularTaskItem.h"

#include <string>
#include <utility>

#include "crew/CrewUi.h"
#include "engine/core/Delegate.h"
#include "progression/TaskScreenUi.h"
#include "progression/UIRegularTaskWindow.h"
#include "ui/UI.h"
#include "ui/UIEntryList.h"

namespace tv {

engine::FieldList UIRegularTaskItem::Fields() {
  using C = UIRegularTaskItem;
  return engine::FieldsOf<C>()
      .Field("imgProgressBottom", &C::imgProgressBottom)
      .Field("imgProgress", &C::imgProgress)
      .Field("txtDes", &C::txtDes)
      .Field("txtProgress", &C::txtProgress)
      .Field("txtBtnName", &C::txtBtnName)
      .Field("imgClaim", &C::imgClaim)
      .Field("rewardItem", &C::rewardItem)
      .Field("rewardParent", &C::rewardParent)
      .Field("panelFinish", &C::panelFinish)
      .Field("btnClaim", &C::btnClaim);
}

void UIRegularTaskItem::Awake() {
  // The background's width is the full length of the bar. It stays 0 until Awake has run, and
  // RefreshItem would then draw a bar with no length.
  m_fWidth = TaskScreenUi::WidthOf(imgProgressBottom);
  if (engine::Button* button = btnClaim.Get())
    button->onClick.Add(engine::Bind<&UIRegularTaskItem::OnClickItem>(this));
}

void UIRegularTaskItem::RefreshItem(std::shared_ptr<RegularTask> task) {
  // Both members are replaced before the check below, so a null task leaves the old drawing in
  // place but makes OnClickItem do nothing.
  regularTask = std::move(task);
  configRegular = regularTask ? regularTask->configRegularTask : nullptr;
  if (!regularTask || !configRegular) return;
  const int32_t progress = regularTask->GetProgress();
  const int32_t target = regularTask->GetTarget();
  CrewUi::SetText(txtProgress, TaskScreenUi::ProgressText(progress, target));
  // The ratio scales the measured width: at a ratio of 0.5, a 400 wide background gives a 200 wide
  // bar.
  TaskScreenUi::SetWidth(imgProgress, m_fWidth * TaskScreenUi::ProgressRatio(progress, target));
  CrewUi::SetText(txtDes, configRegular->note);
  RefreshRewardItems();
  RefreshButton();
}

void UIRegularTaskItem::RefreshRewardItems() {
  if (!configRegular || !configRegular->reward) return;
  size_t shown = 0;
  TaskScreenUi::ForEachReward(configRegular->reward, "regular_task " + std::to_string(configRegular->taskId),
                              [&](int32_t id, int32_t count) {
                                UIRegularTaskRewardItem* tile = TaskScreenUi::TakeEntry(
                                    regualarTaskRewardItems, shown, rewardItem, rewardParent.Get(),
                                    "UIRegularTaskItem", "rewardItem");
                                if (!tile) return;
                                // Counted only once a tile exists, so shown is both the next slot
                                // to take and the first one HideFrom hides.
                                ++shown;
                                tile->RefreshShow(id, count);
                              });
  UIEntryList::HideFrom(regualarTaskRewardItems, shown);
}

void UIRegularTaskItem::RefreshButton() {
  if (!regularTask) return;
  // Claimed is tested before finished, so a claimed task shows the finish panel whatever IsFinish
  // says.
  if (regularTask->IsGet()) {
    CrewUi::SetActive(panelFinish, true);
    CrewUi::SetActive(btnClaim, false);
    CrewUi::SetText(txtBtnName, "已领取");
    return;
  }
  CrewUi::SetActive(panelFinish, false);
  CrewUi::SetActive(btnClaim, true);
  if (regularTask->IsFinish()) {
    TaskScreenUi::SetGridButtonLook(imgClaim, txtBtnName, "universal_btn_bottom01", "983402");
    CrewUi::SetText(txtBtnName, "可领取");
  } else {
    TaskScreenUi::SetGridButtonLook(imgClaim, txtBtnName, "universal_btn_bottom04", "4B548F");
    CrewUi::SetText(txtBtnName, "前往");
  }
}

void UIRegularTaskItem::OnClickItem() {
  // The local copy keeps the task alive through the calls below, even if the row is given another
  // task meanwhile.
  const std::shared_ptr<RegularTask> task = regularTask;
  if (!task || task->IsGet()) return;
  if (task->IsFinish()) {
    task->GetReward();
    return;
  }
  // The window closes before the jump runs, so its event subscription is already dropped by then.
  if (UI* ui = UI::instance)
    if (auto* window = ui->FindWindow<UIRegularTaskWindow>()) window->Hide();
  task->Jump();
}

}  // namespace tv
