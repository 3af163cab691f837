/*
 * Opens the window, draws it and answers its taps. ShowWindow fetches the module, makes the tabs
 * and milestones if they are not made yet, picks a day and then runs the refreshes; a change of
 * day redraws only the tabs, the tasks and the final reward. The refreshes share m_selectDay and
 * the module. Without the module the score reads 0, and without the module or a selected day the
 * task list is empty and the final reward carries no marks. Pops queued on the way wait in one
 * list until OnShowFinished.
 */
#include "progression/UISevenTaskWindow.h"

#include <algorithm>
#include <string>

#include "crew/CrewUi.h"
#include "data/ConfigTables.h"
#include "data/DataCenterUser.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/tween/TransformTween.h"
#include "engine/ui/Layout.h"
#include "progression/SevenDayScreens.h"
#include "ui/RectTransformExtension.h"

namespace tv {

engine::FieldList UISevenTaskWindow::Fields() {
  using W = UISevenTaskWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("panelScore", &W::panelScore)
      .Field("imgScoreProgressBg", &W::imgScoreProgressBg)
      .Field("imgScoreProgress", &W::imgScoreProgress)
      .Field("txtScore", &W::txtScore)
      .Field("imgSelectDay", &W::imgSelectDay)
      .Field("panelDays", &W::panelDays)
      .Field("Content", &W::Content)
      .Field("finalReward", &W::finalReward)
      .Field("imgFinalMask", &W::imgFinalMask)
      .Field("imgFinalRed", &W::imgFinalRed)
      .Field("aniRole", &W::aniRole)
      .Field("finalOneScale", &W::finalOneScale)
      .Field("taskScrollView", &W::taskScrollView)
      .Field("prefUIServerTaskDay", &W::prefUIServerTaskDay)
      .Field("prefUIServerTaskItem", &W::prefUIServerTaskItem)
      .Field("prefUISevenTaskScoreItem", &W::prefUISevenTaskScoreItem)
      .Field("btnFinalGet", &W::btnFinalGet)
      .Field("btnClose", &W::btnClose);
}

void UISevenTaskWindow::Awake() {
  UIWindow::Awake();
  // Handlers are added here and not in ShowWindow, where each opening would add them again and one
  // tap would run them several times.
  if (btnFinalGet) btnFinalGet->onClick.Add(engine::Bind<&UISevenTaskWindow::OnClickFinalGet>(this));
  if (btnClose) btnClose->onClick.Add(engine::Bind<&UISevenTaskWindow::OnClickClose>(this));
}

// The order matters: ChooseDay reads the module and picks from the tabs, so both must be there
// first, and the refreshes read the day it picked.
void UISevenTaskWindow::ShowWindow() {
  Show();
  m_manager = ModuleRef<SevenTaskManager>::Fetch();
  const DataCenterUser* user = records::User();
  m_lifeDay = user ? user->GetLifeDay() : 0;
  SevenDayScreens::PlayAppearThenIdle(aniRole, "body_appear", "body_idle");
  if (!m_made) MakeTabsAndMilestones();
  m_selectDay = engine::Ref<UISevenTaskDay>(ChooseDay());
  // Lays the tabs out at once, because the marker below copies the selected tab's position and
  // would otherwise copy one from before the layout.
  if (engine::RectTransform* days = panelDays.Get()) engine::Layout::RebuildNow(*days);
  if (engine::Transform* marker = imgSelectDay.Get(); marker && m_selectDay)
    marker->SetLocalPosition(m_selectDay->GetTransform().LocalPosition());
  RefreshScoreShow();
  RefreshDayList();
  RefreshTaskShow();
}

void UISevenTaskWindow::OnShowFinished() {
  UIWindow::OnShowFinished();
  SevenDayScreens::RunOnce(m_onShowFinishedAction);
}

// Used for both the fill and the milestone offsets, so the two share one scale. The width gives up
// 10 units: a background 510 wide makes a ratio of 0.5 into 250.
float UISevenTaskWindow::BarWidth(float ratio) const {
  const float width = imgScoreProgressBg ? imgScoreProgressBg->GetRect().width : 0;
  return (width - 10) * ratio;
}

void UISevenTaskWindow::MakeTabsAndMilestones() {
  const ConfigTables* tables = ConfigTables::Current();
  if (!tables) return;
  // Set only once the tables are there, so an opening without them leaves the window unmade and
  // the next opening tries again.
  m_made = true;
  engine::Object& days = panelDays ? panelDays->GetObject() : GetObject();
  size_t index = 0;
  for (const auto& row : tables->sevenTaskFinalList.values())
    if (UISevenTaskDay* tab = CrewUi::Pooled(m_dayList, index++, prefUIServerTaskDay, days))
      tab->Init(this, row);
  const auto& scores = tables->sevenTaskScoreList.values();
  // The last row's score stands for the full bar, so the rows must be in rising order.
  // RefreshScoreShow takes the same value, which keeps the fill in line with the milestones.
  const int32_t last = scores.empty() ? 0 : scores.back()->score;
  const engine::Vector3 bar = imgScoreProgressBg ? imgScoreProgressBg->LocalPosition() : engine::Vector3{};
  engine::Object& panel = panelScore ? panelScore->GetObject() : GetObject();
  index = 0;
  for (const auto& row : scores) {
    UISevenTaskScoreItem* milestone = CrewUi::Pooled(m_scoreList, index++, prefUISevenTaskScoreItem, panel);
    if (!milestone) continue;
    milestone->Init(this, row);
    // Subtracting 0.5 measures from the middle of the bar, which is where bar.x is taken to be.
    // With a background 510 wide, a ratio of 0.25 gives -0.25 and places the milestone 125 left of
    // bar.x; a ratio of 1 places it 250 to the right.
    const float x = bar.x + BarWidth(SevenDayScreens::BarRatio(row->score, last) - 0.5f);
    milestone->GetTransform().SetLocalPosition({x, bar.y + 12, 0});
  }
}

UISevenTaskDay* UISevenTaskWindow::ChooseDay() const {
  const SevenTaskManager* manager = m_manager.Get();
  std::vector<UISevenTaskDay*> tabs;
  for (const auto& tab : m_dayList)
    if (tab) tabs.push_back(tab.Get());
  // Ranks compare as tuples, highest first. With days 1 to 3 open and claimable tasks on days 1
  // and 2, day 2 wins; with no claimable task, day 3 does. A locked day comes after every open
  // one, even if it has a claimable task.
  const auto rank = [manager](const UISevenTaskDay* tab) {
    const bool red = manager && manager->DayHaveRed(tab->Day());
    return std::make_tuple(tab->IsUnlocked(), red, tab->Day());
  };
  std::stable_sort(tabs.begin(), tabs.end(),
                   [&rank](const UISevenTaskDay* a, const UISevenTaskDay* b) { return rank(a) > rank(b); });
  return tabs.empty() ? nullptr : tabs.front();
}

void UISevenTaskWindow::SelectDay(UISevenTaskDay& tab) {
  if (m_selectDay.Get() == &tab) return;
  // Must come before the refreshes, which read the selected day from here.
  m_selectDay = engine::Ref<UISevenTaskDay>(&tab);
  RefreshDayList();
  RefreshTaskShow();
  if (engine::Transform* marker = imgSelectDay.Get())
    engine::TransformTween::LocalMove(*marker, tab.GetTransform().LocalPosition(), kMoveTime);
}

void UISevenTaskWindow::RefreshDayList() {
  for (const auto& tab : m_dayList)
    if (tab) tab->RefreshShow();
}

void UISevenTaskWindow::RefreshScoreShow() {
  const SevenTaskManager* manager = Manager();
  const ConfigTables* tables = ConfigTables::Current();
  const int32_t score = manager ? manager->m_score : 0;
  const int32_t last = tables && !tables->sevenTaskScoreList.values().empty()
                           ? tables->sevenTaskScoreList.values().back()->score
                           : 0;
  if (engine::Image* fill = imgScoreProgress.Get())
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&fill->GetTransform()))
      RectTransformExtension::SetSizeWidth(*rect, BarWidth(SevenDayScreens::BarRatio(score, last)));
  CrewUi::SetText(txtScore, std::to_string(score));
  for (const auto& milestone : m_scoreList)
    if (milestone) milestone->RefreshShow();
}

// The pointer is borrowed from the tab's m_config; use it within the call and do not store it.
const ConfigSevenTaskFinal* UISevenTaskWindow::SelectedFinal() const {
  const UISevenTaskDay* tab = m_selectDay.Get();
  return tab ? tab->m_config.get() : nullptr;
}

void UISevenTaskWindow::RefreshTaskShow() {
  RefreshFinalShow();
  SevenTaskManager* manager = Manager();
  SevenTaskManager::TaskList tasks;
  if (manager && m_selectDay) tasks = manager->GetTaskList(m_selectDay->Day());
  // Sorts by claimed, then unfinished, then showOrder, with false before true: claimable tasks
  // lead, unfinished ones follow and claimed ones end the list. A claimed task of order 1, an
  // unfinished one of order 2 and a claimable one of order 3 come out as 3, 2, 1. Equal keys keep
  // the module's order.
  std::stable_sort(tasks.begin(), tasks.end(), [](const auto& a, const auto& b) {
    const auto key = [](const SevenTask& task) {
      return std::make_tuple(task.m_geted, !task.IsFinish(), task.m_config ? task.m_config->showOrder : 0);
    };
    return key(*a) < key(*b);
  });
  engine::Object& parent = Content ? Content->GetObject() : GetObject();
  size_t shown = 0;
  for (const auto& task : tasks)
    if (UISevenTaskItem* row = CrewUi::Pooled(m_taskList, shown++, prefUIServerTaskItem, parent))
      row->Init(this, task);
  // Rows left from a longer list must go: after a day of five tasks, a day of three reuses the
  // first three rows and hides the rest.
  CrewUi::HideFrom(m_taskList, shown);
  if (engine::Transform* content = Content.Get())
    engine::TransformTween::LocalMove(*content, {0, 0, 0}, kMoveTime);
}

void UISevenTaskWindow::RefreshFinalShow() {
  // Both marks are cleared first, so the early return below cannot leave those of the day shown
  // before.
  CrewUi::SetActive(imgFinalMask, false);
  CrewUi::SetActive(imgFinalRed, false);
  const ConfigSevenTaskFinal* row = SelectedFinal();
  const SevenTaskManager* manager = Manager();
  if (!row || !manager) return;
  SevenDayScreens::ShowFirstReward(finalReward, row->reward);
  if (manager->m_getFinalSet.count(row->day)) {
    CrewUi::SetActive(imgFinalMask, true);
    return;
  }
  CrewUi::SetActive(imgFinalRed, manager->CanGetFinal(row->day));
  // The pop runs later, so it holds its own Ref to the effect and looks it up again when it plays.
  const engine::Ref<UIEffect_OnceScale> pop = finalOneScale;
  AddPop([pop] {
    if (UIEffect_OnceScale* effect = pop.Get()) effect->Play();
  });
}

void UISevenTaskWindow::OnClickFinalGet() {
  const ConfigSevenTaskFinal* row = SelectedFinal();
  SevenTaskManager* manager = Manager();
  // A reward already claimed ignores the tap without a word; one not yet earned answers with a
  // toast.
  if (!row || !manager || manager->m_getFinalSet.count(row->day)) return;
  if (!manager->CanGetFinal(row->day)) return SevenDayScreens::Toast(kFinalNotReady);
  manager->GetFinalReward(*row);
  RefreshFinalShow();
}

}  // namespace tv
