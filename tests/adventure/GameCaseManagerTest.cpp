/*
 * Plays whole cases through the case manager's state machine and compares the events they leave
 * behind. A case enters by a draw or by StartGameCase, RunTo steps frames until a named state,
 * fired events answer the waits, and EndStory finishes the plot. The record and the machine hold
 * the current case id separately, and several tests check that the two differ. The event log is
 * emptied by Take, so an expected list covers what happened since the last Take.
 */
#include <gtest/gtest.h>

#include "adventure/GameCaseManager.h"
#include "tests/adventure/GameCaseFixture.h"
#include "tests/adventure/StoryScreenSupport.h"

namespace adventure_test {
namespace {

using Lines = std::vector<std::string>;

// The plots play on the real story player and window: one line per story row.
class GameCaseManagerTest : public GameCaseTest {
 protected:
  // The screen opens before the rows are filled, and the log is cleared last, so log checks see
  // messages from the test body alone.
  GameCaseManagerTest() {
    OpenStoryScreen(runtime());
    // Case 11 plays 9900801 to 9900803 and guide case 3001 plays 9900901 to 9900902; 9900804 lies
    // outside both ranges.
    world.Fill(data.tables->storyList,
               data_test::Table({"storyId\tdialogue", "9900801\t出海", "9900802\t起风了", "9900803\t到了",
                                 "9900804\t又见面了", "9900901\t教程", "9900902\t完"}));
    log().Clear();
  }
  // Packs the two values the draw writes into one number: icon 1 with quality 2 gives 1 * 10 + 2 =
  // 12. A draw that gives nothing returns 0.
  int32_t Rudder(int32_t setId = 1, int32_t chapterId = 1) {
    int32_t icon = 0;
    int32_t quality = 0;
    cases.manager->SpawnCase(setId, chapterId, icon, quality);
    return icon * 10 + quality;
  }
  // Frames until the machine reaches the state (at most n); false when it does not.
  bool RunTo(const std::string& state, int n = 8) {
    // The state is checked before a frame is run, so a machine already there runs no frame. With n
    // = 8 there are at most eight frames and a final check after the last.
    for (int i = 0; i < n; ++i) {
      if (cases.State() == state) return true;
      cases.Frame();
    }
    return cases.State() == state;
  }
  // The story range being played; empty when none plays.
  std::string Story() const {
    const auto player = StoryPlayer();
    return player->isPlay ? std::to_string(player->startId) + "-" + std::to_string(player->endId) : "";
  }
  // Skips the playing story and runs the window's closing sequence, which ends with the story's callback.
  void EndStory() {
    // A failed ASSERT leaves this helper but not the calling test, which goes on with the failure
    // recorded.
    const auto player = StoryPlayer();
    ASSERT_TRUE(player->isPlay);
    ASSERT_NE(player->Window(), nullptr);
    Tap(player->Window()->btnSkip.Get());
    Frames(13);
  }
};

TEST_F(GameCaseManagerTest, TypicalAdventureCaseWalksTheMapProtocol) {
  ASSERT_EQ(Rudder(), 12);  // case 11: icon 1, quality 2
  // One frame after the draw the machine is leaving the old place, because the boat is not yet at
  // the output of case 11.
  cases.Frame();
  EXPECT_EQ(cases.State(), "LeaveLocation");
  ASSERT_TRUE(RunTo("CheckStart"));
  // Three idle frames show that time alone does not move a drawn case on; it takes the rudder's
  // end event.
  cases.Frame(3);
  EXPECT_EQ(cases.State(), "CheckStart");  // waits for the rudder
  cases.Fire(tv::RudderRotateEndCaseEventArgs::Create());
  ASSERT_TRUE(RunTo("RunPart"));
  EXPECT_EQ(Story(), "9900801-9900803");
  // The flag set by the draw is gone once the part runs, so a later restart of case 11 does not
  // wait for the rudder again.
  EXPECT_FALSE(cases.Case(11).mFirstTrigger);
  cases.Frame(2);
  EXPECT_EQ(cases.State(), "RunPart");
  EXPECT_EQ(StoryPlayer()->Window()->txtDialogue->GetText(), "出海") << "the plot plays its rows";
  EndStory();
  ASSERT_TRUE(RunTo("End"));
  // Settled before the result fires: completed, record cleared and saved.
  EXPECT_TRUE(cases.manager->GetCaseIsComplete(11));
  cases.Frame(3);
  EXPECT_EQ(cases.State(), "End");
  cases.Fire(tv::AdventureAwardCompleteEventArgs::Create(12));  // another case: ignored
  cases.Frame(2);
  EXPECT_EQ(cases.State(), "End");
  // The award must carry the id of the case that waits in End; 12 above left the state unchanged,
  // 11 releases it.
  cases.Fire(tv::AdventureAwardCompleteEventArgs::Create(11));
  ASSERT_TRUE(RunTo("Idle"));
  cases.Frame();
  // Result(11,0,outputs 1,record 0) reads as case 11, result 0 for success, one output row, and a
  // record that no longer holds a current case when the result is announced. Compare the failed
  // case below, where the record part is still 5002.
  EXPECT_EQ(cases.Take(), (Lines{"Leave", "Show(11,b11)", "Arrive(popup)", "Result(11,0,outputs 1,record 0)",
                                 "Complete(11,0)"}));
  EXPECT_EQ(cases.record().mCurCaseId, 0);
}

TEST_F(GameCaseManagerTest, SettledCaseIsStoredBeforeTheResultIsAnnounced) {
  // The drawn numbers do not matter here; the call is made to get case 11 current.
  Rudder();
  cases.Frame();
  ASSERT_TRUE(RunTo("CheckStart"));
  cases.Fire(tv::RudderRotateEndCaseEventArgs::Create());
  ASSERT_TRUE(RunTo("RunPart"));
  EndStory();
  ASSERT_TRUE(RunTo("End"));
  // A quit now (before the award) finds the case completed and no longer current.
  const std::string stored = saves.Stored(tv::EGameSaveType::DataCenter_Case);
  // The searched text stops after 11 without a closing bracket, so the check also passes when more
  // ids follow in the list.
  EXPECT_NE(stored.find("\"caseComplete\":[11"), std::string::npos) << stored;
  EXPECT_EQ(stored.find("\"curCaseId\":11"), std::string::npos) << stored;
}

// Covers an award that arrives while the result event is still being handed out. Run 1 answers
// with the wrong id and must stay in End; run 2 answers with 11 and must reach Idle with no
// further event from the test.
TEST_F(GameCaseManagerTest, AnAwardGivenWithinTheResultsDeliveryEndsTheCaseButOnlyItsOwn) {
  // The result's listener awards at once, as the map screen does for a popup case without rewards.
  int32_t awarded = 12;
  using Handler = engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>;
  // The handler captures awarded by reference, so changing the variable between the runs changes
  // the id that the same subscription sends.
  tv::EventComponent::instance->Subscribe(
      tv::CaseResultEventArgs::EventId,
      Handler::FromFunction([&](const std::any&, const std::shared_ptr<tv::GameEventArgs>&) {
        cases.Fire(tv::AdventureAwardCompleteEventArgs::Create(awarded));
      }),
      false);
  // (2,4) is the output position of case 11, so neither run logs Leave or Arrive. The boat stays
  // there for the second run as well.
  cases.PutBoat(2, 4);
  for (const int32_t run : {1, 2}) {
    SCOPED_TRACE(run);
    // Case 11 is already completed when run 2 starts it. StartGameCase runs it again, and the
    // second run logs the same two lines as the first.
    cases.manager->StartGameCase(11, 1);
    ASSERT_TRUE(RunTo("RunPart"));
    EndStory();
    if (run == 1) {
      ASSERT_TRUE(RunTo("End"));
      cases.Frame(3);
      EXPECT_EQ(cases.State(), "End") << "another case's award";
      // Run 1 is ended by hand with the right id; after that the handler is switched to 11 for run
      // 2.
      cases.Fire(tv::AdventureAwardCompleteEventArgs::Create(11));
      awarded = 11;
    }
    ASSERT_TRUE(RunTo("Idle"));
    cases.Frame();
    EXPECT_EQ(cases.Take(), (Lines{"Result(11,0,outputs 1,record 0)", "Complete(11,0)"}));
    EXPECT_EQ(cases.record().mCurCaseId, 0);
  }
}

TEST_F(GameCaseManagerTest, BoatOnTheOutputSkipsLeaveAndArrive) {
  // The boat already stands at (2,4), where case 11 ends, so the machine has no way to travel and
  // the log starts with the result.
  cases.PutBoat(2, 4);
  cases.manager->StartGameCase(11, 1);  // a restart: no first trigger, no rudder wait
  ASSERT_TRUE(RunTo("RunPart"));
  EndStory();
  ASSERT_TRUE(RunTo("End"));
  cases.Fire(tv::AdventureAwardCompleteEventArgs::Create(11));
  ASSERT_TRUE(RunTo("Idle"));
  cases.Frame();
  EXPECT_EQ(cases.Take(), (Lines{"Result(11,0,outputs 1,record 0)", "Complete(11,0)"}));
}

// A guide case is tracked by the machine alone: the record's current id stays 0 while it plays,
// yet its completion is still recorded at the end.
TEST_F(GameCaseManagerTest, GuideCaseRunsAtOnceAndLivesInTheMachineOnly) {
  ASSERT_NE(cases.manager->SpawnCase(9, 0), nullptr);
  EXPECT_EQ(cases.record().mCurCaseId, 0);
  // A single frame leads straight to RunPart, with no leaving and no rudder wait, unlike the
  // adventure draw above.
  cases.Frame();
  EXPECT_EQ(cases.State(), "RunPart");
  EXPECT_EQ(Story(), "9900901-9900902");
  EndStory();
  // Idle is reached without an award event, although the result carries one output row.
  ASSERT_TRUE(RunTo("Idle"));
  cases.Frame();
  EXPECT_EQ(cases.Take(), (Lines{"Result(3001,0,outputs 1,record 0)", "Complete(3001,0)"}));
  EXPECT_TRUE(cases.manager->GetCaseIsComplete(3001));
}

// A case that fails still leaves and arrives, but its result code is 1, it has no output rows, and
// it does not wait for an award.
TEST_F(GameCaseManagerTest, FailedCaseCarriesNoOutputsAndEndsAtOnce) {
  cases.PutBoat(0, 0);
  cases.manager->StartGameCase(5002, 1);
  cases.Frame();
  // No event is fired in between, so the machine must get from start to Idle by frames alone; ten
  // are allowed for it.
  ASSERT_TRUE(RunTo("Idle", 10));
  cases.Frame();
  EXPECT_EQ(cases.Take(),
            (Lines{"Leave", "Arrive(map)", "Result(5002,1,outputs 0,record 5002)", "Complete(5002,1)"}));
  // The record still held 5002 when the result was announced and is cleared afterwards. The case
  // is not marked complete, so it stays open for a later draw.
  EXPECT_EQ(cases.record().mCurCaseId, 0);
  EXPECT_FALSE(cases.manager->GetCaseIsComplete(5002));
}

TEST_F(GameCaseManagerTest, PauseKeepsTheStoredCaseWhichRestartsFromItsFirstPart) {
  Rudder();
  cases.Frame();
  ASSERT_TRUE(RunTo("CheckStart"));
  cases.Fire(tv::RudderRotateEndCaseEventArgs::Create());
  ASSERT_TRUE(RunTo("RunPart"));
  // The pause comes in the middle of the plot. The machine drops to Idle while the record keeps
  // 11, which is what lets the case be started again later.
  cases.manager->PauseCase();
  cases.Frame(2);
  EXPECT_EQ(cases.State(), "Idle");
  EXPECT_EQ(cases.record().mCurCaseId, 11);
  // Result code 2 marks a paused case, beside 0 for success and 1 for failure.
  EXPECT_EQ(cases.Take().back(), "Complete(11,2)");
  EndStory();  // the paused case's story ends on its own; the case stays paused
  EXPECT_EQ(cases.State(), "Idle");
  cases.manager->StartGameCase(11, 1);
  ASSERT_TRUE(RunTo("RunPart"));
  EXPECT_EQ(Story(), "9900801-9900803") << "the restart plays the story again";
  EXPECT_EQ(cases.Case(11).mPartGroup.mCurIndex, 0);
  // Nothing current: a pause does nothing.
  cases.manager->PauseCase();
  // The frame and Take empty the log of what the second pause caused. With the record's id then
  // set to 0, the next pause must add no line.
  cases.Frame();
  cases.Take();
  cases.record().mCurCaseId = 0;
  cases.manager->PauseCase();
  cases.Frame();
  EXPECT_TRUE(cases.Take().empty());
}

// By the time the case waits in End it is settled and its result announced, so a pause there
// closes it with code 0 instead of code 2 and leaves no current case.
TEST_F(GameCaseManagerTest, PauseWhileWaitingForTheAwardFinishesTheCase) {
  cases.PutBoat(2, 4);
  cases.manager->StartGameCase(11, 1);
  ASSERT_TRUE(RunTo("RunPart"));
  EndStory();
  ASSERT_TRUE(RunTo("End"));
  cases.Frame();
  // Drops the result line, so the list checked below holds just what the pause adds.
  cases.Take();
  cases.manager->PauseCase();
  cases.Frame(2);
  EXPECT_EQ(cases.State(), "Idle");
  EXPECT_EQ(cases.Take(), (Lines{"Complete(11,0)"}));
  EXPECT_EQ(cases.record().mCurCaseId, 0);
  cases.manager->StartGameCase(11, 1);  // a fresh run, not a second settlement of the first
  // Starting puts 11 back into the record, which the late award must not clear. That award carries
  // the fresh run's own id, so comparing ids would not be enough to reject it.
  EXPECT_EQ(cases.record().mCurCaseId, 11);
  // The first run's award arriving late leaves the fresh run and its stored case alone.
  cases.Fire(tv::AdventureAwardCompleteEventArgs::Create(11));
  cases.Frame(2);
  EXPECT_EQ(cases.record().mCurCaseId, 11);
  EXPECT_EQ(cases.manager->GetMachineCaseId(), 11);
}

// The draw returns null while case 11 runs, but the request is kept: as soon as case 11 is
// awarded, the machine goes on to guide case 3001 without another call.
TEST_F(GameCaseManagerTest, GuideDrawWaitsForTheRunningCase) {
  cases.PutBoat(2, 4);
  cases.manager->StartGameCase(11, 1);
  ASSERT_TRUE(RunTo("RunPart"));
  EXPECT_EQ(cases.manager->SpawnCase(9, 0), nullptr);
  EXPECT_EQ(cases.manager->GetMachineCaseId(), 11);
  EXPECT_EQ(cases.record().mCurCaseId, 11);
  EndStory();
  ASSERT_TRUE(RunTo("End"));
  cases.Fire(tv::AdventureAwardCompleteEventArgs::Create(11));
  // RunTo starts from End, so the RunPart it finds belongs to a new run, and the id check confirms
  // that this is the guide case.
  ASSERT_TRUE(RunTo("RunPart"));
  EXPECT_EQ(cases.manager->GetMachineCaseId(), 3001);
  // While the guide case runs: no rudder draw, no save; a pause leaves it alone.
  const std::string stored = saves.Stored(tv::EGameSaveType::DataCenter_Case);
  // A refused draw gives 0 for both values. The stored text is compared before and after to show
  // that the refusal writes no save.
  EXPECT_EQ(Rudder(), 0);
  EXPECT_EQ(saves.Stored(tv::EGameSaveType::DataCenter_Case), stored);
  cases.manager->PauseCase();
  cases.Frame();
  EXPECT_EQ(cases.manager->GetMachineCaseId(), 3001);
  EXPECT_EQ(cases.State(), "RunPart");
  EndStory();
  ASSERT_TRUE(RunTo("Idle"));
  EXPECT_TRUE(cases.manager->GetCaseIsComplete(3001));
}

// StartGameCase during a guide case leaves 3001 in the machine and keeps 11 waiting. A pause takes
// back the waiting start without stopping the guide case.
TEST_F(GameCaseManagerTest, RestartWhileAGuideCaseRunsWaitsAndAPauseDropsIt) {
  cases.manager->SpawnCase(9, 0);
  cases.Frame();
  cases.manager->StartGameCase(11, 1);
  EXPECT_EQ(cases.manager->GetMachineCaseId(), 3001);
  cases.manager->PauseCase();
  EndStory();
  ASSERT_TRUE(RunTo("Idle"));
  // Two more frames would give a still waiting case 11 time to start; the machine must stay in
  // Idle with id 0.
  cases.Frame(2);
  EXPECT_EQ(cases.State(), "Idle");
  EXPECT_EQ(cases.manager->GetMachineCaseId(), 0);
}

TEST_F(GameCaseManagerTest, EnteredWithoutACaseReportsNoResult) {
  // The state is built by hand, without a draw: 11 goes into the machine's data and 44 into the
  // record. The machine leaves Idle on its own id.
  cases.manager->mCurCaseSetId = 1;
  cases.record().mCurCaseId = 44;
  cases.manager->CaseFsm()->SetData<tv::VarInt32>(tv::GameCaseManager::kCurrentCaseId, tv::VarInt32(11));
  cases.Frame();
  ASSERT_EQ(cases.State(), "LeaveLocation");
  cases.mapAnswers = false;
  // The id is removed while the machine is in LeaveLocation, so what follows finds no case and
  // must fall back to Idle.
  cases.manager->CaseFsm()->RemoveData(tv::GameCaseManager::kCurrentCaseId);
  cases.Frame(2);
  EXPECT_EQ(cases.State(), "Idle");
  cases.Take();
  EXPECT_EQ(cases.manager->GetCurCaseSetType(), tv::EGameCaseSetType::Adventure);
  // The set type is looked up from the current set id at the time of the call; an id without a set
  // gives Undefined and an error in the log.
  cases.manager->mCurCaseSetId = 55;
  EXPECT_EQ(cases.manager->GetCurCaseSetType(), tv::EGameCaseSetType::Undefined);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[游戏事件] 事件集Id:55不存在"));
}

}  // namespace
}  // namespace adventure_test
