#pragma once
// Runs `tessily run --script` as its own process, with a temporary data folder and the embedded local game
// server on a free port, and reads the answers out of what it printed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace script_run {

namespace fs = std::filesystem;

struct RunResult {
  int exitCode = -1;
  std::string out;
};

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first number after "<name>: " in the text, or -1.
inline long long Number(const std::string& text, const std::string& name) {
  const size_t at = text.find(name + ": ");
  return at == std::string::npos ? -1 : std::atoll(text.c_str() + at + name.size() + 2);
}

// What the game logs for a template, asset, atlas sprite or sound cue it cannot find.
inline constexpr const char* kMissingAssetLines[] = {"Cannot load asset", "警告：资源加载失败",
                                                     "警告：公共图集加载失败", "错误：sprite加载失败",
                                                     "Audio: no cue named"};
// kMissingAssetLines followed by further marks.
inline std::vector<const char*> MissingAssetLinesAnd(std::initializer_list<const char*> more = {}) {
  std::vector<const char*> lines(std::begin(kMissingAssetLines), std::end(kMissingAssetLines));
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

// The beginner guide switched off (the testers' option), for scripts that play past what it points at.
inline const std::string kGuideOff = "debug set 禁用 true\n";
// What a new account's script does first: the guide off, the captain named, then the story the first main
// task starts (case set 90001) tapped through.
inline const std::string kNameCaptain =
    kGuideOff + "type UICreateRoleWindow/inputField OldSalt\ntap UICreateRoleWindow/btnConfirm\n";
inline const std::string kFirstStory = "tap UIStoryWindow/btnSkip\nwait 1\n";
inline const std::string kNewCaptain = kNameCaptain + kFirstStory;
// From the lobby to the first chapter's map under the rudder: the adventure hall's chapter entry, the
// chapter's card and its enter button, each followed by a wait that plays out the animation it starts.
inline const std::string kOpenFirstChapter =
    "tap btnAdventure\nwait 1\ntap 冒险章节\nwait 1\ntap 宁静海湾\nwait 1\ntap 进入\nwait 2\n";

class ScriptRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("tessily-script-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "data");
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The shell command that runs the script, its errors to <name>.err.
  std::string Command(const std::string& name, const std::string& script, int seed = 7) {
    const fs::path file = folder_ / (name + ".txt");
    std::ofstream(file) << script;
    return "TESSILY_LOBBYURL_USA='http://127.0.0.1:0/data/handleMsg.do?' exec '" TV_TESSILY_EXE
           "' run --script '" +
           file.string() + "' --data-dir '" + (folder_ / "data").string() + "' --seed " +
           std::to_string(seed) + " </dev/null 2>'" + (folder_ / (name + ".err")).string() + "'";
  }
  // Runs the script with stdin and stdout off any terminal.
  RunResult RunScript(const std::string& name, const std::string& script, int seed = 7) {
    const fs::path out = folder_ / (name + ".out");
    const int status = std::system((Command(name, script, seed) + " >'" + out.string() + "'").c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out)};
  }
  // The text between the echo of the command and the next echo.
  static std::string Answer(const std::string& out, const std::string& command, size_t from = 0) {
    const size_t echo = out.find("> " + command + "\n", from);
    if (echo == std::string::npos) return "";
    const size_t start = echo + command.size() + 3;
    return out.substr(start, out.find("\n> ", start) - start + 1);
  }

  fs::path folder_;
};

}  // namespace script_run
