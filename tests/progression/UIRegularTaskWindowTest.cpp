// The daily and weekly task window on its shipped templates: the rows' order, bars and buttons, the point
// bar and its boxes, the kind tabs and claim-all, the row taps, and the centres read anew at every opening.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "data/DataCenterProp.h"
#include "data/UtilSpritePath.h"
#include "framework/Util.h"
#include "progression/UIRegularTaskWindow.h"
#include "support/ToastSupport.h"
#include "tests/progression/TaskScreensFixture.h"
#include "ui/UIItemDetailsWindow.h"

namespace progression_test {
namespace {

using Strings = std::vector<std::string>;
using tv::UIRegularTaskItem;
using tv::UIRegularTaskPointItem;
using tv::UIRegularTaskWindow;

// The tests seed centres and tasks through the fixture's helpers, open the window, then read its
// widgets. The order matters: the window reads the centres when it opens, so state set afterwards
// reaches the screen only through a delivered event or another call to OnSelectType.
class UIRegularTaskWindowTest : public TaskScreensTest {
 protected:
  // A function that returns a value can't use ASSERT, so a null window is only recorded here, and
  // the return below would still dereference it.
  UIRegularTaskWindow& Open() {
    auto* window = tv::UI::instance->ShowWindow<UIRegularTaskWindow>();
    EXPECT_NE(window, nullptr);
    world.Frames(5);  // the opening animation
    return *window;
  }
  std::vector<UIRegularTaskItem*> Rows(UIRegularTaskWindow& window) { return ShownOf(window.taskItems); }
  // Like the rows, the boxes are filtered to the shown ones, so an index counts visible boxes, not
  // entries of pointItems.
  std::vector<UIRegularTaskPointItem*> Boxes(UIRegularTaskWindow& window) {
    return ShownOf(window.pointItems);
  }
  // The ids come in on-screen order with hidden rows left out, so one comparison checks both which
  // tasks show and how they are sorted.
  static Strings RowIds(UIRegularTaskWindow& window) {
    Strings ids;
    for (UIRegularTaskItem* row : ShownOf(window.taskItems))
      ids.push_back(std::to_string(row->configRegular->taskId));
    return ids;
  }
  static Strings Tabs(UIRegularTaskWindow& window) {
    Strings names;
    for (tv::UIRegularTaskType* tab : ShownOf(window.taskTypes)) names.push_back(TextOf(tab->txtName));
    return names;
  }
  // A box without a skeleton, a state or a current entry gives an empty name, so a test fails on
  // the comparison instead of crashing.
  static std::string Animation(const tv::UIRegularTaskPointItem& box) {
    const engine::UiSkeleton* skeleton = box.boxSkeleton.Get();
    const auto entry = skeleton && skeleton->State() ? skeleton->State()->Current(0) : nullptr;
    return entry ? entry->Name() : "";
  }
  // Channels are floats from 0 to 1 and are rounded, not cut: 0x98 is 152, and 152/255 times 255
  // may land just under 152. The 8 bytes hold six digits and the terminator, and alpha is left
  // out.
  static std::string Hex(engine::Color color) {
    const auto byte = [](float v) { return static_cast<int>(std::lround(v * 255)); };
    char text[8];
    std::snprintf(text, sizeof text, "%02X%02X%02X", byte(color.r), byte(color.g), byte(color.b));
    return text;
  }
};

TEST_F(UIRegularTaskWindowTest,
       ItOpensOnTheDailyTasksClaimableFirstThenUnfinishedThenClaimedEachWithItsButton) {
  // The four states are 1 of 3, 2 of 2, 1 of 1 already claimed, and 2 of 2. The third argument of
  // SetProgress marks the claim.
  SetProgress(101, 1);
  SetProgress(102, 2);
  SetProgress(103, 1, true);
  SetProgress(104, 2);
  UIRegularTaskWindow& window = Open();

  EXPECT_EQ(Tabs(window), (Strings{"日常任务", "周常任务"}));
  // 102 and 104 are both claimable and keep their id order, 101 is unfinished and comes next, and
  // 103 is claimed and goes last.
  EXPECT_EQ(RowIds(window), (Strings{"102", "104", "101", "103"}));
  const std::vector<UIRegularTaskItem*> rows = Rows(window);
  // The loop below indexes looks by row, so a fifth row has to stop the test here.
  ASSERT_EQ(rows.size(), 4u);
  struct Look {
    std::string progress, button, sprite, colour;
    bool claimShown, finishShown;
    float share;
  };
  // The entries follow the shown order 102, 104, 101, 103. A claimed row hides its button, so its
  // sprite and colour are left empty and the loop skips those two checks.
  const std::vector<Look> looks = {{"2/2", "可领取", "universal_btn_bottom01", "983402", true, false, 1.0f},
                                   {"2/2", "可领取", "universal_btn_bottom01", "983402", true, false, 1.0f},
                                   {"1/3", "前往", "universal_btn_bottom04", "4B548F", true, false, 1.0f / 3},
                                   {"1/1", "已领取", "", "", false, true, 1.0f}};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const UIRegularTaskItem& row = *rows[i];
    EXPECT_EQ(TextOf(row.txtProgress), looks[i].progress);
    EXPECT_EQ(TextOf(row.txtBtnName), looks[i].button);
    EXPECT_EQ(Shown(row.btnClaim), looks[i].claimShown);
    EXPECT_EQ(Shown(row.panelFinish), looks[i].finishShown);
    // The fill is a share of the row's own full width: 101 at 1 of 3 fills a third of m_fWidth.
    EXPECT_FLOAT_EQ(WidthOf(row.imgProgress), row.m_fWidth * looks[i].share);
    if (!looks[i].sprite.empty()) {
      EXPECT_EQ(SpriteName(row.imgClaim), looks[i].sprite);
      EXPECT_EQ(Hex(ColorOf(row.txtBtnName)), looks[i].colour);
    }
  }
  // Without a positive full width, every bar comparison above would pass as 0 equal to 0.
  EXPECT_GT(rows[0]->m_fWidth, 0);
  // Index 2 is task 101, the unfinished row. Its second reward is the 500 gold that claiming it
  // pays out in a later test.
  EXPECT_EQ(TextOf(rows[2]->txtDes), "开3次宝箱");
  EXPECT_EQ(ShownOf(rows[2]->regualarTaskRewardItems).size(), 2u);
  EXPECT_EQ(TextOf(ShownOf(rows[2]->regualarTaskRewardItems)[1]->txtPropCount), "500");
  EXPECT_EQ(TextOf(window.txtRefreshTime), "12:00:00") << "noon: twelve hours to the daily start-over";
  EXPECT_EQ(SpriteName(window.imgClaimAll), "universal_btn_bottom01");
  // The streamed text is evaluated only when the check fails, so front() isn't called on an empty
  // list.
  EXPECT_EQ(log().Entries().size(), 0u) << log().Entries().front().text;
}

TEST_F(UIRegularTaskWindowTest, TheBoxesSitAlongTheHundredPointBarWhoseFillStopsAtItsEnd) {
  struct Case {
    int32_t points;
    float share;
  };
  // The bar runs to 100 points, so 50 fills half of it. At 130 the fill stays at 1.0, while the
  // number beside it still reads 130.
  for (const Case c : {Case{0, 0.0f}, Case{50, 0.5f}, Case{100, 1.0f}, Case{130, 1.0f}}) {
    SCOPED_TRACE(c.points);
    center(1).point = c.points;
    UIRegularTaskWindow& window = Open();
    // A zero width would make each comparison of fill and position below hold trivially.
    ASSERT_GT(window.progressWidth, 0);
    EXPECT_FLOAT_EQ(WidthOf(window.imgProgress), window.progressWidth * c.share);
    EXPECT_EQ(TextOf(window.txtPoint), std::to_string(c.points));
    const std::vector<UIRegularTaskPointItem*> boxes = Boxes(window);
    ASSERT_EQ(boxes.size(), 3u);
    // A box stands at its own points over 100: the 20-point box at 0.2 of the width, the 100-point
    // box at the full width.
    EXPECT_FLOAT_EQ(boxes[0]->GetTransform().LocalPosition().x, window.progressWidth * 0.2f);
    EXPECT_FLOAT_EQ(boxes[2]->GetTransform().LocalPosition().x, window.progressWidth)
        << "100 at the right end";
    // Object names count from 0, so the second box ends in 1.
    EXPECT_EQ(boxes[1]->GetObject().Name(), "UIRegularTaskPointItem1");
    EXPECT_EQ(TextOf(boxes[2]->txtNeedPoint), "100");
    // Closing and running the frames out makes the next round a real opening that reads the new
    // points.
    window.OnClickClose();
    world.Frames(5);
  }
}

TEST_F(UIRegularTaskWindowTest, ABoxIsOpenOnceClaimedShakesAndGlowsOnceReachedAndStaysClosedBelow) {
  // With 50 points the first box (20) is reached and already claimed, the second is reached but
  // unclaimed, and the third (100) is still out of reach.
  center(1).point = 50;
  center(1).donePointTasks = {1};
  UIRegularTaskWindow& window = Open();
  const std::vector<UIRegularTaskPointItem*> boxes = Boxes(window);
  ASSERT_EQ(boxes.size(), 3u);
  struct Look {
    const char* sprite;
    const char* animation;
    bool light, bottomLight, clip;
  };
  // The claimed box and the one below its points both play idle_close, so the sprite and the
  // bottom light tell them apart. The bottom light is on for both unclaimed boxes, the upper light
  // and the clip just for the one that can be claimed.
  const std::vector<Look> looks = {{"adventure_img_box02", "idle_close", false, false, false},
                                   {"adventure_img_box01", "idle_close_shake", true, true, true},
                                   {"adventure_img_box01", "idle_close", false, true, false}};
  for (size_t i = 0; i < boxes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(SpriteName(boxes[i]->imgBox), looks[i].sprite);
    EXPECT_EQ(Animation(*boxes[i]), looks[i].animation);
    EXPECT_EQ(Shown(boxes[i]->panelLight), looks[i].light);
    EXPECT_EQ(Shown(boxes[i]->imgBottomLight), looks[i].bottomLight);
    EXPECT_EQ(boxes[i]->anim->IsPlaying(), looks[i].clip);
  }
  EXPECT_EQ(ShownOf(boxes[1]->items).size(), 2u) << "3×30 and 2×10";
  // The backdrop is the reward row's width plus 50, so the next check takes 50 off the third box's
  // backdrop to compare the tile rows alone.
  EXPECT_FLOAT_EQ(WidthOf(boxes[1]->imgBottom), boxes[1]->detailRewardParent->GetRect().width + 50);
  EXPECT_GT(boxes[1]->detailRewardParent->GetRect().width, WidthOf(boxes[2]->imgBottom) - 50)
      << "two tiles are wider than one";
}

TEST_F(UIRegularTaskWindowTest, TappingABoxClaimsItOnceReachedShowsItsRewardsBelowAndRefusesASecondClaim) {
  // 50 points reach the 20-point box and leave the 100-point one closed, so one opening covers
  // both kinds of tap.
  center(1).point = 50;
  UIRegularTaskWindow& window = Open();
  const std::vector<UIRegularTaskPointItem*> boxes = Boxes(window);
  ASSERT_EQ(boxes.size(), 3u);

  Tap(*boxes[2]);  // 100 points: below
  EXPECT_TRUE(center(1).donePointTasks.empty());
  // Three frames of 0.1 s make up the 0.3 s fade. The twelve that follow add 1.2 s, which brings
  // the total to 1.5 s after the tap.
  world.Frames(3, 0.1);
  EXPECT_FLOAT_EQ(boxes[2]->panelDetailReward->Alpha(), 1.0f) << "faded in over 0.3 s";
  world.Frames(12, 0.1);
  EXPECT_FLOAT_EQ(boxes[2]->panelDetailReward->Alpha(), 0.0f) << "hidden 1.5 s after the tap";

  // Gold is read after the preview tap, so the 500 that follows can come only from the claim.
  const int32_t gold = data.props().GetPropCount(1);
  Tap(*boxes[0]);  // 20 points: reached
  EXPECT_EQ(center(1).donePointTasks, std::vector<int32_t>{1});
  EXPECT_EQ(data.props().GetPropCount(1), gold + 500);
  // The claim changes the data at once, as the two checks above show. The box is redrawn when the
  // event is delivered, so its sprite is read after this.
  Deliver();
  world.Frames(5);
  EXPECT_EQ(SpriteName(Boxes(window)[0]->imgBox), "adventure_img_box02") << "redrawn from the event";

  // Clearing the log means the last entry read below comes from the second tap and not from the
  // claim.
  log().Clear();
  Tap(*Boxes(window)[0]);
  EXPECT_EQ(data.props().GetPropCount(1), gold + 500);
  ASSERT_FALSE(log().Entries().empty());
  EXPECT_EQ(log().Entries().back().text, "已经领取过奖励");
}

TEST_F(UIRegularTaskWindowTest, OnTheWeeklyTabClaimAllLooksAtTheDailyTasksButClaimsTheWeeklyOnes) {
  SetProgress(102, 2);  // a daily task to claim
  SetProgress(202, 1);  // and a weekly one
  UIRegularTaskWindow& window = Open();
  ShownOf(window.taskTypes)[1]->OnClickItem();
  EXPECT_EQ(window.m_iTaskType, 2);
  // 202 has reached its target and 201 hasn't, so the weekly list too puts the claimable task
  // ahead of the lower id.
  EXPECT_EQ(RowIds(window), (Strings{"202", "201"}));
  EXPECT_EQ(TextOf(window.txtPoint), "0");
  EXPECT_EQ(Boxes(window).size(), 1u);

  // Claiming goes by the selected type: with m_iTaskType at 2, task 202 is claimed and 102 keeps
  // its state.
  Click(window.btnClaimAll);
  EXPECT_TRUE(task(202).IsGet());
  EXPECT_FALSE(task(102).IsGet()) << "the daily task is not the selected centre's";
  Deliver();
  EXPECT_EQ(SpriteName(window.imgClaimAll), "universal_btn_bottom01") << "the daily task is still there";
  EXPECT_EQ(Hex(ColorOf(window.txtCliamAll)), "983402");

  task(102).m_iIsGet = 1;
  SetProgress(201, 30);  // a weekly task to claim, none daily
  // Choosing the type already chosen redraws the window, which brings the two direct changes above
  // to the screen.
  window.OnSelectType(2);
  EXPECT_EQ(SpriteName(window.imgClaimAll), "universal_btn_bottom02");
  EXPECT_EQ(Hex(ColorOf(window.txtCliamAll)), "4D4D4D");
}

TEST_F(UIRegularTaskWindowTest, ARowReusedForATaskWithFewerRewardsHidesTheTilesItNoLongerNeeds) {
  // With no progress set, all four tasks are in the same state and fall back to id order.
  UIRegularTaskWindow& window = Open();
  ASSERT_EQ(RowIds(window), (Strings{"101", "102", "103", "104"}));
  // The pointer is kept to show that the row is reused: it first draws 102, then 202.
  UIRegularTaskItem* second = Rows(window)[1];
  EXPECT_EQ(ShownOf(second->regualarTaskRewardItems).size(), 2u);

  // The weekly list has two tasks against four daily ones, so the third and fourth rows have to be
  // hidden, or they would go on showing daily tasks.
  window.OnSelectType(2);
  EXPECT_EQ(RowIds(window), (Strings{"201", "202"})) << "the two rows beyond are hidden";
  EXPECT_EQ(Rows(window)[1], second);
  // 102 drew two tiles on this row and 202 needs one. The second tile must be switched off, since
  // a reused row still holds it.
  EXPECT_EQ(ShownOf(second->regualarTaskRewardItems).size(), 1u);
  EXPECT_EQ(TextOf(ShownOf(second->regualarTaskRewardItems)[0]->txtPropCount), "5");
}

TEST_F(UIRegularTaskWindowTest, AFinishedRowClaimsAndAnUnfinishedOneClosesTheWindowAndRunsItsJump) {
  // 3 of 3 finishes 101 and puts it at the top, so index 0 below is the claimable row.
  SetProgress(101, 3);
  UIRegularTaskWindow& window = Open();
  const int32_t gold = data.props().GetPropCount(1);
  Click(Rows(window)[0]->btnClaim);
  EXPECT_TRUE(task(101).IsGet());
  EXPECT_EQ(data.props().GetPropCount(1), gold + 500);
  EXPECT_EQ(center(1).point, 20) << "its activity points";
  // The claim has already changed the task, the gold and the points. Delivering its event re-sorts
  // the rows and redraws the point total.
  Deliver();
  world.Frames(5);
  EXPECT_EQ(RowIds(window), (Strings{"102", "103", "104", "101"})) << "the claimed row goes last";
  EXPECT_EQ(TextOf(window.txtPoint), "20");

  // Claiming and jumping share btnClaim, and the task's state decides which happens. Since 101 has
  // moved to the end, index 0 is now the unfinished 102.
  Click(Rows(window)[0]->btnClaim);  // 102: collect at the port, which is locked
  world.Frames(5);
  EXPECT_FALSE(window.IsVisible());
  // The whole list is compared, so a second toast would fail the test as well.
  EXPECT_EQ(testing_support::ShownToasts(), Strings{"船长等级达到5级后解锁"});
}

TEST_F(UIRegularTaskWindowTest, ARewardTileOpensTheItemsDetailsWhoseWayToTheSourceClosesTheTaskWindow) {
  UIRegularTaskWindow& window = Open();
  // The second tile of 101 is its gold, prop 1, and its backdrop is the one for quality 1.
  tv::UIRegularTaskRewardItem& gold = *ShownOf(Rows(window)[0]->regualarTaskRewardItems)[1];
  EXPECT_EQ(SpriteName(gold.imgBottom), tv::UtilSpritePath::GetQualityBottom(1));
  Tap(gold);
  world.Frames(5);
  auto& details = Window<tv::UIItemDetailsWindow>();
  ASSERT_TRUE(details.IsVisible());
  EXPECT_EQ(TextOf(details.txtPropName), "金币");
  // The details window is opened from a tile, yet its jump must close the task window too, or that
  // window would stay over the place the player is sent to.
  details.OnGoto();
  world.Frames(5);
  EXPECT_FALSE(window.IsVisible());
}

// An account change makes the daily-task module and its centres anew.
TEST_F(UIRegularTaskWindowTest, EveryOpeningReadsTheCentresOfTheModuleOfTheMoment) {
  UIRegularTaskWindow& window = Open();
  // This first reading ties the window to the old task objects, which makes the later 2/3
  // meaningful.
  EXPECT_EQ(TextOf(Rows(window)[0]->txtProgress), "0/3");
  window.OnClickClose();
  world.Frames(5);

  // Removing the module drops the centres the first opening saw, and MakeCentres builds new ones.
  // A window that kept the old ones would still read 0/3.
  tv::FrameworkEntry::RemoveModule(engine::TypeRegistry::Global().Find("RegularTaskManager"));
  MakeCentres();
  SetProgress(101, 2);
  // The test goes on using its first reference, so it relies on a closed window being shown again
  // and not made anew.
  Open();
  EXPECT_EQ(TextOf(Rows(window)[0]->txtProgress), "2/3");
  // Comparing addresses shows that the row holds the new centre's task, not an old one that
  // happens to read the same.
  EXPECT_EQ(Rows(window)[0]->regularTask.get(), &task(101));
  window.OnClickClose();
  world.Frames(5);

  // The window still opens on type 1. With that centre gone it logs the missing type, draws no
  // rows or boxes and shows 0 points, while the weekly tab stays usable.
  tasks().dicTaskCenters.erase(1);  // no daily centre
  log().Clear();
  Open();
  EXPECT_EQ(Tabs(window), Strings{"周常任务"});
  EXPECT_TRUE(Rows(window).empty());
  EXPECT_TRUE(Boxes(window).empty());
  EXPECT_EQ(TextOf(window.txtPoint), "0");
  ASSERT_FALSE(log().Entries().empty());
  EXPECT_NE(log().Entries().front().text.find("没有类型1的任务"), std::string::npos)
      << log().Entries().front().text;
  // The weekly tab is the only one left, so it has moved to index 0.
  ShownOf(window.taskTypes)[0]->OnClickItem();
  EXPECT_EQ(RowIds(window), (Strings{"201", "202"}));
}

TEST_F(UIRegularTaskWindowTest, ATargetOfZeroReadsAsAFullBar) {
  // The condition 3,0 gives a target of 0. A plain division would be 0 over 0, which is NaN, and
  // NaN fails the width comparison below.
  world.Fill(config.regularTaskList,
             testing_support::Table(
                 {"taskId\ttaskType\tname\tnote\tcondition\treward\tjump", "101\t1\ta\t无目标\t3,0\t1,5\t"}));
  // Tasks are built from the table, so the centres have to be made again after it is refilled.
  MakeCentres();
  UIRegularTaskWindow& window = Open();
  ASSERT_EQ(Rows(window).size(), 1u);
  const UIRegularTaskItem& row = *Rows(window)[0];
  EXPECT_FLOAT_EQ(WidthOf(row.imgProgress), row.m_fWidth);
  EXPECT_EQ(TextOf(row.txtProgress), "0/0");
}

TEST_F(UIRegularTaskWindowTest, AWindowWithoutItsRowTemplateLogsItAndShowsTheRest) {
  // The window is fetched before it opens, so that its row template can be emptied in time for the
  // first drawing.
  auto& window = Window<UIRegularTaskWindow>();
  window.uIRegularTaskItem = {};
  // The log is cleared so that its first entry below is the one about the missing template.
  log().Clear();
  Open();
  EXPECT_TRUE(Rows(window).empty());
  // The boxes come from another template, so they still appear when no row can be made.
  EXPECT_EQ(Boxes(window).size(), 3u);
  ASSERT_FALSE(log().Entries().empty());
  EXPECT_NE(log().Entries().front().text.find("uIRegularTaskItem"), std::string::npos)
      << log().Entries().front().text;
}

TEST_F(UIRegularTaskWindowTest, ACentreLastStampedYesterdayOpensStartedOver) {
  // Progress of 2 and 40 points would both show if the centre were not started over.
  SetProgress(101, 2);
  center(1).point = 40;
  // 86400 s is one day, so the stamp falls on the previous day and opening the window clears the
  // centre.
  center(1).m_iLastUpdateTime = data.Now() - 86400;
  UIRegularTaskWindow& window = Open();
  EXPECT_EQ(TextOf(window.txtPoint), "0");
  EXPECT_EQ(TextOf(Rows(window)[0]->txtProgress), "0/3");
  // The centre itself is read as well, so the start-over changes the data and not just the text.
  EXPECT_EQ(center(1).point, 0);
}

}  // namespace
}  // namespace progression_test
