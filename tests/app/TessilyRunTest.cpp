// The tessily executable boots to the lobby against its embedded local game server, run as a program.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <regex>
#include <string>

#include "devserver/DevServer.h"
#include "devserver/DevStore.h"
#include "support/TestDeployment.h"
#include "tests/app/TessilyRunSupport.h"

namespace {

using tessily_run_test::kFreePort;
using tessily_run_test::Outcome;

// Starts the executable through a shell for each run and judges it by its exit code, its two
// output streams and the files it leaves behind. The fixture's temporary folder lasts for one
// test, so a second run in the same test meets the first run's data, while another test starts
// empty. Runs that should boot ask for port 0, which keeps them clear of ports already in use. A
// run that cannot start is expected to leave stdout empty and put a single line on stderr, with
// exit code 1 for a server that cannot start and 2 for a malformed setting.
class TessilyRunTest : public tessily_run_test::TessilyRun {};

TEST_F(TessilyRunTest, TheFirstRunMakesAGuestAccountAndTheSecondLogsItInAgain) {
  // Group 1 is the user id and group 2 tells a new account from a known one; both runs are matched
  // against this one pattern.
  const std::regex lobby(R"(tessily: lobby reached: user (\d+), login type 5, (new|same) account\n)");
  // Searched for as one piece, so the procedures must come in this order with no other stdout line
  // between them.
  const std::string chain =
      "tessily: ProcedureLaunch (node 0)\ntessily: ProcedureSplash (node 20)\n"
      "tessily: ProcedureInitResources (node 40)\ntessily: ProcedurePreload (node 60)\n"
      "tessily: ProcedureLobby (node 100)\n";

  const Outcome first = RunTessily(kFreePort);
  ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
  std::smatch server;
  ASSERT_TRUE(std::regex_search(first.out, server,
                                std::regex(R"(tessily: local game server at http://127\.0\.0\.1:(\d+)/)")))
      << first.out;
  EXPECT_NE(server[1], "0") << "port 0 takes a free one";
  EXPECT_NE(first.out.find(chain), std::string::npos) << first.out;
  std::smatch firstLobby;
  ASSERT_TRUE(std::regex_search(first.out, firstLobby, lobby)) << first.out;
  EXPECT_EQ(firstLobby[2], "new");
  EXPECT_NE(first.out.find("tessily: visible windows:"), std::string::npos);
  EXPECT_TRUE(std::filesystem::exists(dataDir_ / "devserver.db"));

  // Nothing is cleaned between the runs: this one has to find the account in the data folder that
  // the first one filled.
  const Outcome second = RunTessily(kFreePort);
  ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
  std::smatch secondLobby;
  ASSERT_TRUE(std::regex_search(second.out, secondLobby, lobby)) << second.out;
  EXPECT_EQ(secondLobby[1], firstLobby[1]) << "the stored guest pair logs the same user in";
  EXPECT_EQ(secondLobby[2], "same");
}

// Tries two kinds of occupied port, one held by a plain listening socket and one by a real local
// game server, and expects the same message for both.
TEST_F(TessilyRunTest, APortThatCannotBeBoundEndsTheRunWithOneLine) {
  const int busy = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(busy, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(busy, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(busy, 1), 0);
  socklen_t length = sizeof address;
  // The port was left at zero for bind, so the system chose one; it has to be read back before a
  // URL can name it.
  ASSERT_EQ(::getsockname(busy, reinterpret_cast<sockaddr*>(&address), &length), 0);
  // Another local game server, as a second run would meet the first.
  tv::devserver::DevServerOptions options;
  options.cipher = {testing_support::kTestKey, testing_support::kTestIv};
  std::string error;
  // Held until the test ends, since its port must stay taken while the loop below runs the
  // executable.
  const std::unique_ptr<tv::devserver::DevServer> running = tv::devserver::DevServer::Start(options, &error);
  ASSERT_NE(running, nullptr) << error;

  // The socket's port is in network byte order and needs ntohs; Port() already gives a plain
  // number.
  for (const int port : {static_cast<int>(ntohs(address.sin_port)), running->Port()}) {
    const std::string url = "http://127.0.0.1:" + std::to_string(port) + "/data/handleMsg.do?";
    const Outcome run = RunTessily(url);
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "tessily: cannot start the local game server: cannot listen on 127.0.0.1:" +
                           std::to_string(port) + "\n");
  }
  ::close(busy);
}

TEST_F(TessilyRunTest, AStoreThatIsNoDatabaseEndsTheRunWithOneLineNamingItAndItIsKept) {
  const std::filesystem::path store = dataDir_ / "devserver.db";
  const std::string notes = "these are notes, not a database, and long enough to be read as its header";
  for (const bool folder : {false, true}) {
    SCOPED_TRACE(folder ? "a folder in its place" : "a text file");
    // Clears the path whatever is there: nothing on the first pass, the text file on the second,
    // where it would stop the folder from being created.
    std::filesystem::remove_all(store);
    if (folder) {
      std::filesystem::create_directory(store);
    } else {
      // The temporary stream closes at the end of this statement, so the text is on disk before
      // the executable starts.
      std::ofstream(store) << notes;
    }

    const Outcome run = RunTessily(kFreePort);
    EXPECT_EQ(run.exitCode, 1) << run.out;
    EXPECT_EQ(run.out, "");
    // Only the two ends of the message are fixed; the reason in the parentheses may differ between
    // the file and the folder.
    EXPECT_TRUE(run.err.starts_with("tessily: cannot start the local game server: the database " +
                                    store.string() + " cannot be used ("))
        << run.err;
    EXPECT_TRUE(run.err.ends_with("); removing it starts a fresh local server\n")) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    // Comparing the whole content shows that the refused file was neither overwritten nor
    // extended.
    if (!folder) {
      std::ifstream kept(store);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), notes);
    }
  }
}

TEST_F(TessilyRunTest, TheServerClockOffsetOfTheOptionOrTheEnvironmentDatesTheLocalServersNewAccount) {
  // Each run makes a new guest account in a folder of its own, dated by the local server's clock.
  int runs = 0;
  // Runs once, takes the user id from the output and reads that user's registration time from the
  // store the run left. The --data-dir argument has to win over the folder RunTessily sets in the
  // environment, or the store would not be found here. A failure is recorded and gives 0, so the
  // remaining runs still take place.
  const auto registered = [&](const std::string& arguments, const std::string& environment) -> int64_t {
    const std::filesystem::path folder = dataDir_ / ("run" + std::to_string(++runs));
    std::filesystem::create_directory(folder);
    const Outcome run =
        RunTessily(kFreePort, "--frames 5 --data-dir '" + folder.string() + "' " + arguments, environment);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    std::smatch user;
    if (!std::regex_search(run.out, user, std::regex(R"(lobby reached: user (\d+),)"))) {
      ADD_FAILURE() << run.out;
      return 0;
    }
    std::string error;
    // Opened only now that RunTessily has waited for the process to end, so the run is no longer
    // using the file.
    const std::unique_ptr<tv::devserver::DevStore> store =
        tv::devserver::DevStore::Open((folder / "devserver.db").string(), &error);
    if (!store) {
      ADD_FAILURE() << error;
      return 0;
    }
    const auto info = store->ReadUser(std::stoi(user[1]));
    EXPECT_TRUE(info);
    return info ? info->regDate : 0;
  };
  constexpr int64_t kTenDays = 10 * 24 * 3600;
  // The runs take seconds; the offsets are days apart.
  constexpr int64_t kSlack = 3600;
  const int64_t plain = registered("", "");
  const int64_t byOption = registered("--server-clock-offset " + std::to_string(kTenDays), "");
  const int64_t byEnvironment = registered("", "TESSILY_SERVER_CLOCK_OFFSET=" + std::to_string(2 * kTenDays));
  // Both settings at once, with opposite signs: -864000 s from the option and 1728000 s from the
  // environment. A difference near -864000 shows that the option replaces the variable; adding
  // them would give +864000.
  const int64_t optionFirst = registered("--server-clock-offset -" + std::to_string(kTenDays),
                                         "TESSILY_SERVER_CLOCK_OFFSET=" + std::to_string(2 * kTenDays));
  EXPECT_NEAR(byOption - plain, kTenDays, kSlack);
  EXPECT_NEAR(byEnvironment - plain, 2 * kTenDays, kSlack);
  EXPECT_NEAR(optionFirst - plain, -kTenDays, kSlack);

  // A value that is no number must be refused before anything starts, hence the empty stdout.
  const Outcome malformed = RunTessily(kFreePort, "--frames 5", "TESSILY_SERVER_CLOCK_OFFSET=tomorrow");
  EXPECT_EQ(malformed.exitCode, 2);
  EXPECT_EQ(malformed.out, "");
  EXPECT_TRUE(
      malformed.err.starts_with("tessily: TESSILY_SERVER_CLOCK_OFFSET needs a whole number of seconds"))
      << malformed.err;
  EXPECT_EQ(std::count(malformed.err.begin(), malformed.err.end(), '\n'), 1) << malformed.err;
}

TEST_F(TessilyRunTest, AServerFaultOfTheCommandLineMeetsTheFirstRequestOfItsMessageAndTheConsoleSetsMore) {
  // A new account's first save upload leaves at login; the session's next one after the console's fault.
  const std::filesystem::path script = dataDir_ / "faults.txt";
  // An expect reads the output of the last other command, so each one follows a log command that
  // prints the recent lines. Code 777 comes from the command line and 778 from the script, which
  // tells the two faults apart in the log.
  std::ofstream(script) << "log 200\n"
                           "expect [error] 上报数据失败 code=777\n"
                           "server fault 69:code:778\n"
                           "debug set 禁用 true\n"
                           "type UICreateRoleWindow/inputField OldSalt\n"
                           "tap UICreateRoleWindow/btnConfirm\n"
                           "wait --until-idle\n"
                           "log 200\n"
                           "expect [error] 上报数据失败 code=778\n";
  const Outcome run = RunTessily(kFreePort, "--script '" + script.string() + "' --server-fault 69:code:777");
  EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("server fault 69:code:778 set\n"), std::string::npos) << run.out;
}

}  // namespace
