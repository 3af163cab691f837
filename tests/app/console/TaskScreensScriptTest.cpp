// The daily and weekly task window played through `tessily run --script` from the lobby: boxes opened on
// the sailing window finish the box task, the lobby's side panel (from the Town tab, where no sailing
// window covers it) opens the window on the daily tasks, and the finished task is claimed.
#include <gtest/gtest.h>

#include <string>

#include "ScriptRunSupport.h"

namespace {

using namespace script_run;

class TaskScreensScriptTest : public ScriptRunTest {};

TEST_F(TaskScreensScriptTest, TheBoxesOpenedOnTheSailingWindowFinishTheDailyBoxTaskWhichTheTaskWindowClaims) {
  // A new account holds two boxes; the third comes within a minute. The second box's reward window is
  // closed with the back key; the claim's closes by itself within three seconds.
  const RunResult run = RunScript("tasks", kNewCaptain +
                                               "tap btnBox\n"
                                               "tap btnBox\n"
                                               "back\n"
                                               "wait 60\n"
                                               "tap btnBox\n"
                                               "status\n"
                                               "log 5000\n"
                                               "tap UILobbyWindow/objBottomBtns/btnTown\n"
                                               "tap UILobbyWindow/btnRegularTask\n"
                                               "screen\n"
                                               "tap 可领取\n"
                                               "screen\n"
                                               "status\n"
                                               "wait 4\n"
                                               "tap 日常任务\n"
                                               "tap 周常任务\n"
                                               "screen\n"
                                               "log 5000\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << ReadFile(folder_ / "tasks.err");
  const auto after = [&](const std::string& command, const std::string& reading = "screen") {
    return Answer(run.out, reading, run.out.find("> " + command + "\n"));
  };

  // The daily tasks in their order: the finished box task first, then the others by id.
  const std::string opened = after("tap UILobbyWindow/btnRegularTask");
  const size_t window = opened.find("UIRegularTaskWindow (");
  ASSERT_NE(window, std::string::npos) << opened;
  const std::string daily = opened.substr(window);
  for (const char* part : {"button \"日常任务\"", "button \"周常任务\"", "\"出航中开3次宝箱\"", "\"3/3\"",
                           "button \"可领取\"", "\"从港口收获2次资源\"", "\"0/2\"", "button \"前往\""})
    EXPECT_NE(daily.find(part), std::string::npos) << part << "\n" << daily;
  EXPECT_LT(daily.find("\"出航中开3次宝箱\""), daily.find("\"从港口收获2次资源\"")) << daily;

  // The claim pays the task's gold, and the row shows it claimed.
  const std::string claimed = after("tap 可领取");
  EXPECT_NE(claimed.find("\"已领取\""), std::string::npos) << claimed;
  EXPECT_EQ(claimed.find("button \"可领取\""), std::string::npos) << claimed;
  const long long before = Number(after("tap btnBox", "status"), "gold");
  EXPECT_EQ(Number(after("tap 可领取", "status"), "gold"), before + 500) << run.out;

  // The weekly tab lists the weekly tasks.
  const std::string weekly = after("tap 周常任务");
  EXPECT_NE(weekly.find("\"出航中开30次宝箱\""), std::string::npos) << weekly;
  EXPECT_NE(weekly.find("\"登录3天\""), std::string::npos) << weekly;

  // Nothing the window and its tiles draw is missing (the log after the one read before opening it).
  const std::string early = Answer(run.out, "log 5000");
  const std::string late = Answer(run.out, "log 5000", run.out.find("> tap 周常任务\n"));
  const std::string tail = early.substr(early.size() > 400 ? early.size() - 400 : 0);
  const size_t shared = late.find(tail);
  const std::string added = shared == std::string::npos ? late : late.substr(shared + tail.size());
  for (const char* part : MissingAssetLinesAnd({"leads to no object", "[error]"}))
    EXPECT_EQ(added.find(part), std::string::npos) << part << "\n" << added;
}

}  // namespace
