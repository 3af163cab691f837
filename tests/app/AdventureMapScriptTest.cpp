// The adventure map played from the lobby by `tessily run --script`, with a temporary data folder and the
// embedded local game server: the hall's chapter entry, a chapter's card, its map under the rudder, and
// the map's way back to the chapter list.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

class AdventureMapScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("tessily-adventure-map-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "data");
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Runs the script off any terminal; answers the exit code, and the output in out_.
  int Run(const std::string& script) {
    std::ofstream(folder_ / "script.txt") << script;
    const std::string command =
        "TESSILY_LOBBYURL_USA='http://127.0.0.1:0/data/handleMsg.do?' '" TV_TESSILY_EXE "' run --script '" +
        (folder_ / "script.txt").string() + "' --data-dir '" + (folder_ / "data").string() +
        "' --seed 7 </dev/null >'" + (folder_ / "out.txt").string() + "' 2>'" +
        (folder_ / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    out_ = ReadFile(folder_ / "out.txt");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // What the nth echo of the command answered (up to the next echo).
  std::string Answer(const std::string& command, int nth = 1) const {
    size_t echo = std::string::npos;
    for (size_t from = 0; nth-- > 0; from = echo + 1) {
      echo = out_.find("> " + command + "\n", from);
      if (echo == std::string::npos) return "";
    }
    const size_t start = echo + command.size() + 3;
    return out_.substr(start, out_.find("\n> ", start) - start + 1);
  }

  fs::path folder_;
  std::string out_;
};

TEST_F(AdventureMapScriptTest, TheMapsBackButtonUnderTheRudderLeadsBackToTheChapterList) {
  // The taps that open or leave the map start animations: each is followed by a wait, so the screen is
  // read once they have played whatever an action waits for by itself.
  const int exitCode =
      Run("type UICreateRoleWindow/inputField OldSalt\n"
          "tap UICreateRoleWindow/btnConfirm\n"
          "tap UIStoryWindow/btnSkip\n"  // the first main task's story
          "wait 1\n"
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
  ASSERT_EQ(exitCode, 0) << out_ << ReadFile(folder_ / "err.txt");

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
