// A new account names its captain through the console of the tessily executable, against the shipped
// world and the embedded local game server, and a second run over the same data folder finds that
// captain: created once, granted once, whatever bytes were typed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/app/TessilyRunSupport.h"

namespace {

using tessily_run_test::kFreePort;
using tessily_run_test::Outcome;

class CaptainRestartTest : public tessily_run_test::TessilyRun {
 protected:
  Outcome RunScript(const std::string& name, const std::string& script) {
    const std::filesystem::path file = dataDir_ / (name + ".txt");
    std::ofstream(file, std::ios::binary) << script;
    return RunTessily(kFreePort, "run --script '" + file.string() + "' --seed 7");
  }
  // The lines the status command printed (from "user id:" to the procedure line); "" without one.
  static std::string Status(const std::string& out) {
    const size_t start = out.find("\nuser id: ");
    if (start == std::string::npos) return "";
    const size_t procedure = out.find("\nprocedure: ", start);
    if (procedure == std::string::npos) return "";
    return out.substr(start + 1, out.find('\n', procedure + 1) - start);
  }
  static std::string ErrorLines(const std::string& err) {
    std::string lines;
    for (size_t at = err.find("[error]"); at != std::string::npos; at = err.find("[error]", at + 1))
      lines += err.substr(at, err.find('\n', at) - at + 1);
    return lines;
  }
};

TEST_F(CaptainRestartTest, ANameTypedWithBytesThatAreNotUtf8MakesOneCaptainWithOneGrantThatARestartKeeps) {
  const std::string typed = "Old\xFFSalt";
  const std::string kept = "Old\uFFFDSalt";
  const Outcome first = RunScript("first", "type UICreateRoleWindow/inputField " + typed +
                                               "\ntap UICreateRoleWindow/btnConfirm\nstatus\nquit\n");
  ASSERT_EQ(first.exitCode, 0) << first.out << first.err;
  EXPECT_NE(first.out.find("tessily: visible windows: UICreateRoleWindow,"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("which now reads \"" + kept + "\""), std::string::npos) << first.out;
  const std::string created = Status(first.out);
  EXPECT_NE(created.find("captain: " + kept + "\n"), std::string::npos) << first.out;
  EXPECT_EQ(created.find("gold: 0\n"), std::string::npos) << "the starting gold was granted\n" << created;
  // Booting the shipped world and creating the captain (its starting crew's skills included) is clean.
  EXPECT_EQ(ErrorLines(first.err), "");

  const Outcome second = RunScript("second", "status\n");
  ASSERT_EQ(second.exitCode, 0) << second.out << second.err;
  EXPECT_NE(second.out.find(", same account\n"), std::string::npos) << second.out;
  EXPECT_EQ(second.out.find("UICreateRoleWindow"), std::string::npos) << "no second captain\n" << second.out;
  EXPECT_EQ(Status(second.out), created) << "the same captain, gold and items, granted once";
  EXPECT_EQ(ErrorLines(second.err), "");
}

}  // namespace
