// The lobby's main-task panel: the shown task, the fill's rise over time and its fall at once, a target
// of 0, the task read from the module made anew after an account change, the claim, and the drag limits.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "data/ConfigTask.h"
#include "framework/UtilityAssembly.h"
#include "progression/MainTask.h"
#include "progression/MainTaskManager.h"
#include "progression/UILobbyMainTaskPanel.h"
#include "tests/lobby/LobbyHubFixture.h"

namespace lobby_test {
namespace {

// Writes a task and its progress straight into the main-task module, then lets the panel read them
// at the hub's show or through a fired event that the next Step delivers. The fill is the progress
// over the target: condition 16,4 has the target 4, so a progress of 1 gives 0.25 and the text
// 1/4. The panel swaps its doing and done parts by the fill that has arrived, not by the stored
// progress.
class UILobbyMainTaskPanelTest : public LobbyHubTest {
 protected:
  UILobbyMainTaskPanelTest() {
    // Accumulated (type 16) tasks, so the stored progress is the progress.
    world.Fill(
        tables().mainTaskList,
        data_test::Table({"taskId\tname\tcondition\treward\teventId\tfinishEventId",
                          "10010\tFour battles\t16,4\t1,500\t0\t0", "10020\tNo target\t16,0\t1,500\t0\t0"}));
  }
  // Looked up at every call, because the account test removes the module and the next lookup makes
  // a new one.
  tv::MainTask& task() { return *tv::FrameworkEntry::GetModule<tv::MainTaskManager>()->mainTask; }
  // Changes the data only; the panel shows it after Announce and a step, or at the next show.
  void Current(int32_t taskId, int32_t progress) {
    task().m_currentTask = tables().mainTaskList.GetConfig(taskId);
    task().m_progress = progress;
  }
  // With isChange true the new fill is there at once; with false a rise is animated. The account
  // test relies on the first: 0.25 becomes a full bar within one step.
  void Announce(bool isChange) {
    tv::EventComponent::instance->Fire(nullptr, tv::MainTaskEventArgs::Create(false, isChange));
  }
  tv::UILobbyMainTaskPanel& panel() { return *lobby().mainTaskPanel; }
  float Fill() { return panel().imgProgress->FillAmount(); }
  std::string Progress() { return panel().txtProgress->GetText(); }
};

TEST_F(UILobbyMainTaskPanelTest, WithoutATaskThereIsNoClaimButtonAndATaskShowsItsNameFillAndProgress) {
  lobby().ShowWindow(tv::ELobbyBtnType::Sail);
  Step(2);
  EXPECT_FALSE(Shown(panel().objBtnGet));
  Current(10010, 1);
  Announce(true);
  Step(1);
  EXPECT_TRUE(Shown(panel().objBtnGet));
  EXPECT_EQ(panel().txtProgressNote->GetText(), "Four battles");
  EXPECT_FLOAT_EQ(Fill(), 0.25f);
  EXPECT_EQ(Progress(), "1/4");
  EXPECT_TRUE(Shown(panel().panelDoing));
  EXPECT_FALSE(Shown(panel().panelDone));

  // Without a task the event only takes the button away; the texts are not cleared.
  task().m_currentTask = nullptr;
  Announce(true);
  Step(1);
  EXPECT_FALSE(Shown(panel().objBtnGet));
  EXPECT_EQ(panel().txtProgressNote->GetText(), "Four battles") << "the title keeps its last text";
}

TEST_F(UILobbyMainTaskPanelTest, ARiseAnimatesOverItsDifferenceInSecondsAFallIsAtOnceAndTheEndShowsDone) {
  Current(10010, 1);
  lobby().ShowWindow(tv::ELobbyBtnType::Sail);
  Step(2);
  ASSERT_FLOAT_EQ(Fill(), 0.25f);

  task().m_progress = 3;
  Announce(false);
  Step(1);
  EXPECT_EQ(Progress(), "3/4");
  // With the step before, 16 frames or about 0.27 s of the 0.5 s have run, so the fill must lie
  // strictly between its ends. The 0.3 s further down take it past the end.
  StepSeconds(0.25);
  EXPECT_GT(Fill(), 0.25f);
  EXPECT_LT(Fill(), 0.75f) << "0.25 to 0.75 takes 0.5 s";
  StepSeconds(0.3);
  EXPECT_FLOAT_EQ(Fill(), 0.75f);

  task().m_progress = 1;
  Announce(false);
  Step(1);
  EXPECT_FLOAT_EQ(Fill(), 0.25f) << "a fall is not animated";

  Announce(false);
  Step(1);
  EXPECT_EQ(Progress(), "1/4") << "an unchanged fill still rewrites the text";

  // Past the target of 4. The capped fill rises from 0.25 to 1, which takes 0.75 s, so the 0.8 s
  // below are enough.
  task().m_progress = 9;
  Announce(false);
  Step(1);
  EXPECT_EQ(Progress(), "4/4") << "the progress is capped at the target";
  EXPECT_TRUE(Shown(panel().panelDoing)) << "done only once the fill has arrived";
  StepSeconds(0.8);
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
  EXPECT_TRUE(Shown(panel().panelDone));
  EXPECT_FALSE(Shown(panel().panelDoing));
}

TEST_F(UILobbyMainTaskPanelTest, ATargetOfZeroReadsAsAFullBarNeverNaN) {
  // Shown first at 0/4, so the fill starts from 0 and the switch to the zero target is a full rise
  // of 1 s; 1.1 s cover it.
  Current(10010, 0);
  lobby().ShowWindow(tv::ELobbyBtnType::Sail);
  Step(2);
  Current(10020, 0);
  Announce(false);
  StepSeconds(1.1);
  EXPECT_FALSE(std::isnan(Fill()));
  EXPECT_FLOAT_EQ(Fill(), 1.0f);
  EXPECT_EQ(Progress(), "0/0");
  EXPECT_TRUE(Shown(panel().panelDone));
  EXPECT_FLOAT_EQ(tv::UILobbyMainTaskPanel::FillOf(0, -3), 1.0f);
}

TEST_F(UILobbyMainTaskPanelTest, AfterAnAccountChangeThePanelReadsTheMainTaskOfTheNewModule) {
  Current(10010, 1);
  lobby().ShowWindow(tv::ELobbyBtnType::Sail);
  Step(2);
  // Drops the module whose task the panel has already shown. A panel that kept its old main task
  // would miss the one set next.
  tv::FrameworkEntry::RemoveModule(
      tv::Utility::Assembly::GetType(tv::FrameworkEntry::ModuleTypeName(tv::MainTaskManager::kClassName)));
  Current(10020, 0);
  Announce(true);
  Step(1);
  EXPECT_EQ(panel().txtProgressNote->GetText(), "No target");
  EXPECT_TRUE(Shown(panel().panelDone));
}

TEST_F(UILobbyMainTaskPanelTest, ClaimingAFinishedTaskMakesTheNextCurrent) {
  // Progress equal to the target at the show gives the done part without any animation to wait
  // for.
  Current(10010, 4);
  lobby().ShowWindow(tv::ELobbyBtnType::Sail);
  Step(2);
  ASSERT_TRUE(Shown(panel().panelDone));
  engine::Button* get = panel().objBtnGet->GetComponent<engine::Button>();
  ASSERT_NE(get, nullptr);
  get->onClick.Invoke();
  Step(2);
  // The claimed task moves to m_doneTask and the next row, 10020, becomes current, so the title
  // changes.
  ASSERT_NE(task().m_doneTask, nullptr);
  EXPECT_EQ(task().m_doneTask->taskId, 10010);
  EXPECT_EQ(panel().txtProgressNote->GetText(), "No target");
}

TEST_F(UILobbyMainTaskPanelTest, DraggingMovesThePanelUpAndDownWithinItsLimits) {
  lobby().ShowWindow(tv::ELobbyBtnType::Sail);
  // Lets the slide-in finish first; otherwise the start position would be taken while x is still
  // moving.
  StepSeconds(0.5);
  tv::UILobbyMainTaskPanel& p = panel();
  EXPECT_FLOAT_EQ(p.m_touchBottomY, 360);
  EXPECT_FLOAT_EQ(p.m_touchTopY, ui().screenHeight - 360);
  const engine::Vector2 start = p.touchRectTrans->AnchoredPosition();
  engine::PointerEvent event;
  event.position = {540, 960};
  // Keeps the distance between pointer and panel, so the panel moves by the pointer's 40 from 960
  // to 1000 and does not jump to it.
  p.OnTouchBegin(event);
  event.position = {540, 1000};
  p.OnTouchDrag(event);
  EXPECT_FLOAT_EQ(p.touchRectTrans->AnchoredPosition().y, start.y + 40);
  EXPECT_FLOAT_EQ(p.touchRectTrans->AnchoredPosition().x, start.x);
  // Far below the lower limit, so y stops at 360; the sideways move to 900 is ignored.
  event.position = {900, -500};
  p.OnTouchDrag(event);
  EXPECT_FLOAT_EQ(p.touchRectTrans->AnchoredPosition().y, 360);
  event.position = {540, 3000};
  p.OnTouchDrag(event);
  EXPECT_FLOAT_EQ(p.touchRectTrans->AnchoredPosition().y, p.m_touchTopY);
  EXPECT_FLOAT_EQ(p.touchRectTrans->AnchoredPosition().x, start.x);
  p.OnTouchEnd(event);
  // The end clears the kept distance, so that the next touch starts from its own.
  EXPECT_EQ(p.touchOffset, (engine::Vector2{0, 0}));
}

}  // namespace
}  // namespace lobby_test
