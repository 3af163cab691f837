// The testers' entries played through `tessily run --script` on the shipped world: the debug options'
// test battle, the sailing window's test battle and test story. They name crew and story rows of their
// own, which the shipped tables hold.
#include <gtest/gtest.h>

#include <string>

#include "ScriptRunSupport.h"

namespace {

using namespace script_run;

class TestEntriesScriptTest : public ScriptRunTest {};

std::string Repeat(const std::string& lines, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += lines;
  return out;
}

// Each battle is computed and played back to its result screen, whose confirm leads back to the Sail tab;
// the story's choice leads into its left branch, which joins the rest of the story.
TEST_F(TestEntriesScriptTest, TheTestBattlesAndTheTestStoryRunToTheirEndWithoutAMissingRow) {
  const std::string nextLine = "tap UIStoryWindow/objDialogue\nwait 3\n";
  const RunResult run = RunScript("entries", kNewCaptain +
                                                 "log 2000\n"
                                                 "debug press 测试战斗\n"
                                                 "wait 30\n"
                                                 "screen\n"
                                                 "tap UIBattleResultWindow/btnConfirm\n"
                                                 "wait 3\n"
                                                 "tap 测试战斗\n"
                                                 "wait 30\n"
                                                 "screen\n"
                                                 "tap UIBattleResultWindow/btnConfirm\n"
                                                 "wait 3\n"
                                                 "status\n"
                                                 "tap 测试剧情\n"
                                                 "wait 3\n"
                                                 "screen\n" +
                                                 Repeat(nextLine, 8) +
                                                 "screen\n"
                                                 "tap 左边的航线\n"
                                                 "wait 3\n"
                                                 "screen\n" +
                                                 Repeat(nextLine, 7) + "screen\n" + nextLine +
                                                 "screen\n"
                                                 "log 2000\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << ReadFile(folder_ / "entries.err");
  const auto after = [&](const std::string& command, size_t nth = 1) {
    size_t at = 0;
    for (size_t i = 0; i < nth; ++i) at = run.out.find("> " + command + "\n", i ? at + 1 : 0);
    return Answer(run.out, "screen", at);
  };

  // Both sides of both battles field their crew; the fixed battle pays its three rewards.
  const std::string fixed = after("debug press 测试战斗");
  EXPECT_NE(fixed.find("UIBattleResultWindow ("), std::string::npos) << fixed;
  EXPECT_NE(fixed.find("list rewardScrollRect: 3 items"), std::string::npos) << fixed;
  EXPECT_NE(fixed.find("\"测试敌方\""), std::string::npos) << fixed;
  const std::string sailing = after("tap 测试战斗");
  EXPECT_NE(sailing.find("UIBattleResultWindow ("), std::string::npos) << sailing;
  EXPECT_NE(sailing.find("\"测试敌人\""), std::string::npos) << sailing;
  EXPECT_NE(Answer(run.out, "status").find("crew: 16\n"), std::string::npos) << "the fourteen granted\n"
                                                                             << run.out;

  // The story opens on its first row, offers its choice on the eighth, follows the left branch and ends
  // after its last row.
  const auto screenBefore = [&](const std::string& command) {
    return Answer(run.out, "screen", run.out.rfind("> screen\n", run.out.rfind("> " + command + "\n")));
  };
  EXPECT_NE(after("tap 测试剧情").find("\"测试剧情开始：港口的清晨。\""), std::string::npos) << run.out;
  const std::string choice = screenBefore("tap 左边的航线");
  for (const char* option : {"button \"左边的航线\"", "button \"右边的航线\""})
    EXPECT_NE(choice.find(option), std::string::npos) << option << "\n" << choice;
  EXPECT_NE(after("tap 左边的航线").find("\"选择了左边：画面变模糊。\""), std::string::npos) << run.out;
  const size_t lastTap = run.out.rfind("> tap UIStoryWindow/objDialogue\n");
  EXPECT_NE(Answer(run.out, "screen", run.out.rfind("> screen\n", lastTap)).find("\"测试剧情结束。\""),
            std::string::npos)
      << run.out;
  const std::string end = Answer(run.out, "screen", lastTap);
  EXPECT_EQ(end.find("UIStoryWindow"), std::string::npos) << end;

  // What the entries added to the log: no error (a missing crew row is one) and no missing asset.
  const auto count = [](const std::string& text, const std::string& part) {
    size_t found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
  };
  const std::string before = Answer(run.out, "log 2000");
  const std::string log = Answer(run.out, "log 2000", run.out.find("> log 2000\n") + 1);
  for (const char* part : MissingAssetLinesAnd({"[error]"}))
    EXPECT_EQ(count(log, part), count(before, part)) << part << "\n" << log;
}

}  // namespace
