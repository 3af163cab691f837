// The trading post played through `tessily run --script` from the lobby: the Town tab, the post's ring
// menu and its Function button, a free refresh, a purchase and the chances note.
#include <gtest/gtest.h>

#include <string>

#include "ScriptRunSupport.h"

namespace {

using namespace script_run;

class TradingPostScriptTest : public ScriptRunTest {};

TEST_F(TradingPostScriptTest,
       TheTradingPostsFunctionShowsItsOffersRefreshesOnceForFreeSellsAnOfferAndNotesItsLevels) {
  const RunResult run = RunScript("trading",
                                  kNewCaptain +
                                      "tap UILobbyWindow/objBottomBtns/btnTown\n"
                                      "tap PORT/ViewRect/Buildings/Trading\n"
                                      "tap UIPortBuildingMenuWindow/panelMenu/btnFunction\n"
                                      "screen\n"
                                      "tap UIPortTradingWindow/btnFreeRefresh\n"
                                      "screen\n"
                                      "status\n"
                                      "tap UIPortTradingWindow/Content/UIPortTradingGoods[4]\n"
                                      "screen\n"
                                      "tap 确定\n"
                                      "screen\n"
                                      "status\n"
                                      "tap UIPortTradingWindow/btnNote\n"
                                      "screen\n"
                                      "log 2000\n",
                                  1);
  ASSERT_EQ(run.exitCode, 0) << run.out << ReadFile(folder_ / "trading.err");
  const auto after = [&](const std::string& command, const std::string& reading = "screen") {
    return Answer(run.out, reading, run.out.find("> " + command + "\n"));
  };
  const auto count = [](const std::string& text, const std::string& part) {
    size_t found = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
    return found;
  };

  // The first visit: four offers (each with its purchase limit), the two slots of each later level locked,
  // and the free refresh in place of the clock.
  const std::string first = after("tap UIPortBuildingMenuWindow/panelMenu/btnFunction");
  EXPECT_NE(first.find("UIPortTradingWindow ("), std::string::npos) << first;
  EXPECT_NE(first.find("\"贸易行 LV.1\""), std::string::npos) << first;
  EXPECT_EQ(count(first, "\"限购:"), 4u) << first;
  EXPECT_EQ(count(first, "button \"贸易行\\nLv.2解锁\""), 2u) << first;
  EXPECT_EQ(count(first, "button \"贸易行\\nLv.3解锁\""), 2u) << first;
  EXPECT_NE(first.find("button \"免费刷新\""), std::string::npos) << first;

  // The free refresh deals new offers and starts the clock to the next one; the refresh button now
  // asks for diamonds.
  const std::string refreshed = after("tap UIPortTradingWindow/btnFreeRefresh");
  EXPECT_EQ(count(refreshed, "\"限购:"), 4u) << refreshed;
  EXPECT_NE(refreshed.substr(refreshed.find("UIPortTradingWindow (")),
            first.substr(first.find("UIPortTradingWindow (")))
      << "new offers\n"
      << refreshed;
  EXPECT_EQ(refreshed.find("button \"免费刷新\""), std::string::npos) << refreshed;
  EXPECT_NE(refreshed.find("\"01:59:"), std::string::npos) << refreshed;

  // The fourth offer after the refresh (wood, 100 for 500 gold) asks first, then pays and fills the bag.
  const std::string asked = after("tap UIPortTradingWindow/Content/UIPortTradingGoods[4]");
  EXPECT_NE(asked.find("UIAlertWindow ("), std::string::npos) << asked;
  EXPECT_NE(asked.find("\"是否要进行此项贸易？\""), std::string::npos) << asked;
  const std::string before = after("tap UIPortTradingWindow/btnFreeRefresh", "status");
  const std::string bought = after("tap 确定", "status");
  EXPECT_EQ(Number(bought, "gold"), Number(before, "gold") - 500) << before << bought;
  EXPECT_EQ(before.find(" 7 x"), std::string::npos) << before;
  EXPECT_NE(bought.find(" 7 x100"), std::string::npos) << bought;
  EXPECT_NE(after("tap 确定").find("\"限购:2\""), std::string::npos) << "one of three bought\n" << run.out;

  const std::string note = after("tap UIPortTradingWindow/btnNote");
  EXPECT_NE(note.find("UIPortTradingNoteWindow ("), std::string::npos) << note;
  EXPECT_NE(note.find("\"当前等级：1\""), std::string::npos) << note;
  EXPECT_NE(note.find("\"下一等级：2\""), std::string::npos) << note;

  // Every template of the way loads and binds, and every picture it asks for is found.
  const std::string log = Answer(run.out, "log 2000");
  for (const char* part : {"UIPrefab/", "leads to no object", "sprite加载失败"})
    EXPECT_EQ(log.find(part), std::string::npos) << part << "\n" << log;
}

}  // namespace
