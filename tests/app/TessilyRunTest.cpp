// The tessily executable boots to the lobby against its embedded local game server, run as a program.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <regex>
#include <string>

#include "tests/app/TessilyRunSupport.h"

namespace {

using tessily_run_test::kFreePort;
using tessily_run_test::Outcome;

class TessilyRunTest : public tessily_run_test::TessilyRun {};

TEST_F(TessilyRunTest, TheFirstRunMakesAGuestAccountAndTheSecondLogsItInAgain) {
  const std::regex lobby(R"(tessily: lobby reached: user (\d+), login type 5, (new|same) account\n)");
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

  const Outcome second = RunTessily(kFreePort);
  ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
  std::smatch secondLobby;
  ASSERT_TRUE(std::regex_search(second.out, secondLobby, lobby)) << second.out;
  EXPECT_EQ(secondLobby[1], firstLobby[1]) << "the stored guest pair logs the same user in";
  EXPECT_EQ(secondLobby[2], "same");
}

TEST_F(TessilyRunTest, APortThatCannotBeBoundEndsTheRunWithOneLine) {
  const int busy = ::socket(AF_INET, SOCK_STREAM, 0);
  ASSERT_GE(busy, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ASSERT_EQ(::bind(busy, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  ASSERT_EQ(::listen(busy, 1), 0);
  socklen_t length = sizeof address;
  ASSERT_EQ(::getsockname(busy, reinterpret_cast<sockaddr*>(&address), &length), 0);
  const std::string url =
      "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/data/handleMsg.do?";

  const Outcome run = RunTessily(url);
  ::close(busy);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_TRUE(std::regex_match(run.err, std::regex("tessily: cannot start the local game server: [^\n]+\n")))
      << run.err;
}

}  // namespace
