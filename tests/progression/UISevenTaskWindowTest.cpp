// The seven-day task window on its shipped templates: the day chosen at each opening, locked and open
// tabs, the task order and claims, the score bar and its milestones, the final reward, the go button, and
// bars over a target or last milestone score of 0.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "progression/SevenTaskManager.h"
#include "progression/SevenTaskSave.h"
#include "progression/UISevenTaskWindow.h"
#include "support/TemplateReferenceSupport.h"
#include "tests/progression/SevenDayScreensFixture.h"
#include "ui/UIItemDetailsWindow.h"

namespace progression_test {
namespace {

using tv::UISevenTaskWindow;

// Tests set progress, claims and score directly on the manager and then open the window, which
// picks its day and draws from that state. Changes to the tables need another Load, and changes
// made while the window is open need a claim, a refresh call or a new opening.
class UISevenTaskWindowTest : public SevenDayScreensTest {
 protected:
  // Day 1: tasks 7001 (order 2), 7002 (order 1), 7004 (order 3); day 2: 7011; day 3: 7021 (target 2); day
  // 5: 7051. Final rows for days 1, 2, 3 and 5; milestones at 1, 3 and 5. Account day 3.
  UISevenTaskWindowTest() {
    // The second number of a condition is the target, so one step finishes each of these tasks
    // except 7021, which needs two.
    world.Fill(tables.sevenTaskList,
               testing_support::Table({"taskId\tunlockDay\tnote\tshowOrder\tcondition\treward",
                                       "7001\t1\t登录一\t2\t40,1\t1,10", "7002\t1\t登录二\t1\t40,1\t10,1",
                                       "7004\t1\t登录四\t3\t40,1\t1,40", "7011\t2\t登录\t1\t40,1\t1,11",
                                       "7021\t3\t登录\t1\t40,2\t1,21", "7051\t5\t登录\t1\t40,1\t1,51"}));
    // A day's tab depends on its row here. Day 4 has none, so there are four tabs and the fourth
    // is day 5.
    world.Fill(tables.sevenTaskFinalList,
               testing_support::Table({"day\treward", "1\t1,100", "2\t1,200", "3\t1,300", "5\t1,500"}));
    Scores({"1\t1\t1,50", "2\t3\t10,1", "3\t5\t1,500"});
    // The day of registration counts as day 1, so two days ago makes today day 3.
    user().SetRegDate(data.Now() - 2 * 86400);
    Load();
    world.log().Clear();
  }
  // The header is added here, so a test passes only the rows. Their order matters, as the last one
  // sets the length of the score bar.
  void Scores(std::initializer_list<std::string> rows) {
    std::string text = "itemId\tscore\treward\n";
    for (const std::string& row : rows) text += row + "\n";
    world.Fill(tables.sevenTaskScoreList, text);
  }
  // The manager builds its tasks from the tables, so this runs after they are filled, and again in
  // a test that refills them.
  void Load() {
    tv::SevenTaskSave::self.Load();
    manager().Init();
  }
  tv::SevenTaskManager& manager() { return *tv::FrameworkEntry::GetModule<tv::SevenTaskManager>(); }
  // An id that isn't in the table throws here instead of adding an empty task.
  tv::SevenTask& task(int32_t id) { return *manager().m_dicTask.at(id); }
  // Opening a hidden window again gives the same object, so tests keep using a reference from an
  // earlier call.
  UISevenTaskWindow& Open() {
    auto* window = tv::UI::instance->GetWindow<UISevenTaskWindow>();
    EXPECT_NE(window, nullptr);
    window->ShowWindow();
    world.Frames(10);
    return *window;
  }
  void Close(UISevenTaskWindow& window) {
    window.Hide();
    world.Frames(10);
  }
  // Tabs are found by day because position and day differ once a day is missing. A missing day is
  // recorded as a failure, and the first tab is returned since a reference has to come back.
  tv::UISevenTaskDay& Tab(UISevenTaskWindow& window, int32_t day) {
    for (const auto& tab : window.m_dayList)
      if (tab && tab->Day() == day) return *tab.Get();
    ADD_FAILURE() << "no tab for day " << day;
    return *window.m_dayList.front().Get();
  }
  // The shown rows' task ids, in order.
  static std::vector<int32_t> Rows(UISevenTaskWindow& window) {
    std::vector<int32_t> ids;
    // Inactive rows stay in m_taskList for reuse, so they have to be skipped to get what the
    // player sees.
    for (const auto& row : window.m_taskList)
      if (row && row->GetObject().IsActiveSelf()) ids.push_back(row->m_sevenTask->m_config->taskId);
    return ids;
  }
  static float Width(const engine::Ref<engine::Image>& image) {
    return dynamic_cast<engine::RectTransform&>(image->GetTransform()).SizeDelta().x;
  }
  // Which of claimed, claim and go the row shows.
  static std::string Buttons(const tv::UISevenTaskItem& row) {
    return std::string(Shown(row.panelGeted) ? "geted" : "") + (Shown(row.btnGet) ? "get" : "") +
           (Shown(row.btnGo) ? "go" : "");
  }
};

TEST_F(UISevenTaskWindowTest, TheShippedTemplatesLoadAndBindEveryFieldTheirClassesDeclare) {
  testing_support::ExpectWindowTemplateBindsItsClasses(
      runtime(), world.log(), "UISevenTaskWindow",
      {"UISevenTaskWindow", "UISevenTaskDay", "UISevenTaskItem", "UISevenTaskScoreItem",
       "UIRewardItem_Simple"});
  world.log().Clear();
  Open();
  world.Frames(30);
  for (const auto& entry : world.log().Entries())
    EXPECT_LT(entry.level, engine::LogLevel::Warning) << entry.text;
}

TEST_F(UISevenTaskWindowTest, EachOpeningSelectsAnOpenDayWithSomethingToClaimElseTheLatestOpenDay) {
  struct Case {
    const char* name;
    std::vector<int32_t> finished;
    int32_t selected;
  };
  // Among open days with a claimable task the latest wins, so days 1 and 2 give day 2. Day 5 is
  // finished but still locked on day 3, so the choice falls back to the latest open day.
  for (const Case& c :
       {Case{"nothing to claim", {}, 3}, Case{"a claimable task on day 1", {7001}, 1},
        Case{"claimable on days 1 and 2", {7001, 7011}, 2}, Case{"day 5 is not open yet", {7051}, 3}}) {
    SCOPED_TRACE(c.name);
    // The manager lives through all the cases, so progress left by the one before has to be
    // cleared first.
    for (auto& [id, t] : manager().m_dicTask) t->m_progress = 0;
    for (const int32_t id : c.finished) task(id).m_progress = 1;
    UISevenTaskWindow& window = Open();
    EXPECT_EQ(window.SelectedDay(), c.selected);
    // The marker must stand at the same x as the chosen tab, so a new selection has to move it.
    EXPECT_EQ(window.imgSelectDay->LocalPosition().x, window.m_selectDay->GetTransform().LocalPosition().x);
    Close(window);
  }
}

TEST_F(UISevenTaskWindowTest, AnAccountMadeAt23_59IsOnItsSecondDayAt00_01) {
  At(data_test::kDay + 86400 - 60);
  // The account is registered at 23:59, so its first day lasts one more minute.
  user().SetRegDate(data.Now());
  UISevenTaskWindow& window = Open();
  EXPECT_EQ(window.SelectedDay(), 1);
  EXPECT_TRUE(Shown(Tab(window, 2).imgLock));
  Close(window);
  // 120 s later the date has changed, and this alone makes it day 2.
  At(data_test::kDay + 86400 + 60);
  // The day is chosen at opening, so the window has to be closed and opened again to move on.
  Open();
  EXPECT_EQ(window.SelectedDay(), 2);
  EXPECT_FALSE(Shown(Tab(window, 2).imgLock));
  EXPECT_TRUE(Shown(Tab(window, 3).imgLock));
}

TEST_F(UISevenTaskWindowTest, ALockedTabToastsAndAnOpenOneIsSelected) {
  UISevenTaskWindow& window = Open();
  // Four final rows give four tabs, for days 1, 2, 3 and 5.
  ASSERT_EQ(window.m_dayList.size(), 4u);
  tv::UISevenTaskDay& day5 = Tab(window, 5);
  EXPECT_TRUE(Shown(day5.imgLock));
  EXPECT_EQ(TextOf(day5.txtTitle), "第五天");
  // The three colours tell the states apart: day 5 is locked, day 3 is selected, and day 1 is open
  // but not selected.
  EXPECT_EQ(day5.txtTitle->GetColor(), tv::UISevenTaskDay::unactivateColor);
  EXPECT_EQ(Tab(window, 3).txtTitle->GetColor(), tv::UISevenTaskDay::selectColor);
  EXPECT_EQ(Tab(window, 1).txtTitle->GetColor(), tv::UISevenTaskDay::activateColor);
  // Tapping a locked day only shows the toast; the selection stays on day 3.
  day5.OnClickItem();
  world.Frames(2);
  EXPECT_EQ(testing_support::ShownToasts(), std::vector<std::string>{"尚未解锁，敬请期待"});
  EXPECT_EQ(window.SelectedDay(), 3);
  tv::UISevenTaskDay& day2 = Tab(window, 2);
  day2.OnClickItem();
  EXPECT_EQ(window.SelectedDay(), 2);
  EXPECT_EQ(Rows(window), std::vector<int32_t>{7011});
  EXPECT_EQ(day2.txtTitle->GetColor(), tv::UISevenTaskDay::selectColor);
  // The marker is read after a few frames, not straight after the tap.
  world.Frames(5);
  EXPECT_EQ(window.imgSelectDay->LocalPosition().x, day2.GetTransform().LocalPosition().x)
      << "the marker moved";
}

TEST_F(UISevenTaskWindowTest, ClaimedTasksGoLastAndFinishedOnesFirstAndAClaimRedrawsTheScreen) {
  task(7001).m_progress = 1;
  task(7002).m_progress = 1;
  task(7002).m_geted = true;
  // The score is kept apart from the claim flags, so setting 7002 as claimed by hand doesn't raise
  // it. Starting at 1 makes the claim below bring it to 2.
  manager().m_score = 1;
  UISevenTaskWindow& window = Open();
  ASSERT_EQ(window.SelectedDay(), 1);
  // State comes before showOrder: 7002 has the lowest order of the three but goes last because it
  // is claimed, and the finished 7001 leads the unfinished 7004.
  EXPECT_EQ(Rows(window), (std::vector<int32_t>{7001, 7004, 7002}));
  EXPECT_EQ(Buttons(*window.m_taskList[0]), "get");
  EXPECT_EQ(Buttons(*window.m_taskList[1]), "go");
  EXPECT_EQ(Buttons(*window.m_taskList[2]), "geted");
  EXPECT_EQ(TextOf(window.m_taskList[0]->txtProgress), "1/1");
  EXPECT_EQ(TextOf(window.m_taskList[0]->txtNote), "登录一");
  // The claim redraws the score, rows and tab within the click itself, so they are checked before
  // any frame runs.
  window.m_taskList[0]->btnGet->onClick.Invoke();
  EXPECT_TRUE(task(7001).m_geted);
  EXPECT_EQ(manager().m_score, 2);
  EXPECT_EQ(TextOf(window.txtScore), "2");
  // 7001 has joined the claimed rows, and within that group showOrder decides: 7002 with 1 stands
  // before 7001 with 2.
  EXPECT_EQ(Rows(window), (std::vector<int32_t>{7004, 7002, 7001}));
  EXPECT_FALSE(Shown(Tab(window, 1).imgRed));
  world.Frames(2);
  EXPECT_TRUE(Visible<tv::UIEarnRewardsWindow>());
}

TEST_F(UISevenTaskWindowTest, BarsAreFullOverAZeroTargetOrLastScoreAndNeverNaN) {
  struct Case {
    const char* name;
    std::initializer_list<std::string> scores;
    int32_t score;
    float fill;  // of the bar's 790
  };
  // The fill is the score over the last row's score, times 790: 5 of 10 gives 395, and 12 of 10
  // stops at 790. A last score of 0 or below can't divide the bar, so it shows full.
  for (const Case& c : {Case{"half way", {"1\t2\t1,1", "2\t10\t1,1"}, 5, 395},
                        Case{"above the last milestone", {"1\t2\t1,1", "2\t10\t1,1"}, 12, 790},
                        Case{"a last milestone of 0", {"1\t0\t1,1"}, 0, 790},
                        Case{"a last milestone below 0", {"1\t5\t1,1", "2\t-4\t1,1"}, 3, 790}}) {
    SCOPED_TRACE(c.name);
    Scores(c.scores);
    manager().m_score = c.score;
    // Milestones are made on the first opening: each case opens a fresh window.
    tv::UI::instance->RemoveWindow<UISevenTaskWindow>();
    world.Frames(1);
    UISevenTaskWindow& window = Open();
    EXPECT_FLOAT_EQ(Width(window.imgScoreProgress), c.fill);
    // A milestone's place also depends on the last score, so a last score of 0 must not turn its x
    // into NaN.
    for (const auto& milestone : window.m_scoreList)
      EXPECT_FALSE(std::isnan(milestone->GetTransform().LocalPosition().x));
    Close(window);
  }
  // A task whose target is 0 shows a full bar.
  world.Fill(tables.sevenTaskList,
             testing_support::Table(
                 {"taskId\tunlockDay\tnote\tshowOrder\tcondition\treward", "7001\t1\t零\t1\t40,0\t1,10"}));
  // Only day 1 has a final row now, so the window opens on day 1 although the account is on its
  // third day.
  world.Fill(tables.sevenTaskFinalList, testing_support::Table({"day\treward", "1\t1,100"}));
  Load();
  tv::UI::instance->RemoveWindow<UISevenTaskWindow>();
  world.Frames(1);
  UISevenTaskWindow& window = Open();
  ASSERT_EQ(Rows(window), std::vector<int32_t>{7001});
  const tv::UISevenTaskItem& row = *window.m_taskList[0];
  // A task with a target of 0 fills its bar to the width of the background, while its text still
  // reads 0/0.
  EXPECT_FLOAT_EQ(Width(row.imgProgress), Width(row.imgProgressBg));
  EXPECT_EQ(TextOf(row.txtProgress), "0/0");
}

TEST_F(UISevenTaskWindowTest, MilestonesLightWhenReachedClaimThenAndPreviewOtherwise) {
  // A score of 3 reaches the milestones at 1 and 3 and leaves the one at 5 out of reach.
  manager().m_score = 3;
  UISevenTaskWindow& window = Open();
  ASSERT_EQ(window.m_scoreList.size(), 3u);
  // Each state gives its own text: lights1 for a reached milestone, 2 for one not yet reached, and
  // 2mask for a claimed one. Both lights must be on to count.
  const auto lit = [](const tv::UISevenTaskScoreItem& m) {
    return std::string(Shown(m.aniLightBack) && Shown(m.aniLightFore) ? "lights" : "") +
           (Shown(m.imgTriangle1) ? "1" : "") + (Shown(m.imgTriangle2) ? "2" : "") +
           (Shown(m.imgMask) ? "mask" : "");
  };
  EXPECT_EQ(lit(*window.m_scoreList[0]), "lights1");
  EXPECT_EQ(lit(*window.m_scoreList[1]), "lights1");
  EXPECT_EQ(lit(*window.m_scoreList[2]), "2");
  EXPECT_EQ(TextOf(window.m_scoreList[2]->txtScore), "5");
  // The last milestone sits at the bar's right end: X + 790 × (1 − 0.5).
  EXPECT_FLOAT_EQ(window.m_scoreList[2]->GetTransform().LocalPosition().x,
                  window.imgScoreProgressBg->LocalPosition().x + 395);
  window.m_scoreList[0]->OnClickGet();
  EXPECT_EQ(manager().m_getScoreSet, (std::set<int32_t>{1}));
  EXPECT_EQ(lit(*window.m_scoreList[0]), "2mask");
  // The rewards window needs time to open before it can be closed, and it has to be gone before
  // the next milestone is tapped.
  world.Frames(30);
  CloseEarnedRewards();
  window.m_scoreList[2]->OnClickGet();
  world.Frames(5);
  EXPECT_EQ(manager().m_getScoreSet, (std::set<int32_t>{1})) << "not reached: a preview";
  auto* details = tv::UI::instance->FindWindow<tv::UIItemDetailsWindow>();
  ASSERT_TRUE(details && details->IsVisible());
  // Prop 1 is the reward of the milestone at 5, the one that was tapped.
  EXPECT_EQ(details->GetPropId(), 1);
  // Tabs and milestones are made once.
  const engine::Ref<tv::UISevenTaskScoreItem> first = window.m_scoreList[0];
  // Opening again must reuse the tabs and milestones. The counts stay at 3 and 4, and the first
  // milestone is still the same object.
  Close(window);
  Open();
  EXPECT_EQ(window.m_scoreList.size(), 3u);
  EXPECT_EQ(window.m_dayList.size(), 4u);
  EXPECT_EQ(window.m_scoreList[0].Get(), first.Get());
}

TEST_F(UISevenTaskWindowTest, TheFinalRewardWaitsForEveryTaskOfTheDay) {
  // One of the day's three tasks is finished and none is claimed, so the final reward is still
  // closed and a tap only brings the toast.
  task(7001).m_progress = 1;
  UISevenTaskWindow& window = Open();
  ASSERT_EQ(window.SelectedDay(), 1);
  EXPECT_FALSE(Shown(window.imgFinalRed));
  window.OnClickFinalGet();
  world.Frames(2);
  EXPECT_EQ(testing_support::ShownToasts(), std::vector<std::string>{"完成当日所有任务后可领取"});
  // 7002 and 7004 keep a progress of 0 here, so the final reward goes by the claim flags and not
  // by progress.
  for (const int32_t id : {7001, 7002, 7004}) task(id).m_geted = true;
  // Setting the flags by hand tells the window nothing, so the final reward has to be redrawn
  // before its red dot is read.
  window.RefreshFinalShow();
  EXPECT_TRUE(Shown(window.imgFinalRed));
  window.OnClickFinalGet();
  // The set holds the days whose final reward was taken. Once day 1 is in it, the mask covers the
  // reward and the red dot goes out.
  EXPECT_EQ(manager().m_getFinalSet, (std::set<int32_t>{1}));
  EXPECT_TRUE(Shown(window.imgFinalMask));
  EXPECT_FALSE(Shown(window.imgFinalRed));
}

TEST_F(UISevenTaskWindowTest, TheGoButtonOfATaskWithoutAJumpOnlyClosesTheWindow) {
  UISevenTaskWindow& window = Open();
  ASSERT_FALSE(window.m_taskList.empty());
  // The table has no jump column, so the task has nowhere to go. This makes sure the press below
  // tests that case.
  ASSERT_FALSE(window.m_taskList[0]->m_sevenTask->HaveJump());
  window.m_taskList[0]->btnGo->onClick.Invoke();
  world.Frames(10);
  EXPECT_FALSE(window.IsVisible());
  // The go button closes the window without claiming, so the score stays at 0.
  EXPECT_EQ(manager().m_score, 0);
}

}  // namespace
}  // namespace progression_test
