// Scripts and the terminal: echo, comments, the first failure ending a script, the end of input quitting;
// and the status lines.
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "ConsoleTestSupport.h"
#include "app/console/Session.h"
#include "app/console/StatusReader.h"
#include "crew/DataCenterRole.h"
#include "crew/RegisterTypes.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "engine/ui/Button.h"
#include "ship/RegisterTypes.h"

namespace console_test {
namespace {

// The quit's memory figure as "N".
std::string Unmeasured(const std::string& out) {
  // The figure differs from run to run, so it is masked before comparing. Text that lacks the
  // exact form, digits with one decimal and MB, is left as it is and then fails the comparison.
  return std::regex_replace(out, std::regex(R"(peak resident memory: \d+\.\d MB\n)"),
                            "peak resident memory: N MB\n");
}

// Opens the menu and counts presses of Play, so tests can tell which script lines really ran from
// what was merely printed.
class ConsoleSessionTest : public ConsoleTest {
 protected:
  ConsoleSessionTest() {
    Open("ConsoleMenuWindow");
    MenuPart<engine::Button>("Panel/BtnPlay").onClick.Add([this] { ++plays; });
  }
  int plays = 0;
};

TEST_F(ConsoleSessionTest, AScriptEchoesEachCommandAndStopsAtTheFirstFailure) {
  // Covers the input a script may hold: a comment and a blank line, which leave no echo, then a
  // command with leading spaces and a carriage return, which is echoed trimmed. The last tap must
  // not be reached.
  std::istringstream script(
      "# warm up\n"
      "\n"
      "  frames 2\r\n"
      "tap Play\n"
      "tap Sail\n"
      "tap Play\n");
  std::ostringstream out;
  EXPECT_EQ(tv::app::Session::RunScript(console, script, out), 1);
  EXPECT_EQ(out.str(),
            "> frames 2\nran 2 frames\n"
            "> tap Play\ntapped ConsoleMenuWindow/Panel/BtnPlay (2 frames)\n"
            "> tap Sail\nnothing shown matches \"Sail\"\n");
  EXPECT_EQ(plays, 1) << "nothing after the failure ran";
  // A failed script returns 1 and leaves the runtime without a quit request, unlike one that
  // reaches its end.
  EXPECT_FALSE(runtime().IsQuitRequested());
}

TEST_F(ConsoleSessionTest, AScriptQuitsAtItsEndOrAtQuit) {
  // The tap after quit must be neither echoed nor run, hence zero plays below.
  std::istringstream untilQuit("quit\ntap Play\n");
  std::ostringstream out;
  EXPECT_EQ(tv::app::Session::RunScript(console, untilQuit, out), 0);
  EXPECT_EQ(Unmeasured(out.str()), "> quit\nquit\npeak resident memory: N MB\n");
  EXPECT_TRUE(runtime().HasQuit());
  EXPECT_EQ(plays, 0);
}

TEST_F(ConsoleSessionTest, TheEndOfAScriptQuits) {
  std::istringstream script("tap Play\n");
  std::ostringstream out;
  EXPECT_EQ(tv::app::Session::RunScript(console, script, out), 0);
  // The quit at the end of input prints its result without a "> quit" echo, as no such line was in
  // the script.
  EXPECT_EQ(
      Unmeasured(out.str()),
      "> tap Play\ntapped ConsoleMenuWindow/Panel/BtnPlay (2 frames)\nquit\npeak resident memory: N MB\n");
  EXPECT_TRUE(runtime().HasQuit());
}

TEST_F(ConsoleSessionTest, AtTheTerminalFailuresDoNotEndTheSessionAndTheEndOfInputQuits) {
  std::istringstream typed("tap Sail\n\ntap Play\n");
  std::ostringstream out;
  EXPECT_EQ(tv::app::Session::RunInteractive(console, typed, out, "> "), 0);
  // Typed lines are not echoed, only the prompt is. It appears four times: for the failing tap,
  // the empty line, the good tap and the end of input, where a newline closes the open prompt line
  // before quit.
  EXPECT_EQ(Unmeasured(out.str()),
            "> nothing shown matches \"Sail\"\n"
            "> "
            "> tapped ConsoleMenuWindow/Panel/BtnPlay (2 frames)\n"
            "> \nquit\npeak resident memory: N MB\n");
  EXPECT_EQ(plays, 1);
  EXPECT_TRUE(runtime().HasQuit());
}

TEST_F(ConsoleTest, StatusReadsThePlayersRecords) {
  // Without a DataCenter the command still succeeds in printing a short answer, so it has to cope
  // with the missing object.
  EXPECT_EQ(console.Execute("status").output, "no player data yet\nprocedure: none\n");

  tv::ConfigTables tables;
  // Prop 3 has inBag 0 and the other two have 1, which decides what the bag line below counts.
  world.Fill(tables.propList, ui_window_tests::TableText({"propId\tpropName\tinBag", "3\t面包\t0",
                                                          "6001\t木宝箱\t1", "7\t罗盘\t1"}));
  // Both registrations come before the DataCenter is created, and the role data is used through
  // its pointer further down.
  tv::crew::RegisterTypes();
  tv::ship::RegisterTypes();
  auto* data = runtime().CreateObject("DataCenter")->AddComponent<tv::DataCenter>();
  tv::DataCenterUser& user = *data->m_dataCenterUser;
  user.SetUserId(4711);
  user.m_sName = "Old Salt";
  user.m_iLevel = 3;
  user.m_iExp = 40;
  user.m_iGold = 1000;
  user.m_iDiamond = 25;
  // Each of the three props gets a count of 2, yet the bag line shows 2 items: 6001 and 7, with
  // prop 3 left out. The 2 counts kinds of prop, not pieces, which would be 4.
  for (const int32_t id : {3, 6001, 7}) data->m_dataCenterProp->m_dicProps[id].InitData(id, 2, 0);
  // Indexing alone adds the entry, so these two statements make the crew count 2.
  data->m_dataCenterRole->dicRoles[10001];
  data->m_dataCenterRole->dicRoles[10002];
  EXPECT_EQ(console.Execute("status").output,
            "user id: 4711\n"
            "captain: Old Salt\n"
            "level: 3 (experience 40)\n"
            "gold: 1000\n"
            "diamonds: 25\n"
            "bag items: 2 (6001 x2, 7 x2)\n"
            "crew: 2\n"
            "ship: level 1, seats 0/0, captain none\n"
            "main stage completed: -1\n"
            "main task: none\n"
            "guide record: none\n"
            "procedure: none\n");
  // An empty optional name must give the placeholder text instead of being dereferenced.
  user.m_sName.reset();
  EXPECT_NE(console.Execute("status").output.find("captain: (no name yet)\n"), std::string::npos);
}

TEST_F(ConsoleTest, StatusMemoryReadsThePeakAndCurrentResidentMemoryOfTheProcess) {
  // This process's own figures: a peak is never below what is resident now.
  const tv::app::StatusReader::Memory memory = tv::app::StatusReader::ReadMemory();
  // Stops the test if either figure is missing, because both optionals are dereferenced next.
  ASSERT_TRUE(memory.peakKb && memory.currentKb);
  EXPECT_GT(*memory.currentKb, 0);
  EXPECT_GE(*memory.peakKb, *memory.currentKb);
  const tv::app::CommandResult status = console.Execute("status --memory");
  EXPECT_TRUE(status.ok);
  // regex_match has to cover the entire output, so any extra line fails the test.
  EXPECT_TRUE(std::regex_match(
      status.output, std::regex("peak resident memory: \\d+\\.\\d MB\nresident memory: \\d+\\.\\d MB\n")))
      << status.output;
  ExpectRefused("status --disk", "usage: status [--memory]");
}

TEST(StatusReaderTest, TheMemoryFiguresComeFromTheirOwnLinesOfTheProcessStatus) {
  using Memory = tv::app::StatusReader::Memory;
  // A figure counts only with its exact label, a non-negative number and the unit kB. VmPeak is
  // passed over for VmHWM, giving 42188, and VmHWMx is skipped so that 7 is read and not 12.
  // "many", -5, MB and a missing unit all give no value, while a last line without a newline is
  // still read.
  const struct {
    const char* text;
    std::optional<int64_t> peakKb;
    std::optional<int64_t> currentKb;
  } cases[] = {
      {"Name:\ttessily\nVmPeak:\t  900000 kB\nVmHWM:\t   42188 kB\nVmRSS:\t   39836 kB\nRssAnon:\t 1 kB\n",
       42188, 39836},
      {"VmRSS:\t 12 kB", std::nullopt, 12},
      {"VmHWMx:\t 12 kB\nVmHWM:\t 7 kB\n", 7, std::nullopt},
      {"VmHWM:\t many kB\nVmRSS:\t 12 MB\n", std::nullopt, std::nullopt},
      {"VmHWM:\t -5 kB\nVmRSS:\t 12\n", std::nullopt, std::nullopt},
      {"", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    const Memory memory = tv::app::StatusReader::ParseProcStatus(c.text);
    // Comparing the optionals themselves keeps "no figure" distinct from a figure of zero.
    EXPECT_EQ(memory.peakKb, c.peakKb) << c.text;
    EXPECT_EQ(memory.currentKb, c.currentKb) << c.text;
  }
}

}  // namespace
}  // namespace console_test
