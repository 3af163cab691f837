// The check-in and the seven-day tasks played through `tessily run --script` from the lobby's side panel:
// a check-in pays the first day once (a second tap the same day gives nothing), and the seven-day entry
// opens the task window on the account's first day.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ScriptRunSupport.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace script_run;

class SevenDayScriptTest : public ScriptRunTest {
 protected:
  // The shipped assets with the seven-day goals open from the start: the sample opens them at captain
  // level 2, which a new account cannot reach by script. Everything else is the shipped file itself.
  fs::path GoalsOpenAssets() {
    const fs::path shipped = testing_support::SourceDir() / "assets";
    const fs::path root = folder_ / "assets";
    fs::create_directories(root / "Config");
    for (const auto& entry : fs::directory_iterator(shipped))
      if (entry.path().filename() != "Config")
        fs::create_symlink(entry.path(), root / entry.path().filename());
    for (const auto& entry : fs::directory_iterator(shipped / "Config"))
      if (entry.path().filename() != "function.txt")
        fs::create_symlink(entry.path(), root / "Config" / entry.path().filename());
    std::ifstream in(shipped / "Config" / "function.txt");
    std::ofstream out(root / "Config" / "function.txt");
    for (std::string line; std::getline(in, line);)
      out << (line.starts_with("19\t") ? "19\t0\t" : line) << "\n";
    return root;
  }
  RunResult RunWithAssets(const fs::path& assets, const std::string& name, const std::string& script) {
    const fs::path out = folder_ / (name + ".out");
    const std::string command =
        "TESSILY_ASSET_ROOT='" + assets.string() + "' " + Command(name, script) + " >'" + out.string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out)};
  }
};

// The seven-day entry is tapped on the Town tab, which shows the side panel without the sailing window:
// on the Sail tab that window's quick treasure hunt button lies over the entry.
TEST_F(SevenDayScriptTest, TheSidePanelsCheckInPaysTheFirstDayOnceAndItsSevenDayEntryOpensTheTasks) {
  const RunResult run = RunWithAssets(GoalsOpenAssets(), "seven",
                                      kNewCaptain +
                                          "status\n"
                                          "log 2000\n"
                                          "tap \"七日签到\"\n"
                                          "screen\n"
                                          "tap UISevenCheckInWindow/Panel/btn_checkin\n"
                                          "screen\n"
                                          "status\n"
                                          "wait 5\n"
                                          "tap UISevenCheckInWindow/Panel/btn_checkin\n"
                                          "screen\n"
                                          "status\n"
                                          "tap UISevenCheckInWindow/Panel/btn_close\n"
                                          "tap btnTown\n"
                                          "tap \"七日目标\"\n"
                                          "screen\n"
                                          "log 2000\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << ReadFile(folder_ / "seven.err");
  const auto after = [&](const std::string& command, const std::string& reading, size_t nth = 1) {
    size_t at = 0;
    for (size_t i = 0; i < nth; ++i) at = run.out.find("> " + command + "\n", i ? at + 1 : 0);
    return Answer(run.out, reading, at);
  };

  // Seven cards, the first day's gold to claim.
  const std::string cards = after("tap \"七日签到\"", "screen");
  EXPECT_NE(cards.find("UISevenCheckInWindow ("), std::string::npos) << cards;
  for (const char* day : {"\"第一天\"", "\"第七天\"", "\"x1000\"", "\"签到\""})
    EXPECT_NE(cards.find(day), std::string::npos) << day << "\n" << cards;

  // The check-in pays 1000 gold in the earned-rewards window and the button greys.
  const long long before = Number(Answer(run.out, "status"), "gold");
  const std::string paid = after("tap UISevenCheckInWindow/Panel/btn_checkin", "screen");
  EXPECT_NE(paid.find("UIEarnRewardsWindow ("), std::string::npos) << paid;
  EXPECT_NE(paid.find("\"今日已签到\""), std::string::npos) << paid;
  EXPECT_EQ(Number(after("tap UISevenCheckInWindow/Panel/btn_checkin", "status"), "gold"), before + 1000)
      << run.out;

  // Tapped again the same day: nothing.
  const std::string again = after("tap UISevenCheckInWindow/Panel/btn_checkin", "screen", 2);
  EXPECT_EQ(again.find("UIEarnRewardsWindow"), std::string::npos) << again;
  EXPECT_EQ(Number(after("tap UISevenCheckInWindow/Panel/btn_checkin", "status", 2), "gold"), before + 1000)
      << run.out;

  // The seven-day window opens on day 1 with its tasks and the score bar.
  const std::string tasks = after("tap \"七日目标\"", "screen");
  EXPECT_NE(tasks.find("UISevenTaskWindow ("), std::string::npos) << tasks;
  for (const char* part : {"\"第一天\"", "\"船长等级达到3级\"", "\"出航中累计开10次宝箱\""})
    EXPECT_NE(tasks.find(part), std::string::npos) << part << "\n" << tasks;

  // The way from the side panel on adds no missing-asset line to the log.
  const auto count = [](const std::string& text, const std::string& part) {
    size_t found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
  };
  const std::string lobbyLog = Answer(run.out, "log 2000");
  const std::string log = after("log 2000", "log 2000", 2);
  for (const char* part : MissingAssetLinesAnd({"leads to no object"}))
    EXPECT_EQ(count(log, part), count(lobbyLog, part)) << part << "\n" << log;
}

}  // namespace
