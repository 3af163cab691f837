/*
 * Runs the task window: it takes the centres from the manager, picks one by kind and draws its
 * boxes, rows and texts. Show sets this up in order, since the selection needs the centres and the
 * drawing needs the selection. After that, redraws come from a tab tap, a task event or the clock
 * running out, and they all work on taskCenter. Tabs, boxes and rows are kept in lists and reused,
 * with the surplus hidden after each pass.
 */
#include "progression/UIRegularTaskWindow.h"

#include <algorithm>
#include <string>

#include "crew/CrewUi.h"
#include "engine/core/Delegate.h"
#include "framework/EventComponent.h"
#include "framework/LobbyEventArgs.h"
#include "framework/Log.h"
#include "framework/ModuleRef.h"
#include "framework/UtilString.h"
#include "framework/UtilTime.h"
#include "progression/RegularTaskManager.h"
#include "progression/TaskScreenUi.h"
#include "ui/UIEntryList.h"

namespace tv {
namespace {

// Claimable first, then the unfinished, the claimed last; by id within each.
bool ShowsBefore(const std::shared_ptr<RegularTask>& a, const std::shared_ptr<RegularTask>& b) {
  // The first key that differs decides: an unfinished task with id 2 comes before a claimed one
  // with id 1, and ids count only when both states match. The config rows are read without a
  // check, so tasks lacking one must be left out before sorting.
  if (a->IsGet() != b->IsGet()) return !a->IsGet();
  if (a->IsFinish() != b->IsFinish()) return a->IsFinish();
  return a->configRegularTask->taskId < b->configRegularTask->taskId;
}

}  // namespace

engine::FieldList UIRegularTaskWindow::Fields() {
  using W = UIRegularTaskWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("uIRegularTaskType", &W::uIRegularTaskType)
      .Field("uIRegularTaskPointItem", &W::uIRegularTaskPointItem)
      .Field("uIRegularTaskItem", &W::uIRegularTaskItem)
      .Field("taskTypeContent", &W::taskTypeContent)
      .Field("UIRegularTaskTopPanel", &W::UIRegularTaskTopPanel)
      .Field("UIRegualarTaskPanel", &W::UIRegualarTaskPanel)
      .Field("imgProgressBottom", &W::imgProgressBottom)
      .Field("imgProgress", &W::imgProgress)
      .Field("imgClaimAll", &W::imgClaimAll)
      .Field("txtCliamAll", &W::txtCliamAll)
      .Field("txtPoint", &W::txtPoint)
      .Field("txtRefreshTime", &W::txtRefreshTime)
      .Field("btnClaimAll", &W::btnClaimAll)
      .Field("btnClose", &W::btnClose);
}

void UIRegularTaskWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* button = btnClaimAll.Get())
    button->onClick.Add(engine::Bind<&UIRegularTaskWindow::OnClickAll>(this));
  if (engine::Button* button = btnClose.Get())
    button->onClick.Add(engine::Bind<&UIRegularTaskWindow::OnClickClose>(this));
}

void UIRegularTaskWindow::Show() {
  UIWindow::Show();
  // The bar's full width is measured on the first opening only and has to be known before
  // RefreshShow, which scales both the bar and the box positions by it.
  if (!m_bInit) {
    m_bInit = true;
    progressWidth = TaskScreenUi::WidthOf(imgProgressBottom);
  }
  // Must come before SetTaskCenter, which searches the map filled here.
  TakeCenters();
  // Only y is reset, which brings the list back to its top; x and z keep their values.
  if (engine::Transform* list = UIRegualarTaskPanel.Get()) {
    engine::Vector3 position = list->LocalPosition();
    position.y = 0;
    list->SetLocalPosition(position);
  }
  m_iTaskType = kDailyKind;
  SetTaskCenter();
  RefreshShow();
  RefreshTime();
  if (EventComponent* events = EventComponent::instance)
    events->Subscribe(RegularTaskEventArgs::EventId, engine::Bind<&UIRegularTaskWindow::HandleTaskInfo>(this),
                      true);
}

void UIRegularTaskWindow::Hide() {
  // The binding names the same method and object as the one in Show, so that it matches that
  // subscription.
  if (EventComponent* events = EventComponent::instance)
    events->Unsubscribe(RegularTaskEventArgs::EventId,
                        engine::Bind<&UIRegularTaskWindow::HandleTaskInfo>(this));
  UIWindow::Hide();
}

void UIRegularTaskWindow::TakeCenters() {
  const ModuleRef<RegularTaskManager> manager = ModuleRef<RegularTaskManager>::Fetch();
  // The map holds shared pointers, so the centres taken here stay alive for the window even if the
  // manager drops them.
  if (manager)
    taskCenters = manager->dicTaskCenters;
  else
    taskCenters.clear();
  size_t shown = 0;
  for (const auto& [kind, center] : taskCenters) {
    UIRegularTaskType* tab =
        TaskScreenUi::TakeEntry(taskTypes, shown, uIRegularTaskType, taskTypeContent.Get(),
                                "UIRegularTaskWindow", "uIRegularTaskType");
    // No tab for one centre ends the loop; HideFrom then works from the tabs set up so far.
    if (!tab) break;
    tab->Init(this, center);
    ++shown;
  }
  UIEntryList::HideFrom(taskTypes, shown);
}

void UIRegularTaskWindow::SetTaskCenter() {
  const auto found = taskCenters.find(m_iTaskType);
  // A kind without a centre leaves taskCenter null, and the drawing methods treat that as no
  // boxes, no rows and 0 points.
  taskCenter = found == taskCenters.end() ? nullptr : found->second;
  if (!taskCenter) {
    Log::Error("[日常任务] 没有类型{0}的任务，列表为空", m_iTaskType);
    return;
  }
  // Done before any drawing, so points and tasks from a period that has ended are not shown.
  if (!taskCenter->IsDataValid()) taskCenter->ClearData();
}

void UIRegularTaskWindow::OnSelectType(int32_t kind) {
  m_iTaskType = kind;
  SetTaskCenter();
  RefreshShow();
}

void UIRegularTaskWindow::RefreshShow() {
  RefreshTop();
  RefreshTask();
  RefreshButton();
}

void UIRegularTaskWindow::RefreshTop() {
  size_t shown = 0;
  if (taskCenter) {
    for (const auto& row : taskCenter->configRegularPointTasks) {
      if (!row) continue;
      UIRegularTaskPointItem* box =
          TaskScreenUi::TakeEntry(pointItems, shown, uIRegularTaskPointItem, UIRegularTaskTopPanel.Get(),
                                  "UIRegularTaskWindow", "uIRegularTaskPointItem");
      if (!box) break;
      // Named before shown is raised, so the numbering starts at 0.
      box->GetObject().SetName("UIRegularTaskPointItem" + std::to_string(shown));
      ++shown;
      box->RefreshShow(this, row);
      engine::Vector3 position = box->GetTransform().LocalPosition();
      // A box sits where the bar's end will be when its points are reached: with a bar 500 wide, a
      // box for 60 points goes to x = 300.
      position.x = progressWidth * static_cast<float>(row->point) / kFullPoints;
      box->GetTransform().SetLocalPosition(position);
    }
  }
  UIEntryList::HideFrom(pointItems, shown);
  const int32_t total = taskCenter ? taskCenter->point : 0;
  // The ratio is held between 0 and 1, so 130 points fill the bar without running past it, while
  // the text still says 130.
  TaskScreenUi::SetWidth(imgProgress,
                         progressWidth * std::clamp(static_cast<float>(total) / kFullPoints, 0.0f, 1.0f));
  CrewUi::SetText(txtPoint, std::to_string(total));
}

void UIRegularTaskWindow::RefreshTask() {
  std::vector<std::shared_ptr<RegularTask>> tasks;
  // Tasks without a config row are dropped here, because ShowsBefore reads the row's id unchecked.
  if (taskCenter)
    for (const auto& [id, task] : taskCenter->tasks)
      if (task && task->configRegularTask) tasks.push_back(task);
  std::sort(tasks.begin(), tasks.end(), ShowsBefore);
  size_t shown = 0;
  for (const auto& task : tasks) {
    UIRegularTaskItem* row =
        TaskScreenUi::TakeEntry(taskItems, shown, uIRegularTaskItem, UIRegualarTaskPanel.Get(),
                                "UIRegularTaskWindow", "uIRegularTaskItem");
    if (!row) break;
    ++shown;
    row->RefreshItem(task);
  }
  UIEntryList::HideFrom(taskItems, shown);
}

void UIRegularTaskWindow::RefreshButton() {
  const ModuleRef<RegularTaskManager> manager = ModuleRef<RegularTaskManager>::Fetch();
  if (manager && manager->HaveClaimableReward(false))
    TaskScreenUi::SetGridButtonLook(imgClaimAll, txtCliamAll, CrewUi::kEnabledButton, CrewUi::kEnabledText);
  else
    TaskScreenUi::SetGridButtonLook(imgClaimAll, txtCliamAll, CrewUi::kDisabledButton, CrewUi::kDisabledText);
}

void UIRegularTaskWindow::RefreshTime() {
  if (!taskCenter) {
    CrewUi::SetText(txtRefreshTime, "");
    return;
  }
  // Widened to 64 bits before the subtraction. A refresh time of 1000 at server time 940 leaves
  // 60; at 1000 or later the result is 0 or negative and the centre is cleared below.
  const int64_t remaining =
      static_cast<int64_t>(taskCenter->GetRefreshTime()) - UtilTime::GetServerTime(GetRuntime());
  CrewUi::SetText(txtRefreshTime, UtilString::ConvertSeconds2(remaining, 2));
  if (remaining > 0) return;
  taskCenter->ClearData();
  // Clearing changes the centre's data only, so the boxes, rows and button have to be drawn again.
  RefreshShow();
}

void UIRegularTaskWindow::OnClickAll() {
  if (taskCenter) taskCenter->ClaimAll(false);
}

void UIRegularTaskWindow::HandleTaskInfo(const std::any& /*sender*/,
                                         const std::shared_ptr<GameEventArgs>& e) {
  // The cast gives null for a null event or one of another type, and both then take the else
  // branch.
  const auto* args = dynamic_cast<const RegularTaskEventArgs*>(e.get());
  // Both branches draw the same two parts and differ only in order: state 2 draws the rows first,
  // anything else the point bar.
  if (args && args->state == 2) {
    RefreshTask();
    RefreshTop();
  } else {
    RefreshTop();
    RefreshTask();
  }
  // Comes after either branch, since a change in the tasks can also change whether anything is
  // left to claim.
  RefreshButton();
}

}  // namespace tv
