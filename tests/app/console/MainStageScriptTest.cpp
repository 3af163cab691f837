// The main stage played through `tessily run --script` from a new account's lobby on the Sail tab: the
// current strip node opens the stage's details, a reward cell its item details and a source row its jump
// (the bank is locked at level 1: its note shows), then the challenge plays the before-plot story and the
// battle to its result screen, whose confirm returns to the Sail tab.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "ScriptRunSupport.h"

namespace {

using namespace script_run;

class MainStageScriptTest : public ScriptRunTest {};

TEST_F(MainStageScriptTest, TheCurrentStagesRewardSourceChallengeStoryAndBattleReturnToTheSailTab) {
  const RunResult run = RunScript("stage", kNewCaptain +
                                               "status\n"
                                               "tap UIMainStageWindow/UIMainStageNode_0\n"
                                               "screen\n"
                                               "tap \"500\"\n"
                                               "screen\n"
                                               "tap \"前往银行\"\n"
                                               "screen\n"
                                               "tap UIMainStageWindow/UIMainStageNode_0\n"
                                               "tap UIMainStageDetailsWindow/root/btnChallenge\n"
                                               "screen\n"
                                               "tap UIStoryWindow/btnSkip\n"
                                               "wait 1\n"
                                               "screen\n"
                                               "wait --until-idle\n"
                                               "screen\n"
                                               "tap UIBattleResultWindow/btnConfirm\n"
                                               "screen\n"
                                               "status\n"
                                               "log 5000\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << ReadFile(folder_ / "stage.err");
  const auto after = [&](const std::string& command, const std::string& reading = "screen") {
    return Answer(run.out, reading, run.out.find("> " + command + "\n"));
  };
  const auto has = [](const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
  };
  const auto window = [&](const std::string& screen, const std::string& name) {
    return has(screen, name + " (");
  };

  // The strip's current node: the first stage's details with its powers, four rewards and the challenge.
  const std::string details = after("tap UIMainStageWindow/UIMainStageNode_0");
  EXPECT_TRUE(window(details, "UIMainStageDetailsWindow")) << details;
  for (const char* part : {"\"初出茅庐\"", "\"我方\"", "\"敌方\"", "list rewardScroll: 4 items",
                           "button \"500\"", "button \"挑战\""})
    EXPECT_TRUE(has(details, part)) << part << "\n" << details;

  // The gold cell's details list its sources; the bank's row, locked at level 1, toasts its note and opens
  // nothing (the Sail tab stays).
  const std::string item = after("tap \"500\"");
  EXPECT_TRUE(window(item, "UIItemDetailsWindow")) << item;
  EXPECT_TRUE(has(item, "\"金币\"") && has(item, "button \"前往出航\"") && has(item, "button \"前往银行\""))
      << item;
  EXPECT_TRUE(has(Answer(run.out, "tap \"前往银行\""), "toast \"提示\": \"船长等级达到2级后解锁\""))
      << run.out;
  const std::string jumped = after("tap \"前往银行\"");
  EXPECT_TRUE(window(jumped, "UISailingWindow") && window(jumped, "UIMainStageWindow")) << jumped;
  EXPECT_FALSE(window(jumped, "UIItemDetailsWindow")) << jumped;

  // The challenge (the captain is seated) starts the before-plot story; past it, the battle's HUD.
  EXPECT_TRUE(window(after("tap UIMainStageDetailsWindow/root/btnChallenge"), "UIStoryWindow")) << run.out;
  const size_t challenged = run.out.find("> tap UIMainStageDetailsWindow/root/btnChallenge\n");
  const std::string battle = Answer(run.out, "screen", run.out.find("> wait 1\n", challenged));
  EXPECT_TRUE(window(battle, "UIBattleWindow")) << battle;
  EXPECT_TRUE(has(battle, "\"OldSalt\"") && has(battle, "\"海怪群\"")) << battle;
  EXPECT_FALSE(window(battle, "UIStoryWindow")) << battle;

  // The playback keeps the console busy until the result screen.
  EXPECT_TRUE(has(Answer(run.out, "wait --until-idle"), "idle after")) << run.out;
  const std::string result = after("wait --until-idle");
  EXPECT_TRUE(window(result, "UIBattleResultWindow") && has(result, "button btnConfirm")) << result;

  // The confirm returns to the Sail tab with the strip, the battle screens gone.
  const std::string back = after("tap UIBattleResultWindow/btnConfirm");
  EXPECT_TRUE(window(back, "UISailingWindow") && window(back, "UIMainStageWindow") &&
              window(back, "UILobbyWindow"))
      << back;
  EXPECT_FALSE(window(back, "UIBattleWindow") || window(back, "UIBattleResultWindow")) << back;

  // The completed stage follows the battle's winner: stage 0 after a win, still none after a loss.
  const std::string log = Answer(run.out, "log 5000");
  const size_t at = log.find("\"winner\":");
  ASSERT_NE(at, std::string::npos) << "the battle's record is logged\n" << log;
  const int winner = std::atoi(log.c_str() + at + 9);
  ASSERT_TRUE(winner == 1 || winner == 2) << log;
  EXPECT_EQ(Number(Answer(run.out, "status"), "main stage completed"), -1) << run.out;
  EXPECT_EQ(Number(after("tap UIBattleResultWindow/btnConfirm", "status"), "main stage completed"),
            winner == 1 ? 0 : -1)
      << run.out;

  // Nothing on the path is missing: the battle window's atlas, the battle's cues, the heads.
  for (const char* part : MissingAssetLinesAnd({"[error]"}))
    EXPECT_FALSE(has(log, part)) << part << "\n" << log;
}

}  // namespace
