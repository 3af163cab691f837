// The tessily-devserver program: settings file and environment, command-line switches and faults,
// the printed endpoint and a clean stop on SIGTERM.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "DevServerFixture.h"
#include "net/MsgBodyCodec.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace tv::devserver::testing {
namespace {

// Limits the wait for the first output line. Waiting for the exit has no limit of its own.
constexpr auto kDeadline = std::chrono::seconds(20);

// The program, started with its standard output on a pipe.
class Program {
 public:
  // The pointer lists refer into the strings, so each list of strings is completed before any
  // pointer is taken: a later insertion could move the strings and leave the pointers dangling.
  Program(std::vector<std::string> arguments, const std::string& extraEnvironment) {
    std::vector<char*> argv;
    arguments.insert(arguments.begin(), TV_DEVSERVER_EXE);
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    // Put ahead of the inherited variables, since the usual lookup returns the first match when a
    // name occurs twice.
    std::vector<std::string> environment{extraEnvironment};
    for (char** entry = environ; *entry; ++entry) environment.emplace_back(*entry);
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);

    int pipe[2];
    // Both ends close themselves in the child, while the copy made for standard output stays open.
    // Once the parent closes its write end too, the child's exit shows as end of file, and
    // FirstLine need not wait for the deadline.
    EXPECT_EQ(::pipe2(pipe, O_CLOEXEC), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    EXPECT_EQ(posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    out_ = pipe[0];
  }
  ~Program() {
    // A test that stops early would otherwise leave the server running. After Wait the process id
    // is no longer ours and must not be signalled.
    if (pid_ > 0 && !exited_) {
      ::kill(pid_, SIGKILL);
      Wait();
    }
    ::close(out_);
  }

  // The first line of standard output, or "" when none came before the deadline.
  std::string FirstLine() {
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + kDeadline;
    while (std::chrono::steady_clock::now() < deadline) {
      pollfd ready{out_, POLLIN, 0};
      // Waits in steps of 100 ms so that the deadline is looked at again even when nothing
      // arrives. An interrupted poll is simply tried again.
      if (::poll(&ready, 1, 100) <= 0) continue;
      char c;
      // Reads byte by byte, so nothing behind the newline is taken from the pipe. At end of file
      // an unfinished line is given up and the result is empty.
      if (::read(out_, &c, 1) != 1) break;
      if (c == '\n') return line;
      line.push_back(c);
    }
    return {};
  }
  void Terminate() { ::kill(pid_, SIGTERM); }
  // The exit status, or -1 when the program did not exit normally.
  int Wait() {
    int status = 0;
    ::waitpid(pid_, &status, 0);
    exited_ = true;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int out_ = -1;
  bool exited_ = false;
};

// The tests ask for port 0, which lets the system choose, so the printed line is the only way to
// learn the real port. Any other line gives -1, and so does an empty one.
int PortOf(const std::string& line) {
  const std::string prefix = "tessily-devserver: listening on http://127.0.0.1:";
  if (line.rfind(prefix, 0) != 0) return -1;
  return std::stoi(line.substr(prefix.size()));
}

Reply Exchange(int port, int32_t msgType) {
  const std::string json = "{\"userId\":0,\"token\":null,\"msgType\":" + std::to_string(msgType) + "}";
  Reply reply;
  reply.http =
      PostForm(port, MsgBodyCodec::BuildForm(MsgBodyCodec::EncodeRequestData(json, kTestCipher), 1, 1));
  const MsgBodyCodec::Decoded decoded = MsgBodyCodec::DecodeAnswer(reply.http.body, kTestCipher);
  // An answer that cannot be decoded with the test cipher leaves the JSON unset, while the HTTP
  // part is still there to inspect.
  if (decoded.status == MsgBodyCodec::DecodeStatus::Ok) reply.json = JsonDocument::Parse(decoded.text);
  return reply;
}

TEST(DevServerExecutable, ServesWithTheDeploymentSettingsAndItsFlags) {
  // The process id in the name keeps test runs at the same time from sharing a file.
  const std::filesystem::path settings =
      std::filesystem::temp_directory_path() / ("tessily-devserver-settings-" + std::to_string(::getpid()));
  // The IV in the file is wrong: the environment's replaces it.
  std::ofstream(settings) << "{\"PRIVATE_KEY\":\"" << kTestCipher.key
                          << "\",\"IV\":\"not the test IV!\",\"KEY_TESTER\":\"" << kTestTester << "\"}";
  // The fault reads as message 1, answer code 94, then the text. It is used up by one request: the
  // first exchange gets 94 and the second the normal answer.
  Program program({"--port", "0", "--settings", settings.string(), "--force-update", "--fault",
                   "1:code:94:closed for repairs"},
                  "TESSILY_IV=" + kTestCipher.iv);
  const int port = PortOf(program.FirstLine());
  // Removed only after the first line is in, by which time the program has read its settings.
  std::filesystem::remove(settings);
  ASSERT_GT(port, 0);

  const Reply faulted = Exchange(port, 1);
  EXPECT_EQ(faulted.Code(), 94);
  EXPECT_EQ(faulted.Text("errorMsg"), "closed for repairs");
  const Reply init = Exchange(port, 1);
  EXPECT_EQ(init.Code(), 0);
  EXPECT_EQ(init.Int("updateLevel"), 2);

  program.Terminate();
  // A process ended by SIGTERM's default action would give -1 here, so 0 shows that the program
  // handled the signal and exited by itself.
  EXPECT_EQ(program.Wait(), 0);
}

TEST(DevServerExecutable, RefusesUnknownFlagsAndBadCiphers) {
  Program badFlag({"--port", "0", "--fault", "1:explode"}, "");
  // The status tells the causes apart: 2 for a command line it cannot read, 1 for settings it
  // cannot start with.
  EXPECT_EQ(badFlag.Wait(), 2);
  Program badCipher({"--port", "0", "--settings", "/nonexistent/deployment.json"},
                    "TESSILY_PRIVATE_KEY=short");
  EXPECT_EQ(badCipher.Wait(), 1);
}

}  // namespace
}  // namespace tv::devserver::testing
