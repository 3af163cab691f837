// `tessily run --script` end to end, with a temporary data folder and the embedded local game server on a
// free port: a new account creates its captain through the console; a second run finds the same user
// and the saved captain.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct RunResult {
  int exitCode = -1;
  std::string out;
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The sample world parameter's value (a row "name<TAB>value" of the shipped table).
std::string WorldParam(const std::string& name) {
  const char* source = std::getenv("TV_SOURCE_DIR");
  std::ifstream table(fs::path(source && *source ? source : ".") / "assets" / "Config" / "world_param.txt");
  std::string line;
  while (std::getline(table, line))
    if (line.starts_with(name + "\t")) return line.substr(name.size() + 1);
  return "";
}

// The count that an "id,count;id,count" text gives the id.
std::string CountOf(const std::string& entries, const std::string& id) {
  std::istringstream list(entries);
  std::string entry;
  while (std::getline(list, entry, ';'))
    if (entry.starts_with(id + ",")) return entry.substr(id.size() + 1);
  return "0";
}

class TessilyScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("tessily-script-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "data");
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Runs the script with stdin and stdout off any terminal.
  RunResult RunScript(const std::string& name, const std::string& script) {
    const fs::path file = folder_ / (name + ".txt");
    std::ofstream(file) << script;
    const fs::path out = folder_ / (name + ".out");
    const std::string command =
        "TESSILY_LOBBYURL_USA='http://127.0.0.1:0/data/handleMsg.do?' '" TV_TESSILY_EXE "' run --script '" +
        file.string() + "' --data-dir '" + (folder_ / "data").string() + "' --seed 7 </dev/null >'" +
        out.string() + "' 2>'" + (folder_ / (name + ".err")).string() + "'";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadFile(out)};
  }
  // The text between the echo of the command and the next echo.
  static std::string Answer(const std::string& out, const std::string& command, size_t from = 0) {
    const size_t echo = out.find("> " + command + "\n", from);
    if (echo == std::string::npos) return "";
    const size_t start = echo + command.size() + 3;
    return out.substr(start, out.find("\n> ", start) - start + 1);
  }
  static std::string UserId(const std::string& out) {
    const std::string marker = "tessily: lobby reached: user ";
    const size_t at = out.find(marker);
    if (at == std::string::npos) return "";
    return out.substr(at + marker.size(), out.find(',', at) - at - marker.size());
  }

  fs::path folder_;
};

TEST_F(TessilyScriptTest, ANewAccountNamesItsCaptainAndTheNextRunFindsTheSameUser) {
  const RunResult first = RunScript("first",
                                    "# a new account: the captain window over the lobby\n"
                                    "screen\n"
                                    "type UICreateRoleWindow/inputField OldSalt\n"
                                    "tap UICreateRoleWindow/btnConfirm\n"
                                    "screen\n"
                                    "status\n"
                                    "quit\n");
  ASSERT_EQ(first.exitCode, 0) << first.out << ReadFile(folder_ / "first.err");
  EXPECT_NE(first.out.find(", new account\n"), std::string::npos) << first.out;
  const std::string user = UserId(first.out);
  ASSERT_FALSE(user.empty());

  const std::string before = Answer(first.out, "screen");
  const size_t captain = before.find("UICreateRoleWindow (");
  const size_t lobby = before.find("UILobbyWindow (");
  ASSERT_NE(captain, std::string::npos) << before;
  ASSERT_NE(lobby, std::string::npos) << before;
  EXPECT_LT(captain, lobby) << "the captain window lies over the lobby";
  EXPECT_NE(before.find("input inputField \""), std::string::npos) << before;

  EXPECT_NE(Answer(first.out, "type UICreateRoleWindow/inputField OldSalt").find("now reads \"OldSalt\""),
            std::string::npos)
      << first.out;
  EXPECT_EQ(Answer(first.out, "tap UICreateRoleWindow/btnConfirm")
                .rfind("tapped UICreateRoleWindow/Panel/btnConfirm", 0),
            0u)
      << first.out;
  const std::string after = Answer(first.out, "screen", first.out.find("> tap"));
  EXPECT_EQ(after.find("UICreateRoleWindow"), std::string::npos) << after;
  EXPECT_NE(after.find("UILobbyWindow ("), std::string::npos) << after;

  const std::string status = Answer(first.out, "status");
  const std::string startingItems = WorldParam("player_init_prop");
  ASSERT_FALSE(startingItems.empty());
  std::string crew = WorldParam("player_init_role");
  const size_t crewCount = crew.empty() ? 0 : std::count(crew.begin(), crew.end(), ',') + 1;
  EXPECT_NE(status.find("user id: " + user + "\n"), std::string::npos) << status;
  EXPECT_NE(status.find("captain: OldSalt\n"), std::string::npos) << status;
  EXPECT_NE(status.find("gold: " + CountOf(startingItems, "1") + "\n"), std::string::npos) << status;
  EXPECT_NE(status.find("diamonds: " + CountOf(startingItems, "2") + "\n"), std::string::npos) << status;
  EXPECT_NE(status.find("crew: " + std::to_string(crewCount) + "\n"), std::string::npos) << status;
  EXPECT_NE(status.find("procedure: ProcedureLobby\n"), std::string::npos) << status;
  EXPECT_NE(first.out.find("> quit\nquit\n"), std::string::npos);

  const RunResult second = RunScript("second", "screen\nstatus\n");
  ASSERT_EQ(second.exitCode, 0) << second.out << ReadFile(folder_ / "second.err");
  EXPECT_NE(second.out.find(", same account\n"), std::string::npos) << second.out;
  EXPECT_EQ(UserId(second.out), user);
  const std::string again = Answer(second.out, "screen");
  EXPECT_EQ(again.find("UICreateRoleWindow"), std::string::npos) << again;
  EXPECT_NE(again.find("UILobbyWindow ("), std::string::npos) << again;
  EXPECT_NE(Answer(second.out, "status").find("captain: OldSalt\n"), std::string::npos) << second.out;
}

TEST_F(TessilyScriptTest, AFailingCommandEndsTheRunWithExitCodeOne) {
  const RunResult run = RunScript("failing", "tap NoSuchButton\nstatus\n");
  EXPECT_EQ(run.exitCode, 1) << run.out;
  EXPECT_NE(run.out.find("> tap NoSuchButton\nnothing shown matches \"NoSuchButton\"\n"), std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.find("> status"), std::string::npos) << "nothing runs after the failure";
}

}  // namespace
