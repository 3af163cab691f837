// The lobby's pop-up queue and its offline-reward step: the boxes made while the player was away are shown
// once per login or return, and the queue waits for that window before it is done; the main line's step
// comes after it.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Text.h"
#include "lobby/LobbyPopupLogic.h"
#include "progression/MainTaskManager.h"
#include "sailing/UIOfflineRewardWindow.h"
#include "tests/sailing/OfflineRewardSupport.h"
#include "tests/sailing/SailingScreensFixture.h"

namespace {

using sailing_test::ShownOfflineBoxes;
using sailing_test::ShownOfflineRewardWindow;
using tv::LobbyPopupLogic;

class LobbyPopupLogicTest : public sailing_test::SailingScreensTest {
 protected:
  static constexpr int32_t kCycle = 600;  // stage 1: 5 boxes a cycle for 10 bread

  LobbyPopupLogicTest() {
    data.user().m_sName = "Anne";
    sail.Ready();
    sail.manager().isOfflineReward = false;  // as every login starts
    sail.Give(sailing_test::kBread, 100);
  }

  // The server clock moves on; the last box was made `seconds` ago.
  void AwayFor(int32_t seconds) {
    const int32_t now = tv::UtilTime::GetServerTime(runtime());
    sail.manager().lastCreateBoxTime = now;
    saves.SetServerTime(int64_t{now} + seconds);
  }
  // As the boot object does on a return after more than 300 s.
  void Resume() {
    sail.manager().isOfflineReward = false;
    LobbyPopupLogic::AppResumeTrigger();
  }
  void Close() {
    ASSERT_NE(ShownOfflineRewardWindow(), nullptr);
    ShownOfflineRewardWindow()->OnClickConfirm();
    Frames(10);
  }
};

TEST_F(LobbyPopupLogicTest, TheLoginShowsTheBoxesMadeWhileAwayWithTheTimeAwayAndIsDoneWhenTheWindowHides) {
  AwayFor(2 * kCycle + 330);
  LobbyPopupLogic::LoginTrigger();
  Frames(1);
  EXPECT_EQ(ShownOfflineBoxes(), 10) << "two whole cycles of five";
  EXPECT_EQ(sail.manager().GetCurTotalBoxNum(), 10);
  EXPECT_EQ(sail.Held(sailing_test::kBread), 80);
  const tv::UIOfflineRewardWindow* window = ShownOfflineRewardWindow();
  ASSERT_TRUE(window && window->txtTitle && window->txtTip);
  EXPECT_EQ(window->txtTitle->GetText(), "离线奖励");
  EXPECT_EQ(window->txtTip->GetText(), "离线时间: <color=#00D10C>0:25:30</color>");
  EXPECT_FALSE(window->isAutoClose);
  EXPECT_FALSE(LobbyPopupLogic::m_isDone) << "the window holds the queue";

  Close();
  EXPECT_EQ(ShownOfflineBoxes(), -1);
  EXPECT_TRUE(LobbyPopupLogic::m_isDone);
  EXPECT_TRUE(LobbyPopupLogic::m_queue.empty());
  EXPECT_TRUE(sail.manager().isOfflineReward) << "production may run again";
}

TEST_F(LobbyPopupLogicTest, TheMainLineStartsAfterTheOfflineRewardWindowHasHidden) {
  world.Fill(progress.config->mainTaskList, "taskId\tname\tcondition\n10010\tFirst\t24,2\n");
  tv::MainTask& task = *tv::FrameworkEntry::GetModule<tv::MainTaskManager>()->mainTask;
  AwayFor(kCycle);
  LobbyPopupLogic::LoginTrigger();
  ASSERT_EQ(ShownOfflineBoxes(), 5);
  EXPECT_FALSE(task.HasCurrentTask()) << "the main line's step waits its turn";
  Close();
  ASSERT_TRUE(task.HasCurrentTask());
  EXPECT_EQ(task.m_currentTask->taskId, 10010);
  EXPECT_TRUE(LobbyPopupLogic::m_isDone) << "its step went on: the first task has no case";
}

TEST_F(LobbyPopupLogicTest, NothingMadeWhileAwayShowsNothingAndTheQueueIsDoneAtOnce) {
  const struct {
    const char* what;
    bool producing;
    int32_t away;
  } cases[] = {{"production never switched on", false, 3 * kCycle},
               {"less than a cycle away", true, kCycle - 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    sail.manager().isOfflineReward = false;
    tv::PlayerPrefsUtil::SetInt(tv::PlayerPrefsUtil::StartCreateBox, c.producing ? 1 : 0);
    AwayFor(c.away);
    LobbyPopupLogic::LoginTrigger();
    EXPECT_EQ(ShownOfflineBoxes(), -1);
    EXPECT_TRUE(LobbyPopupLogic::m_isDone);
    EXPECT_TRUE(sail.manager().isOfflineReward);
    EXPECT_EQ(sail.manager().GetCurTotalBoxNum(), 0);
  }
}

TEST_F(LobbyPopupLogicTest,
       AResumeWaitsForTheShownWindowRunsAtOnceWhenTheQueueIsDoneAndAnswersOnlyOnceCleared) {
  AwayFor(kCycle);
  LobbyPopupLogic::LoginTrigger();
  ASSERT_EQ(ShownOfflineBoxes(), 5);

  // A long pause while the login's window is still open: its boxes are shown once that window hides.
  AwayFor(kCycle);
  Resume();
  EXPECT_EQ(ShownOfflineBoxes(), 5) << "the resume's step waits its turn";
  EXPECT_EQ(sail.manager().GetCurTotalBoxNum(), 5);
  ShownOfflineRewardWindow()->OnClickConfirm();
  EXPECT_EQ(sail.manager().GetCurTotalBoxNum(), 10);
  EXPECT_EQ(ShownOfflineBoxes(), 5) << "shown again at once for the second stay away";
  EXPECT_FALSE(LobbyPopupLogic::m_isDone);
  Close();
  EXPECT_TRUE(LobbyPopupLogic::m_isDone);

  // With the queue done the step runs at once and leaves the queue done again.
  AwayFor(kCycle);
  Resume();
  EXPECT_EQ(ShownOfflineBoxes(), 5);
  EXPECT_FALSE(LobbyPopupLogic::m_isDone);
  Close();
  EXPECT_TRUE(LobbyPopupLogic::m_isDone);

  // Without the flag cleared the module has nothing more to answer.
  AwayFor(kCycle);
  LobbyPopupLogic::AppResumeTrigger();
  EXPECT_EQ(ShownOfflineBoxes(), -1);
  EXPECT_TRUE(LobbyPopupLogic::m_isDone);
  EXPECT_EQ(sail.manager().GetCurTotalBoxNum(), 15);
}

}  // namespace
