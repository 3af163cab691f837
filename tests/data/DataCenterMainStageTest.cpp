/*
 * Checks how DataCenterMainStage advances through the stages, what it saves and how it reads
 * stored text back. The record keeps two zero-based indexes, the current stage and the last
 * cleared one, and each save reports the cleared index to analytics. A fresh record has -1 as its
 * cleared index, while stored text without that member reads 0, and this difference shapes several
 * of the loading tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataCenterMainStage.h"
#include "framework/FrameworkEntry.h"
#include "progression/MainStageManager.h"
#include "tests/data/DataParts.h"

namespace {

using tv::DataCenterMainStage;
using tv::EGameSaveType;
using tv::EMainStageState;

class DataCenterMainStageTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
  data_test::PlayerData& data = data_test::AddPlayerData(world);
  data_test::ProgressRecords& progress = data_test::AddProgressRecords(world);

  DataCenterMainStageTest() {
    // Three stages, the last one a boss, give the indexes 0 to 2.
    world.Fill(progress.config->mainStageList, data_test::Table({"id\tisBoss", "1\t0", "2\t0", "3\t1"}));
    stages_ = tv::FrameworkEntry::GetModule<tv::MainStageManager>();
    // The manager's stages are built here from the config rows, so that progress has an end to
    // stop at.
    for (const auto& row : progress.config->mainStageList.values())
      stages_->mMainStages.push_back(std::make_shared<tv::MainStage>(row));
  }
  std::string Stored() { return saves.Stored(EGameSaveType::DataCenter_MainStage); }
  // The stages' states as they were last updated.
  std::vector<EMainStageState> States() {
    std::vector<EMainStageState> states;
    for (const auto& stage : stages_->GetAllMainStages()) states.push_back(stage->GetState());
    return states;
  }

  // The test's own record; the stages read the data centre's.
  DataCenterMainStage record;
  std::shared_ptr<tv::MainStageManager> stages_;
};

TEST_F(DataCenterMainStageTest, ProgressStopsAtTheLastStageAndEverySaveReportsTheClearedIndex) {
  EXPECT_EQ(record.GetCurProgressIndex(), 0);
  EXPECT_EQ(record.GetCompleteIndex(), -1);
  record.UpdateCurProgress();
  EXPECT_EQ(record.GetCurProgressIndex(), 1);
  EXPECT_EQ(record.GetCompleteIndex(), 0);
  // The second call moves to stage 2 and clears 1. The third clears 2 but finds no further stage,
  // so both indexes end at 2.
  record.UpdateCurProgress();
  record.UpdateCurProgress();
  EXPECT_EQ(record.GetCurProgressIndex(), 2) << "the last of three stages keeps the index";
  EXPECT_EQ(record.GetCompleteIndex(), 2);
  EXPECT_EQ(data.analytics->mainStages, (std::vector<int32_t>{0, 1, 2}));
  EXPECT_EQ(Stored(), R"({"curProgress":2,"completeIndex":2})");
}

TEST_F(DataCenterMainStageTest, TheDebugSetterUpdatesTheStagesBeforeSaving) {
  // The stages take their state from the data centre's record, so this test has to change that one
  // instead of the fixture's own.
  tv::DataCenterMainStage& live = *data.center().m_dataCenterMainStage;
  live.SetCurProgressIndex(2);
  EXPECT_EQ(States(),
            (std::vector<EMainStageState>{EMainStageState::CommonComplete, EMainStageState::CommonComplete,
                                          EMainStageState::BossCurrent}));
  // Setting the current index to 2 makes 1 the cleared index, and that is the value reported.
  EXPECT_EQ(data.analytics->mainStages, std::vector<int32_t>{1});
  // Back at the first stage nothing is cleared. The -1 must be written, because a missing member
  // would be read as 0, meaning the first stage is cleared.
  live.SetCurProgressIndex(0);
  EXPECT_EQ(Stored(), R"({"completeIndex":-1})") << "-1 is written, 0 is not";
  EXPECT_EQ(data.analytics->mainStages, (std::vector<int32_t>{1, -1}));
}

TEST_F(DataCenterMainStageTest, StageSetsAreSavedWithTheNextSaveAndReadBack) {
  record.CompleteStage(101);
  record.RecordChallengeStage(101);
  record.RecordChallengeStage(102);
  // Completing and recording stages change the sets in memory without saving.
  EXPECT_EQ(saves.Version(EGameSaveType::DataCenter_MainStage), 0);
  EXPECT_TRUE(record.GetIsComplete(101));
  EXPECT_FALSE(record.GetIsComplete(102));
  EXPECT_TRUE(record.GetIsChallengeStage(102));
  record.UpdateCurProgress();
  // The cleared index is 0 here and is therefore left out of the text.
  EXPECT_EQ(Stored(), R"({"curProgress":1,"completeIds":[101],"challengeIds":[101,102]})");

  DataCenterMainStage loaded;
  loaded.Load();
  EXPECT_EQ(loaded.ToJson(), Stored());
  EXPECT_EQ(loaded.GetCompleteIndex(), 0) << "an absent member reads 0";
  EXPECT_TRUE(loaded.GetIsChallengeStage(102));
}

TEST_F(DataCenterMainStageTest, BadStoredValuesLogOnce) {
  // One bad id in the list refuses the whole text, so the current index of 1 is not taken.
  saves.Store(EGameSaveType::DataCenter_MainStage, R"({"curProgress":1,"completeIds":["x"]})");
  log().Clear();
  record.Load();
  EXPECT_EQ(record.ToJson(), R"({"completeIndex":-1})");
  EXPECT_EQ(world.Errors(), 1u);

  // Here the fault lies in a plain number: that member is skipped and the rest of the text still
  // loads.
  saves.Store(EGameSaveType::DataCenter_MainStage, R"({"curProgress":1,"completeIndex":"none"})");
  log().Clear();
  record.Load();
  EXPECT_EQ(record.GetCurProgressIndex(), 1);
  EXPECT_EQ(record.GetCompleteIndex(), -1) << "a cleared index that is no number stays as it was";
  EXPECT_EQ(log().Texts(engine::LogLevel::Error), std::vector<std::string>{"FromJson Parse int failed"});
}

TEST_F(DataCenterMainStageTest, JsonThatIsNoObjectIsUnreadableAndClearsNoStage) {
  // These are valid JSON but no objects. Read as an object without members they would give a
  // cleared index of 0, so they have to be refused for the index to stay at -1.
  for (const char* text : {"[]", "7", "null"}) {
    SCOPED_TRACE(text);
    saves.Store(EGameSaveType::DataCenter_MainStage, text);
    log().Clear();
    DataCenterMainStage loaded;
    loaded.Load();
    EXPECT_EQ(loaded.GetCompleteIndex(), -1);
    EXPECT_EQ(log().Texts(engine::LogLevel::Error),
              std::vector<std::string>{"存档数据无法解析，key=DataCenter_MainStage，expected an object"});
  }
}

TEST_F(DataCenterMainStageTest, DeeplyNestedStoredValuesAreLoggedNotFatal) {
  // 200,000 nested arrays would exhaust the stack of a reader that recurses without a limit. The
  // load has to end in one logged error instead.
  const std::string nested = std::string(200'000, '[') + std::string(200'000, ']');
  // The first text nests inside a number member and the second inside the id list. In the second
  // the readable index of 1 is not taken either.
  for (const std::string& text : {R"({"curProgress":)" + nested + R"(,"completeIndex":2})",
                                  R"({"curProgress":1,"completeIds":[)" + nested + "]}"}) {
    saves.Store(EGameSaveType::DataCenter_MainStage, text);
    log().Clear();
    DataCenterMainStage loaded;
    loaded.Load();
    EXPECT_EQ(world.Errors(), 1u);
    EXPECT_EQ(loaded.GetCurProgressIndex(), 0) << "neither text reads a current index";
  }
}

}  // namespace
