/*
 * Grants rewards through the data centre and checks which windows open, in what order, and when
 * the caller's callback runs. Windows and callbacks write into one shared list of lines, so a
 * single comparison shows their order. Take empties that list, so each check sees just what
 * happened since the last one. The reveal and the rewards-earned pop-up hold back what follows
 * them until a test closes them. A second fixture runs the same calls with no UI root.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardWindowsSupport.h"
#include "crew/DataCenterRole.h"
#include "data/DataCenter.h"
#include "tests/data/DataParts.h"
#include "ui/DataCenterWindowHooks.h"

namespace {

using data_test::E;
using data_test::Rows;
using tv::IntRows;
using tv::PropSource;
using Lines = std::vector<std::string>;

class RewardsShownTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  data_test::ProgressRecords& progress = data_test::AddProgressRecords(world);
  data_test::RewardRouting& routing = data_test::AddRewardRouting(world);

  // The members are built before this body runs, so windows_ has already registered the recording
  // window classes that the fixture templates name. Booting from a member declared above windows_
  // would come too early for that.
  RewardsShownTest() {
    reward_windows_test::RewardWindowsRecorder::BootWindowManager(runtime(), data_test::SourceDir());
    Frames(1);
    // Drops whatever booting logged, so that a test starts with an empty log.
    log().Clear();
  }

  // The line is captured by value because the callback may run long after the call, for example
  // once a pop-up is closed.
  tv::DataCenter::CloseCallback Note(std::string line) {
    return [this, line] { windows_.lines.push_back(line); };
  }
  void Fly(const IntRows& rewards, engine::Vector2 point = {10, 20}) {
    data.center().AddRewardsAndFly(rewards, PropSource::RoleCollect, 0, Note("Callback"), point);
  }
  void Show(const IntRows& rewards, bool isAddEntity) {
    data.center().AddRewardsAndShow(rewards, PropSource::Trials, 0, isAddEntity, Note("Call"));
  }

  reward_windows_test::RewardWindowsRecorder windows_;
};

TEST_F(RewardsShownTest, AnAbsentListDoesNothingAnEmptyOneFliesThroughAndShowsNothing) {
  // IntRows() is the absent list and Rows({}) the empty one. For the absent list the callbacks do
  // not run either, or their lines would be in the result.
  Fly(IntRows());
  Show(IntRows(), true);
  EXPECT_TRUE(windows_.Take().empty());

  Fly(Rows({}), {0, 0});
  EXPECT_EQ(windows_.Take(), (Lines{"Fly [] 0 (0,0)", "Callback"}));
  for (const bool isAddEntity : {true, false}) {
    Show(Rows({}), isAddEntity);
    EXPECT_TRUE(windows_.Take().empty()) << "no empty pop-up waits to be closed, and the call is not run";
  }
}

TEST_F(RewardsShownTest, FlyingRewardsWaitForTheRevealOfNewCrew) {
  // Two of 10001 while it is not yet owned become one crew member and one fragment: the flown list
  // has 10001,1 and 20001,1 in place of 10001,2.
  Fly(Rows({E({10001, 2}), E({5, 3})}));
  EXPECT_TRUE(data.roster().HaveRole(10001)) << "granted before anything is shown";
  EXPECT_EQ(routing.Count(20001), 1);
  EXPECT_EQ(routing.Count(5), 3);
  EXPECT_EQ(windows_.Take(), (Lines{"Reveal [10001]"}));

  ASSERT_TRUE(windows_.CloseReveal());
  EXPECT_EQ(windows_.Take(), (Lines{"Fly [10001,1|20001,1|5,3] 0 (10,20)", "Callback"}));
}

TEST_F(RewardsShownTest, CrewAlreadyOwnedFliesAsFragmentsAtOnce) {
  // Owning 10001 beforehand turns the single copy into 20001,1, so there is no reveal to close and
  // the callback has run by the time Fly returns.
  data.roster().AddRole(10001, PropSource::None);
  Fly(Rows({E({10001, 1}), E({5, 3})}));
  EXPECT_EQ(windows_.Take(), (Lines{"Fly [20001,1|5,3] 0 (10,20)", "Callback"}));
  EXPECT_EQ(routing.Count(20001), 1);
}

TEST_F(RewardsShownTest, ShowingWithoutGrantingShowsTheListAsGiven) {
  // The missing entry at index 1 is logged and skipped, and the others keep their order. 10001,3
  // is not split into crew and fragments, as nothing is granted.
  Show(Rows({E({10001, 3}), std::nullopt, E({6101, 1})}), false);
  EXPECT_FALSE(data.roster().HaveRole(10001));
  EXPECT_TRUE(data.props().m_dicProps.empty());
  EXPECT_EQ(world.ErrorLines(), Lines{"第1个道具长度不符合规范"});
  EXPECT_EQ(windows_.Take(), (Lines{"Reveal [10001]"}));

  ASSERT_TRUE(windows_.CloseReveal());
  EXPECT_EQ(windows_.Take(), (Lines{"Earn [10001,3|6101,1] 29"}));
  ASSERT_TRUE(windows_.CloseEarn());
  EXPECT_EQ(windows_.Take(), (Lines{"Call"}));
}

TEST_F(RewardsShownTest, ShowingWithGrantingShowsTheConvertedList) {
  // The draws are queued before the grant uses them. The two 6101 turn into 5,1 and 7,1, which are
  // granted and shown in place of 6101,2.
  world.Draws({0, 39});
  Show(Rows({E({6101, 2}), E({30001})}), true);
  EXPECT_EQ(routing.Count(5), 1);
  EXPECT_EQ(routing.Count(7), 1);
  EXPECT_TRUE(data.antiques().HaveCollection(30001));
  EXPECT_EQ(windows_.Take(), (Lines{"Earn [5,1|7,1|30001] 29"}));
  EXPECT_FALSE(windows_.CloseReveal());
}

TEST_F(RewardsShownTest, TheShippedOpenersLeaveWindowsOfOtherClassesAloneButStillRunTheCall) {
  // Replaces the openers that windows_ installed, so no Fly or Earn line can appear. The windows
  // are still the recording classes, and Call runs without a pop-up to close.
  tv::DataCenter::flyRewardsOpener = tv::ui::DefaultFlyRewardsOpener();
  tv::DataCenter::earnRewardsOpener = tv::ui::DefaultEarnRewardsOpener();
  Fly(Rows({E({5, 1})}));
  Show(Rows({E({5, 1})}), true);
  EXPECT_EQ(windows_.Take(), (Lines{"Callback", "Call"}));
  EXPECT_EQ(routing.Count(5), 2);
}

class RewardsShownWithoutWindowsTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  data_test::ProgressRecords& progress = data_test::AddProgressRecords(world);
  data_test::RewardRouting& routing = data_test::AddRewardRouting(world);

  reward_windows_test::RewardWindowsRecorder windows_;
};

TEST_F(RewardsShownWithoutWindowsTest, TheCallbacksStillRunAndTheRewardsAreGranted) {
  int callbacks = 0;
  data.center().AddRewardsAndFly(Rows({E({10002, 1})}), PropSource::None, 0, [&] { ++callbacks; }, {0, 0});
  data.center().AddRewardsAndShow(Rows({E({5, 1})}), PropSource::None, 0, true, [&] { ++callbacks; });
  EXPECT_EQ(callbacks, 2);
  EXPECT_TRUE(data.roster().HaveRole(10002));
  EXPECT_EQ(routing.Count(5), 1);
  EXPECT_TRUE(windows_.Take().empty());
}

}  // namespace
