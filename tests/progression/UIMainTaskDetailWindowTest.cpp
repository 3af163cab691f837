// The main task's detail window on its shipped template: what it shows of the current task, the jump
// that waits for the closing, and the task read anew at every opening; and the shipped templates of the
// task screens.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progression/UIMainTaskDetailRewardItem.h"
#include "progression/UIMainTaskDetailWindow.h"
#include "support/TemplateReferenceSupport.h"
#include "support/ToastSupport.h"
#include "tests/progression/TaskScreensFixture.h"
#include "ui/ButtonAnim.h"
#include "ui/UIAssets.h"
#include "ui/WindowAnimationScale.h"

namespace progression_test {
namespace {

using Strings = std::vector<std::string>;
using tv::UIMainTaskDetailWindow;

// Opens the detail window on a task set directly on the task module, lets the animation run for
// five frames, and reads back the texts, the bar and the reward tiles. The window object is the
// same across openings, so a test keeps one reference and changes the module's task in between.
// Closing takes the same five frames, and what was put off until the window is gone has run by
// then.
class UIMainTaskDetailWindowTest : public TaskScreensTest {
 protected:
  UIMainTaskDetailWindow& Open(engine::Vector3 from = {}) {
    UIMainTaskDetailWindow& window = Window<UIMainTaskDetailWindow>();
    window.ShowWindow(from);
    world.Frames(5);  // the opening animation
    return window;
  }
  void Close(UIMainTaskDetailWindow& window) {
    window.OnClickClose();
    world.Frames(5);
  }
};

TEST_F(UIMainTaskDetailWindowTest, ItShowsTheCurrentTaskItsProgressAndOneSmallTilePerReward) {
  mainTask().m_progress = 1;
  UIMainTaskDetailWindow& window = Open({100, 200, 0});
  EXPECT_EQ(dynamic_cast<tv::WindowAnimationScale&>(*window.windowAnimation).mStartPosition,
            (engine::Vector3{100, 200, 0}));
  EXPECT_EQ(TextOf(window.txtName), "初到港口");
  EXPECT_EQ(TextOf(window.txtNote), "从港口收获4次");
  // One harvest of four gives 1 / 4 = 0.25 of the full width 718, which is 179.5.
  EXPECT_FLOAT_EQ(WidthOf(window.transImgProgress), 718 * 0.25f);
  EXPECT_EQ(TextOf(window.txtProgress), "1/4");
  const auto tiles = ShownOf(window.m_itemList);
  ASSERT_EQ(tiles.size(), 2u);
  EXPECT_EQ(tiles[1]->m_reward, (tv::RewardEntry{2, 20}));
  EXPECT_FLOAT_EQ(tiles[0]->GetTransform().LocalScale().x, 0.8f);
  EXPECT_FLOAT_EQ(tiles[0]->GetObject().GetComponent<tv::ButtonAnim>()->transScale.x, 0.8f)
      << "pressing springs back to the tile's scale";
  tiles[0]->m_gotoCallback();  // the item's source, from its details
  world.Frames(5);
  EXPECT_FALSE(window.IsVisible());

  // This task has one reward and a target of 1, so a progress of 5 reads 1/1, and the tile list,
  // grown to two by the first opening, has one left over.
  mainTask().m_currentTask = config.mainTaskList.GetConfig(10020);
  mainTask().m_progress = 5;
  Open();
  EXPECT_EQ(TextOf(window.txtName), "首战");
  EXPECT_EQ(TextOf(window.txtNote), "");
  EXPECT_EQ(TextOf(window.txtProgress), "1/1") << "capped at the target";
  EXPECT_EQ(ShownOf(window.m_itemList).size(), 1u) << "the second tile is hidden";
}

TEST_F(UIMainTaskDetailWindowTest, ConfirmRunsTheTasksJumpOnceTheWindowHasClosedAndCloseRunsNone) {
  UIMainTaskDetailWindow& window = Open();
  // Confirm only starts the closing. The jump waits in m_hideFinishedCallback, runs when the
  // window is gone and is then cleared, so that a later plain close cannot run it again.
  Click(window.btnConfirm);
  EXPECT_TRUE(testing_support::ShownToasts().empty()) << "not while the window closes";
  world.Frames(5);
  EXPECT_FALSE(window.IsVisible());
  EXPECT_EQ(testing_support::ShownToasts(), Strings{"船长等级达到5级后解锁"}) << "the port's jump, locked";
  EXPECT_FALSE(window.m_hideFinishedCallback);
  // A toast still on screen would make the check at the end of the test fail.
  world.Frames(60);  // the toast goes

  Open();
  Click(window.btnClose);
  world.Frames(5);
  EXPECT_FALSE(window.IsVisible());
  EXPECT_TRUE(testing_support::ShownToasts().empty()) << "the jump ran once";
}

TEST_F(UIMainTaskDetailWindowTest, EveryOpeningReadsTheTaskOfTheModuleOfTheMoment) {
  UIMainTaskDetailWindow& window = Open();
  Close(window);
  // A pointer to the module kept from the first opening would be stale after this removal, so the
  // window has to look the module up again at each show. The next task is set on whatever
  // mainTask() gives from here on.
  tv::FrameworkEntry::RemoveModule(engine::TypeRegistry::Global().Find("MainTaskManager"));
  mainTask().m_currentTask = config.mainTaskList.GetConfig(10020);
  Open();
  EXPECT_EQ(TextOf(window.txtName), "首战");
  Close(window);

  // Without a task the window still opens, with an empty name and no tiles, and something is
  // written to the log.
  mainTask().m_currentTask = nullptr;  // the chain has ended
  log().Clear();
  Open();
  EXPECT_EQ(TextOf(window.txtName), "");
  EXPECT_TRUE(ShownOf(window.m_itemList).empty());
  EXPECT_FALSE(log().Entries().empty());
}

TEST_F(UIMainTaskDetailWindowTest, ATargetOfZeroReadsAsAFullBar) {
  // The second number of the condition is the target, here 0. A plain 0 / 0 would give no usable
  // width, so this case is expected to fill the bar to 718.
  world.Fill(config.mainTaskList,
             testing_support::Table({"taskId\tname\tnote\tcondition\treward\teventId\tfinishEventId",
                                     "10010\t零\t\t3,0\t1,5\t0\t0"}));
  mainTask().m_currentTask = config.mainTaskList.GetConfig(10010);
  UIMainTaskDetailWindow& window = Open();
  EXPECT_FLOAT_EQ(WidthOf(window.transImgProgress), 718);
  EXPECT_EQ(TextOf(window.txtProgress), "0/0");
}

TEST_F(UIMainTaskDetailWindowTest, ShortRewardEntriesAreLoggedAndSkipped) {
  // Splitting "1;;2,20" at the semicolons gives "1", an empty entry and "2,20". The first two lack
  // an amount and log one error each, which makes the 2 below; the third becomes the single tile.
  world.Fill(config.mainTaskList,
             testing_support::Table({"taskId\tname\tnote\tcondition\treward\teventId\tfinishEventId",
                                     "10010\t短\t\t3,1\t1;;2,20\t0\t0"}));
  mainTask().m_currentTask = config.mainTaskList.GetConfig(10010);
  log().Clear();
  UIMainTaskDetailWindow& window = Open();
  const auto tiles = ShownOf(window.m_itemList);
  ASSERT_EQ(tiles.size(), 1u);
  EXPECT_EQ(tiles[0]->m_reward, (tv::RewardEntry{2, 20}));
  int errors = 0;
  for (const auto& entry : log().Entries()) errors += entry.level >= engine::LogLevel::Error;
  EXPECT_EQ(errors, 2);
}

using TaskScreensTemplatesTest = TaskScreensTest;

TEST_F(TaskScreensTemplatesTest, EveryShippedTaskScreenLoadsAndBindsEveryFieldItsClassesDeclare) {
  testing_support::ExpectWindowTemplateBindsItsClasses(runtime(), log(), "UIMainTaskDetailWindow",
                                                       {"UIMainTaskDetailWindow", "UIRewardItem_Detail"});
  testing_support::ExpectWindowTemplateBindsItsClasses(
      runtime(), log(), "UIRegularTaskWindow",
      {"UIRegularTaskWindow", "UIRegularTaskType", "UIRegularTaskItem", "UIRegularTaskRewardItem",
       "UIPropIcon", "UIRegularTaskPointItem", "UIRegularTaskPointDetailItem"});

  log().Clear();
  const auto tile = tv::UIAssets::FindBuiltinTemplate(
      runtime(), "UIPrefab/UIMainTaskDetailWindow/UIMainTaskDetailRewardItem");
  ASSERT_NE(tile, nullptr);
  engine::Object* instance = tv::UIAssets::Local_LoadInstance(tile.get(), nullptr, false);
  ASSERT_NE(instance, nullptr);
  auto* item = instance->GetComponent<tv::UIMainTaskDetailRewardItem>();
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(testing_support::UnboundReferences(*item), Strings{});
  item->Init({2, 20});
  EXPECT_EQ(SpriteName(item->imgIcon), "icon2");
  EXPECT_EQ(TextOf(item->txtCount), "20");
  // gtest evaluates the streamed message only when the check fails, so front() is not reached on
  // an empty log.
  EXPECT_TRUE(log().Entries().empty()) << log().Entries().front().text;
}

}  // namespace
}  // namespace progression_test
