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
  const int exitCode = Run(script_run::kNewCaptain +
                           "tap btnAdventure\n"
                           "wait 1\n"
                           "tap 冒险章节\n"
                           "wait 1\n"
                           "tap 宁静海湾\n"
                           "wait 1\n"
                           "tap 进入\n"
                           "wait 2\n"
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

}  // namespace
