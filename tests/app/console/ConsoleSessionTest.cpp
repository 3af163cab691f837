// Scripts and the terminal: echo, comments, the first failure ending a script, the end of input quitting;
// and the status lines.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ConsoleTestSupport.h"
#include "app/console/Session.h"
#include "crew/DataCenterRole.h"
#include "crew/RegisterTypes.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "engine/ui/Button.h"
#include "ship/RegisterTypes.h"

namespace console_test {
namespace {

class ConsoleSessionTest : public ConsoleTest {
 protected:
  ConsoleSessionTest() {
    Open("ConsoleMenuWindow");
    MenuPart<engine::Button>("Panel/BtnPlay").onClick.Add([this] { ++plays; });
  }
  int plays = 0;
};

TEST_F(ConsoleSessionTest, AScriptEchoesEachCommandAndStopsAtTheFirstFailure) {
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
  EXPECT_FALSE(runtime().IsQuitRequested());
}

TEST_F(ConsoleSessionTest, AScriptQuitsAtItsEndOrAtQuit) {
  std::istringstream untilQuit("quit\ntap Play\n");
  std::ostringstream out;
  EXPECT_EQ(tv::app::Session::RunScript(console, untilQuit, out), 0);
  EXPECT_EQ(out.str(), "> quit\nquit\n");
  EXPECT_TRUE(runtime().HasQuit());
  EXPECT_EQ(plays, 0);
}

TEST_F(ConsoleSessionTest, TheEndOfAScriptQuits) {
  std::istringstream script("tap Play\n");
  std::ostringstream out;
  EXPECT_EQ(tv::app::Session::RunScript(console, script, out), 0);
  EXPECT_EQ(out.str(), "> tap Play\ntapped ConsoleMenuWindow/Panel/BtnPlay (2 frames)\nquit\n");
  EXPECT_TRUE(runtime().HasQuit());
}

TEST_F(ConsoleSessionTest, AtTheTerminalFailuresDoNotEndTheSessionAndTheEndOfInputQuits) {
  std::istringstream typed("tap Sail\n\ntap Play\n");
  std::ostringstream out;
  EXPECT_EQ(tv::app::Session::RunInteractive(console, typed, out, "> "), 0);
  EXPECT_EQ(out.str(),
            "> nothing shown matches \"Sail\"\n"
            "> "
            "> tapped ConsoleMenuWindow/Panel/BtnPlay (2 frames)\n"
            "> \nquit\n");
  EXPECT_EQ(plays, 1);
  EXPECT_TRUE(runtime().HasQuit());
}

TEST_F(ConsoleTest, StatusReadsThePlayersRecords) {
  EXPECT_EQ(console.Execute("status").output, "no player data yet\nprocedure: none\n");

  tv::ConfigTables tables;
  world.Fill(tables.propList, ui_window_tests::TableText({"propId\tpropName\tinBag", "3\t面包\t0",
                                                          "6001\t木宝箱\t1", "7\t罗盘\t1"}));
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
  for (const int32_t id : {3, 6001, 7}) data->m_dataCenterProp->m_dicProps[id].InitData(id, 2, 0);
  data->m_dataCenterRole->dicRoles[10001];
  data->m_dataCenterRole->dicRoles[10002];
  EXPECT_EQ(console.Execute("status").output,
            "user id: 4711\n"
            "captain: Old Salt\n"
            "level: 3 (experience 40)\n"
            "gold: 1000\n"
            "diamonds: 25\n"
            "bag items: 2\n"
            "crew: 2\n"
            "ship: level 1, seats 0/0, captain none\n"
            "main stage completed: -1\n"
            "main task: none\n"
            "procedure: none\n");
  user.m_sName.reset();
  EXPECT_NE(console.Execute("status").output.find("captain: (no name yet)\n"), std::string::npos);
}

}  // namespace
}  // namespace console_test
