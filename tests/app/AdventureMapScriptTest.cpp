// The adventure map played from the lobby by `tessily run --script`, with a temporary data folder and the
// embedded local game server: the hall's chapter entry, a chapter's card, its map under the rudder, and
// the map's way back to the chapter list.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/console/ScriptRunSupport.h"

namespace {

using script_run::ReadFile;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class AdventureMapScriptTest : public script_run::ScriptRunTest {
 protected:
  // Runs the script off any terminal; answers the exit code, and the output in out_.
  int Run(const std::string& script) {
    script_run::RunResult run = RunScript("script", script);
    out_ = std::move(run.out);
    return run.exitCode;
  }
  // What the nth echo of the command answered (up to the next echo).
  std::string Answer(const std::string& command, int nth = 1) const {
    size_t echo = std::string::npos;
    for (size_t from = 0; nth-- > 0; from = echo + 1) {
      echo = out_.find("> " + command + "\n", from);
      if (echo == std::string::npos) return "";
    }
    return ScriptRunTest::Answer(out_, command, echo);
  }

  std::string out_;
};

TEST_F(AdventureMapScriptTest, TheMapsBackButtonUnderTheRudderLeadsBackToTheChapterList) {
  // The taps that open or leave the map start animations: each is followed by a wait, so the screen is
  // read once they have played whatever an action waits for by itself.
  const int exitCode = Run(script_run::kNewCaptain + script_run::kOpenFirstChapter +
                           "screen\n"
                           "log 1000\n"
                           "tap 返回\n"
                           "wait 2\n"
                           "screen\n"
                           "log 1000\n");
  ASSERT_EQ(exitCode, 0) << out_ << ReadFile(folder_ / "script.err");

  const std::string map = Answer("screen");
  EXPECT_NE(map.find("UIRudderWindow ("), std::string::npos) << map;
  EXPECT_NE(map.find("UIAdventureWindow ("), std::string::npos) << map;
  EXPECT_LT(map.find("UIRudderWindow ("), map.find("UIAdventureWindow (")) << "the rudder lies over the map";
  EXPECT_NE(map.find("button \"返回\""), std::string::npos) << map;

  EXPECT_EQ(Answer("tap 返回").rfind("tapped UIAdventureWindow/Content/btnBack", 0), 0u) << out_;
  const std::string back = Answer("screen", 2);
  EXPECT_NE(back.find("UIAdventureChapterWindow ("), std::string::npos) << back;
  EXPECT_NE(back.find("button \"宁静海湾\""), std::string::npos) << back;
  EXPECT_EQ(back.find("UIAdventureWindow"), std::string::npos) << back;
  EXPECT_EQ(back.find("UIRudderWindow"), std::string::npos) << back;

  // What was logged from the map's showing to the chapter list's: the lines the second look adds.
  const std::vector<std::string> before = Lines(Answer("log 1000"));
  const std::vector<std::string> after = Lines(Answer("log 1000", 2));
  ASSERT_LT(before.size(), 1000u) << "the log kept every line so far";
  ASSERT_GE(after.size(), before.size());
  for (size_t i = before.size(); i < after.size(); ++i)
    EXPECT_FALSE(after[i].starts_with("[error]")) << after[i];
}

// The first spin of the first chapter draws its first main case (11001), whose story ends the case: the
// compass is back for the next spin, the chapter's main progress is one of three cases, and the case pays
// its 200 gold for the one logbook the spin cost.
TEST_F(AdventureMapScriptTest, TheFirstSpinsCaseRunsItsStoryToTheEndAndPaysItsOutput) {
  // The light's run around the wheel is no routine or tween, so a fixed wait lets it come to rest.
  const int exitCode = Run(script_run::kNewCaptain + script_run::kOpenFirstChapter +
                           "status\n"
                           "log 2000\n"
                           "tap UIRudderWindow/btnCompess\n"
                           "wait 10\n"
                           "screen\n"
                           "tap UIStoryWindow/btnSkip\n"
                           "wait 5\n"
                           "screen\n"
                           "status\n"
                           "log 2000\n");
  ASSERT_EQ(exitCode, 0) << out_ << ReadFile(folder_ / "script.err");

  EXPECT_NE(Answer("screen").find("\"这座岛上似乎藏着宝藏。\""), std::string::npos) << out_;
  const std::string ended = Answer("screen", 2);
  EXPECT_EQ(ended.find("UIStoryWindow"), std::string::npos) << ended;
  EXPECT_NE(ended.find("button btnCompess"), std::string::npos) << ended;
  EXPECT_NE(ended.find("\"主线\"\n        \"33%\""), std::string::npos) << ended;

  const std::string before = Answer("status");
  const std::string after = Answer("status", 2);
  EXPECT_EQ(script_run::Number(after, "gold"), script_run::Number(before, "gold") + 200) << before << after;
  EXPECT_NE(before.find(" 5 x10"), std::string::npos) << before;
  EXPECT_NE(after.find(" 5 x9"), std::string::npos) << after;

  const std::vector<std::string> lobby = Lines(Answer("log 2000"));
  const std::vector<std::string> map = Lines(Answer("log 2000", 2));
  ASSERT_LT(map.size(), 2000u) << "the log kept every line so far";
  for (size_t i = lobby.size(); i < map.size(); ++i) EXPECT_FALSE(map[i].starts_with("[error]")) << map[i];
}

}  // namespace
