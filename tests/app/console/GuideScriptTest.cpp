// The beginner guide and the testers' debug tools played through `tessily run --script`: a new account is
// led from the main-task panel to the task's details by the guide's overlay (a tap elsewhere is refused,
// the pointed control takes the tap), a finished guide does not start again on the next launch; the
// debug command lists, sets and presses the options, whose buttons open the bag, the battle pass, the
// triggered gift and the custom test battle.
#include <gtest/gtest.h>

#include <string>

#include "ScriptRunSupport.h"

namespace {

using namespace script_run;

// No error line and no missing asset in what `log` printed.
void ExpectCleanLog(const std::string& log) {
  // The shared list of missing-asset lines is extended by the error tag, so a single error line of
  // whatever origin fails the check.
  for (const char* bad : MissingAssetLinesAnd({"[error]"}))
    EXPECT_EQ(log.find(bad), std::string::npos) << bad << " in\n" << log;
}

// A new account with the guide on: the captain named and the first story tapped through.
const std::string kGuidedCaptain =
    "type UICreateRoleWindow/inputField OldSalt\ntap UICreateRoleWindow/btnConfirm\n" + kFirstStory +
    "wait --until-idle\n";

// The tests launch the game with a script and read its transcript afterwards. Two of them launch
// it a second time to see what was kept: the second script names no captain and relies on the
// account that the first run left behind. Answer without a start position serves for the first
// reading of its kind; later ones are looked up from the echo of the command before them.
class GuideScriptTest : public ScriptRunTest {};

// Covers one pass through both steps of the guide and then a new launch, on which it must stay
// away.
TEST_F(GuideScriptTest, TheFirstGuideLeadsFromTheMainTaskPanelToItsDetailsAndDoesNotStartAgain) {
  // The taps use --at because the guide's window lies over the others: a plain tap fails when
  // something other than its target takes the touch, while --at delivers it and reports the taker.
  // The first tap aims away from the pointed control on purpose, and the frame after it lets the
  // guide react before the next one.
  const RunResult first = RunScript("guide", kGuidedCaptain +
                                                 "screen\n"
                                                 "tap --at UILobbyWindow/objBottomBtns/btnSail\n"
                                                 "frames 1\n"
                                                 "tap --at UILobbyWindow/UILobbyMainTaskPanel/btnGet\n"
                                                 "screen\n"
                                                 "tap --at UIMainTaskDetailWindow/imgPanel/btnConfirm\n"
                                                 "wait --until-idle\n"
                                                 "screen\n"
                                                 "log 2000\n");
  ASSERT_EQ(first.exitCode, 0) << first.out << ReadFile(folder_ / "guide.err");
  const std::string pointed = Answer(first.out, "screen");
  // The screen lists its topmost window first, so a prefix check also proves that nothing lies
  // above the guide.
  EXPECT_TRUE(pointed.starts_with("UIBeginnerGuideWindow (Topmost layer)\n")) << pointed;
  EXPECT_NE(pointed.find("船长，先看看主线任务吧！"), std::string::npos) << pointed;

  // A forced step takes a tap elsewhere and keeps pointing.
  EXPECT_NE(Answer(first.out, "tap --at UILobbyWindow/objBottomBtns/btnSail")
                .find("taken by UIBeginnerGuideWindow"),
            std::string::npos);
  // Searched from the echo of the tap on the task panel, since the first screen reading still
  // shows step one.
  const std::string details =
      Answer(first.out, "screen", first.out.find("> tap --at UILobbyWindow/UILobbyMainTaskPanel"));
  EXPECT_NE(details.find("UIMainTaskDetailWindow (Normal layer)"), std::string::npos) << details;
  EXPECT_NE(details.find("点击领取奖励。"), std::string::npos)
      << "the second step points at the confirm button";

  // One tap on the confirm button has three effects to check here: the guide is gone, the details
  // are closed and the last step's lock is released. A lock left behind would keep blocking the
  // player's touches.
  const std::string after = Answer(first.out, "screen", first.out.find("> tap --at UIMainTaskDetailWindow"));
  EXPECT_EQ(after.find("UIBeginnerGuideWindow"), std::string::npos) << after;
  EXPECT_EQ(after.find("UIMainTaskDetailWindow"), std::string::npos) << "the confirm closed the details";
  EXPECT_EQ(after.find("LockAction_3"), std::string::npos) << "the last step's lock went with the first case";
  // There is one log reading and it comes last, so it covers the guide from its start to its end.
  ExpectCleanLog(Answer(first.out, "log 2000"));

  // No captain is named in this script; the run continues with the account from the first one.
  const RunResult second = RunScript("again", "wait --until-idle\nscreen\n");
  ASSERT_EQ(second.exitCode, 0) << second.out;
  const std::string screen = Answer(second.out, "screen");
  EXPECT_EQ(screen.find("UIBeginnerGuideWindow"), std::string::npos) << "the finished guide stays finished\n"
                                                                     << screen;
  // Without this check the guide could be absent merely because a new account was still waiting
  // for its captain's name.
  EXPECT_EQ(screen.find("UICreateRoleWindow"), std::string::npos);
}

// A restart while the guide points at the details' button: the recovery taps the task panel for the
// player, so the details are open again and the same step points at their button, which ends the guide.
TEST_F(GuideScriptTest, ARestartInTheSecondStepReopensTheDetailsAndTheGuideEndsOnTheirButton) {
  // The script stops right after the tap that opens the details, which leaves the guide between
  // its two steps.
  const RunResult first =
      RunScript("guide", kGuidedCaptain + "tap --at UILobbyWindow/UILobbyMainTaskPanel/btnGet\nstatus\n");
  ASSERT_EQ(first.exitCode, 0) << first.out << ReadFile(folder_ / "guide.err");
  // Stops the test unless the first run really ended in step 2 of guide 1, because the second
  // launch would otherwise examine a different situation.
  ASSERT_NE(Answer(first.out, "status").find("guide record: {\"currentGuideId\":1,\"currentStepId\":2}\n"),
            std::string::npos)
      << first.out;

  // Nothing in this script opens the details before the first screen reading, so finding them
  // there shows that the recovery did it.
  const RunResult second = RunScript("again",
                                     "wait --until-idle\n"
                                     "screen\n"
                                     "tap --at UIMainTaskDetailWindow/imgPanel/btnConfirm\n"
                                     "wait --until-idle\n"
                                     "status\n");
  ASSERT_EQ(second.exitCode, 0) << second.out << ReadFile(folder_ / "again.err");
  const std::string screen = Answer(second.out, "screen");
  // Guide on top, the second step's text and the details window together show that the step was
  // resumed rather than the guide begun anew.
  EXPECT_TRUE(screen.starts_with("UIBeginnerGuideWindow (Topmost layer)\n")) << screen;
  EXPECT_NE(screen.find("点击领取奖励。"), std::string::npos) << screen;
  EXPECT_NE(screen.find("UIMainTaskDetailWindow (Normal layer)"), std::string::npos) << screen;
  // The record now lists guide 1 as complete, so the resumed step was finished and saved, not just
  // hidden.
  EXPECT_NE(Answer(second.out, "status").find("guide record: {\"completeGuideId\":[1],"), std::string::npos)
      << second.out;
}

// One long session instead of several launches, so the order matters: the options change the
// account for the commands after them.
TEST_F(GuideScriptTest, TheDebugOptionsSetTheLevelAndOpenTheBagThePassTheTriggeredGiftAndATestBattle) {
  // Everything is unlocked before the battle pass entry is tapped, and the crew member's id is set
  // before the gift is triggered, since the press uses what was set. The path through
  // transRightContent picks the right side's input field. The write to a read-only option stands
  // last because a failing command ends the script, and the log is read before it.
  const RunResult run =
      RunScript("debug", kNewCaptain +
                             "debug list 用户信息\n"
                             "debug set 用户等级 5\n"
                             "status\n"
                             "debug press 打开背包\n"
                             "screen\n"
                             "tap UIBagWindow/btnBack\n"
                             "tap btnTown\n"
                             "debug press 全部解锁\n"
                             "tap UILobbyWindow/UIFunctionPanel/btnBattlePass\n"
                             "screen\n"
                             "back\n"
                             "debug set 指定角色ID 10001\n"
                             "debug press 触发礼包\n"
                             "wait 2\n"
                             "tap UILobbyWindow/UIFunctionPanel/btnTriggerGift\n"
                             "screen\n"
                             "back\n"
                             "debug press 测试自定义战斗\n"
                             "tap UITestFighterWindow/btnAddLeft\n"
                             "tap UITestFighterWindow/btnAddRight\n"
                             "type UITestFighterWindow/transRightContent/UITestFighterItem/inputId 50001\n"
                             "tap UITestFighterWindow/btnStart\n"
                             "wait 30\n"
                             "screen\n"
                             "tap UIBattleResultWindow/btnConfirm\n"
                             "wait --until-idle\n"
                             "screen\n"
                             "log 2000\n"
                             "debug set 初始化结果 x\n");
  // Failure is the expected ending here, so the exit code is 1. It would be 1 as well if an
  // earlier command had failed; the check of the final reply at the end tells the two cases apart.
  EXPECT_EQ(run.exitCode, 1) << "the read-only option ends the script\n" << run.out;
  // The level is listed before it is set, so the 1 here and the 5 in the status reading show a
  // real change.
  EXPECT_EQ(Answer(run.out, "debug list 用户信息"), "11 [用户信息] 用户等级 = 1\n");
  // Compared up to the bracket, which leaves open what the reply adds after the new value.
  EXPECT_TRUE(Answer(run.out, "debug set 用户等级 5").starts_with("set 用户等级 = 5 (")) << run.out;
  EXPECT_NE(Answer(run.out, "status").find("level: 5"), std::string::npos);
  EXPECT_NE(Answer(run.out, "screen").find("UIBagWindow (Normal layer)"), std::string::npos);

  // Starting at the press that unlocks everything skips the bag's screen reading and reaches the
  // one made with the battle pass open.
  const std::string pass = Answer(run.out, "screen", run.out.find("> debug press 全部解锁"));
  EXPECT_NE(pass.find("UIBattlePassWindow (Normal layer)"), std::string::npos) << pass;
  const std::string gift = Answer(run.out, "screen", run.out.find("> debug press 触发礼包"));
  EXPECT_NE(gift.find("UITriggerEduGiftWindow (Normal layer)"), std::string::npos) << gift;

  // The next screen reading after the start comes 30 later in waiting time, which the battle must
  // not exceed for its result window to be shown.
  const std::string result = Answer(run.out, "screen", run.out.find("> tap UITestFighterWindow/btnStart"));
  EXPECT_NE(result.find("UIBattleResultWindow"), std::string::npos) << result;
  const std::string back = Answer(run.out, "screen", run.out.find("> tap UIBattleResultWindow/btnConfirm"));
  // The battle was started from the debug tools, yet closing its result must lead back to a
  // working lobby, with the battle's window gone as well.
  EXPECT_NE(back.find("UISailingWindow (Lowest layer)"), std::string::npos) << "back on the Sail tab\n"
                                                                            << back;
  EXPECT_EQ(back.find("UIBattleWindow"), std::string::npos) << back;
  // Covers the windows and the battle before it; the refused command follows the reading and
  // cannot add to it.
  ExpectCleanLog(Answer(run.out, "log 2000"));
  // This reply proves that the script got as far as its last line.
  EXPECT_EQ(Answer(run.out, "debug set 初始化结果 x"), "初始化结果 is read only\n");
}

// Counterpart to the triggered gift in the debug test: there the id 10001 opens
// UITriggerEduGiftWindow, here the id 0 stands for no crew member and leads to the other window.
TEST_F(GuideScriptTest, ATriggeredGiftWithoutACrewMemberOpensTheBoxGiftWindow) {
  // The id is set explicitly, so the result does not depend on the option's initial value.
  const RunResult run = RunScript("boxgift", kNewCaptain +
                                                 "tap btnTown\n"
                                                 "debug press 全部解锁\n"
                                                 "debug set 指定角色ID 0\n"
                                                 "debug press 触发礼包\n"
                                                 "wait 2\n"
                                                 "tap UILobbyWindow/UIFunctionPanel/btnTriggerGift\n"
                                                 "screen\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << ReadFile(folder_ / "boxgift.err");
  const std::string screen = Answer(run.out, "screen");
  EXPECT_NE(screen.find("UITriggerBoxGiftWindow (Normal layer)"), std::string::npos) << screen;
  // The two windows exclude each other, so the absence of the crew member's gift is checked along
  // with the presence of the box gift.
  EXPECT_EQ(screen.find("UITriggerEduGiftWindow"), std::string::npos) << screen;
}

}  // namespace
