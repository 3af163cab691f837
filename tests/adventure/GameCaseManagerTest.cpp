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
  GameCaseManagerTest() {
    OpenStoryScreen(runtime());
    Fill(tables_->storyList,
         data_test::Table({"storyId\tdialogue", "9900801\t出海", "9900802\t起风了", "9900803\t到了",
                           "9900804\t又见面了", "9900901\t教程", "9900902\t完"}));
    log().Clear();
  }
  int32_t Rudder(int32_t setId = 1, int32_t chapterId = 1) {
    int32_t icon = 0;
    int32_t quality = 0;
    manager_->SpawnCase(setId, chapterId, icon, quality);
    return icon * 10 + quality;
  }
  // Frames until the machine reaches the state (at most n); false when it does not.
  bool RunTo(const std::string& state, int n = 8) {
    for (int i = 0; i < n; ++i) {
      if (State() == state) return true;
      Frame();
    }
    return State() == state;
  }
  // The story range being played; empty when none plays.
  std::string Story() const {
    const auto player = StoryPlayer();
    return player->isPlay ? std::to_string(player->startId) + "-" + std::to_string(player->endId) : "";
  }
  // Skips the playing story and runs the window's closing sequence, which ends with the story's callback.
  void EndStory() {
    const auto player = StoryPlayer();
    ASSERT_TRUE(player->isPlay);
    ASSERT_NE(player->Window(), nullptr);
    Tap(player->Window()->btnSkip.Get());
    Frames(13);
  }
};

TEST_F(GameCaseManagerTest, TypicalAdventureCaseWalksTheMapProtocol) {
  ASSERT_EQ(Rudder(), 12);  // case 11: icon 1, quality 2
  Frame();
  EXPECT_EQ(State(), "LeaveLocation");
  ASSERT_TRUE(RunTo("CheckStart"));
  Frame(3);
  EXPECT_EQ(State(), "CheckStart");  // waits for the rudder
  Fire(tv::RudderRotateEndCaseEventArgs::Create());
  ASSERT_TRUE(RunTo("RunPart"));
  EXPECT_EQ(Story(), "9900801-9900803");
  EXPECT_FALSE(Case(11).mFirstTrigger);
  Frame(2);
  EXPECT_EQ(State(), "RunPart");
  EXPECT_EQ(StoryPlayer()->Window()->txtDialogue->GetText(), "出海") << "the plot plays its rows";
  EndStory();
  ASSERT_TRUE(RunTo("End"));
  // Settled before the result fires: completed, record cleared and saved.
  EXPECT_TRUE(manager_->GetCaseIsComplete(11));
  Frame(3);
  EXPECT_EQ(State(), "End");
  Fire(tv::AdventureAwardCompleteEventArgs::Create(12));  // another case: ignored
  Frame(2);
  EXPECT_EQ(State(), "End");
  Fire(tv::AdventureAwardCompleteEventArgs::Create(11));
  ASSERT_TRUE(RunTo("Idle"));
  Frame();
  EXPECT_EQ(Take(), (Lines{"Leave", "Show(11,b11)", "Arrive(popup)", "Result(11,0,outputs 1,record 0)",
                           "Complete(11,0)"}));
  EXPECT_EQ(record().mCurCaseId, 0);
}

TEST_F(GameCaseManagerTest, SettledCaseIsStoredBeforeTheResultIsAnnounced) {
  Rudder();
  Frame();
  ASSERT_TRUE(RunTo("CheckStart"));
  Fire(tv::RudderRotateEndCaseEventArgs::Create());
  ASSERT_TRUE(RunTo("RunPart"));
  EndStory();
  ASSERT_TRUE(RunTo("End"));
  // A quit now (before the award) finds the case completed and no longer current.
  const std::string stored = StoredRecord(tv::EGameSaveType::DataCenter_Case);
  EXPECT_NE(stored.find("\"caseComplete\":[11"), std::string::npos) << stored;
  EXPECT_EQ(stored.find("\"curCaseId\":11"), std::string::npos) << stored;
}

TEST_F(GameCaseManagerTest, AnAwardGivenWithinTheResultsDeliveryEndsTheCaseButOnlyItsOwn) {
  // The result's listener awards at once, as the map screen does for a popup case without rewards.
  int32_t awarded = 12;
  using Handler = engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>;
  tv::EventComponent::instance->Subscribe(
      tv::CaseResultEventArgs::EventId,
      Handler::FromFunction([&](const std::any&, const std::shared_ptr<tv::GameEventArgs>&) {
        Fire(tv::AdventureAwardCompleteEventArgs::Create(awarded));
      }),
      false);
  PutBoat(2, 4);
  for (const int32_t run : {1, 2}) {
    SCOPED_TRACE(run);
    manager_->StartGameCase(11, 1);
    ASSERT_TRUE(RunTo("RunPart"));
    EndStory();
    if (run == 1) {
      ASSERT_TRUE(RunTo("End"));
      Frame(3);
      EXPECT_EQ(State(), "End") << "another case's award";
      Fire(tv::AdventureAwardCompleteEventArgs::Create(11));
      awarded = 11;
    }
    ASSERT_TRUE(RunTo("Idle"));
    Frame();
    EXPECT_EQ(Take(), (Lines{"Result(11,0,outputs 1,record 0)", "Complete(11,0)"}));
    EXPECT_EQ(record().mCurCaseId, 0);
  }
}

TEST_F(GameCaseManagerTest, BoatOnTheOutputSkipsLeaveAndArrive) {
  PutBoat(2, 4);
  manager_->StartGameCase(11, 1);  // a restart: no first trigger, no rudder wait
  ASSERT_TRUE(RunTo("RunPart"));
  EndStory();
  ASSERT_TRUE(RunTo("End"));
  Fire(tv::AdventureAwardCompleteEventArgs::Create(11));
  ASSERT_TRUE(RunTo("Idle"));
  Frame();
  EXPECT_EQ(Take(), (Lines{"Result(11,0,outputs 1,record 0)", "Complete(11,0)"}));
}

TEST_F(GameCaseManagerTest, GuideCaseRunsAtOnceAndLivesInTheMachineOnly) {
  ASSERT_NE(manager_->SpawnCase(9, 0), nullptr);
  EXPECT_EQ(record().mCurCaseId, 0);
  Frame();
  EXPECT_EQ(State(), "RunPart");
  EXPECT_EQ(Story(), "9900901-9900902");
  EndStory();
  ASSERT_TRUE(RunTo("Idle"));
  Frame();
  EXPECT_EQ(Take(), (Lines{"Result(3001,0,outputs 1,record 0)", "Complete(3001,0)"}));
  EXPECT_TRUE(manager_->GetCaseIsComplete(3001));
}

TEST_F(GameCaseManagerTest, FailedCaseCarriesNoOutputsAndEndsAtOnce) {
  PutBoat(0, 0);
  manager_->StartGameCase(5002, 1);
  Frame();
  ASSERT_TRUE(RunTo("Idle", 10));
  Frame();
  EXPECT_EQ(Take(),
            (Lines{"Leave", "Arrive(map)", "Result(5002,1,outputs 0,record 5002)", "Complete(5002,1)"}));
  EXPECT_EQ(record().mCurCaseId, 0);
  EXPECT_FALSE(manager_->GetCaseIsComplete(5002));
}

TEST_F(GameCaseManagerTest, PauseKeepsTheStoredCaseWhichRestartsFromItsFirstPart) {
  Rudder();
  Frame();
  ASSERT_TRUE(RunTo("CheckStart"));
  Fire(tv::RudderRotateEndCaseEventArgs::Create());
  ASSERT_TRUE(RunTo("RunPart"));
  manager_->PauseCase();
  Frame(2);
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(record().mCurCaseId, 11);
  EXPECT_EQ(Take().back(), "Complete(11,2)");
  EndStory();  // the paused case's story ends on its own; the case stays paused
  EXPECT_EQ(State(), "Idle");
  manager_->StartGameCase(11, 1);
  ASSERT_TRUE(RunTo("RunPart"));
  EXPECT_EQ(Story(), "9900801-9900803") << "the restart plays the story again";
  EXPECT_EQ(Case(11).mPartGroup.mCurIndex, 0);
  // Nothing current: a pause does nothing.
  manager_->PauseCase();
  Frame();
  Take();
  record().mCurCaseId = 0;
  manager_->PauseCase();
  Frame();
  EXPECT_TRUE(Take().empty());
}

TEST_F(GameCaseManagerTest, PauseWhileWaitingForTheAwardFinishesTheCase) {
  PutBoat(2, 4);
  manager_->StartGameCase(11, 1);
  ASSERT_TRUE(RunTo("RunPart"));
  EndStory();
  ASSERT_TRUE(RunTo("End"));
  Frame();
  Take();
  manager_->PauseCase();
  Frame(2);
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(Take(), (Lines{"Complete(11,0)"}));
  EXPECT_EQ(record().mCurCaseId, 0);
  manager_->StartGameCase(11, 1);  // a fresh run, not a second settlement of the first
  EXPECT_EQ(record().mCurCaseId, 11);
  // The first run's award arriving late leaves the fresh run and its stored case alone.
  Fire(tv::AdventureAwardCompleteEventArgs::Create(11));
  Frame(2);
  EXPECT_EQ(record().mCurCaseId, 11);
  EXPECT_EQ(manager_->GetMachineCaseId(), 11);
}

TEST_F(GameCaseManagerTest, GuideDrawWaitsForTheRunningCase) {
  PutBoat(2, 4);
  manager_->StartGameCase(11, 1);
  ASSERT_TRUE(RunTo("RunPart"));
  EXPECT_EQ(manager_->SpawnCase(9, 0), nullptr);
  EXPECT_EQ(manager_->GetMachineCaseId(), 11);
  EXPECT_EQ(record().mCurCaseId, 11);
  EndStory();
  ASSERT_TRUE(RunTo("End"));
  Fire(tv::AdventureAwardCompleteEventArgs::Create(11));
  ASSERT_TRUE(RunTo("RunPart"));
  EXPECT_EQ(manager_->GetMachineCaseId(), 3001);
  // While the guide case runs: no rudder draw, no save; a pause leaves it alone.
  const std::string stored = StoredRecord(tv::EGameSaveType::DataCenter_Case);
  EXPECT_EQ(Rudder(), 0);
  EXPECT_EQ(StoredRecord(tv::EGameSaveType::DataCenter_Case), stored);
  manager_->PauseCase();
  Frame();
  EXPECT_EQ(manager_->GetMachineCaseId(), 3001);
  EXPECT_EQ(State(), "RunPart");
  EndStory();
  ASSERT_TRUE(RunTo("Idle"));
  EXPECT_TRUE(manager_->GetCaseIsComplete(3001));
}

TEST_F(GameCaseManagerTest, RestartWhileAGuideCaseRunsWaitsAndAPauseDropsIt) {
  manager_->SpawnCase(9, 0);
  Frame();
  manager_->StartGameCase(11, 1);
  EXPECT_EQ(manager_->GetMachineCaseId(), 3001);
  manager_->PauseCase();
  EndStory();
  ASSERT_TRUE(RunTo("Idle"));
  Frame(2);
  EXPECT_EQ(State(), "Idle");
  EXPECT_EQ(manager_->GetMachineCaseId(), 0);
}

TEST_F(GameCaseManagerTest, EnteredWithoutACaseReportsNoResult) {
  manager_->mCurCaseSetId = 1;
  record().mCurCaseId = 44;
  manager_->CaseFsm()->SetData<tv::VarInt32>(tv::GameCaseManager::kCurrentCaseId, tv::VarInt32(11));
  Frame();
  ASSERT_EQ(State(), "LeaveLocation");
  mapAnswers_ = false;
  manager_->CaseFsm()->RemoveData(tv::GameCaseManager::kCurrentCaseId);
  Frame(2);
  EXPECT_EQ(State(), "Idle");
  Take();
  EXPECT_EQ(manager_->GetCurCaseSetType(), tv::EGameCaseSetType::Adventure);
  manager_->mCurCaseSetId = 55;
  EXPECT_EQ(manager_->GetCurCaseSetType(), tv::EGameCaseSetType::Undefined);
  EXPECT_TRUE(log().Contains(engine::LogLevel::Error, "[游戏事件] 事件集Id:55不存在"));
}

}  // namespace
}  // namespace adventure_test
