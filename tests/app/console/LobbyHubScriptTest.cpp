// The lobby hub played through `tessily run --script`: a round of its four tabs from the Sail tab and back,
// each showing its screens, banner and panels, and none of them asking for an asset that is not there.
#include <gtest/gtest.h>

#include <string>

#include "ScriptRunSupport.h"

namespace {

using namespace script_run;

// Checks that each lobby tab shows its own windows and hides those of the tab before it. One
// scripted run gathers all the output first; the checks then cut the printed screens and log
// readings out of that text, so a failed expectation stops no later step of the round. The tabs
// are visited in the order Sail, Crew, Town, Adventure, Sail, and the cutting relies on each tap
// command occurring once in the script.
class LobbyHubScriptTest : public ScriptRunTest {
 protected:
  // Moves on by one character after a hit, so overlapping matches count too. The part must not be
  // empty, as an empty one matches at every position.
  static size_t Count(const std::string& text, const std::string& part) {
    size_t found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
  }
};

TEST_F(LobbyHubScriptTest, ARoundOfTheFourTabsShowsEachTabsScreensAndAsksForNoMissingAsset) {
  const RunResult run = RunScript("hub", kNewCaptain +
                                             "screen\n"
                                             "log 2000\n"
                                             "tap btnCrew\n"
                                             "screen\n"
                                             "tap btnTown\n"
                                             "screen\n"
                                             "tap btnAdventure\n"
                                             "screen\n"
                                             "tap btnSail\n"
                                             "screen\n"
                                             "status\n"
                                             "log 2000\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << ReadFile(folder_ / "hub.err");
  // Gives the first screen printed after the command's echo. If the echo is absent, the search
  // starts at npos and the answer is empty, which would satisfy the checks that a window is gone;
  // each tab therefore also has a check for something present.
  const auto after = [&](const std::string& command) {
    return Answer(run.out, "screen", run.out.find("> " + command + "\n"));
  };
  // Without a start position this is the first screen reading, taken before any tab was tapped.
  const std::string sail = Answer(run.out, "screen");
  for (const char* part :
       {"UILobbyWindow (", "UISailingWindow (", "\"七日签到\"", "\"每日任务\"", "\"领取\""})
    EXPECT_NE(sail.find(part), std::string::npos) << part << "\n" << sail;

  const std::string crew = after("tap btnCrew");
  EXPECT_NE(crew.find("UIRoleMainWindow ("), std::string::npos) << crew;
  EXPECT_EQ(crew.find("UISailingWindow ("), std::string::npos) << crew;
  EXPECT_EQ(crew.find("\"每日任务\""), std::string::npos) << "the panels are gone\n" << crew;

  const std::string town = after("tap btnTown");
  EXPECT_EQ(town.find("UIRoleMainWindow ("), std::string::npos) << town;
  EXPECT_NE(town.find("\"每日任务\""), std::string::npos) << "the panels are back\n" << town;
  EXPECT_NE(town.find("\"材料\""), std::string::npos) << "the banner shows the materials\n" << town;
  EXPECT_EQ(town.find("UISailingWindow ("), std::string::npos) << town;

  const std::string hall = after("tap btnAdventure");
  EXPECT_NE(hall.find("UIAdventureHallWindow ("), std::string::npos) << hall;
  EXPECT_EQ(hall.find("\"每日任务\""), std::string::npos) << hall;

  const std::string back = after("tap btnSail");
  EXPECT_NE(back.find("UISailingWindow ("), std::string::npos) << back;
  EXPECT_EQ(back.find("UIAdventureHallWindow ("), std::string::npos) << back;
  EXPECT_NE(back.find("\"每日任务\""), std::string::npos) << back;

  // The round adds no missing-asset line to what the way to the lobby logged.
  const std::string before = Answer(run.out, "log 2000");
  // The script reads the log twice with the same command, so the search starts at the only status
  // echo, which stands between the two readings.
  const std::string end = Answer(run.out, "log 2000", run.out.find("> status\n"));
  for (const char* part : kMissingAssetLines)
    EXPECT_EQ(Count(end, part), Count(before, part)) << part << "\n" << end;
}

}  // namespace
