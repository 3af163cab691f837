// The shop played through `tessily run --script` from the lobby: the shop button, the silver crew box
// opened for free with its reveal, and a diamond pack bought against the embedded local server, whose
// simulated store answers the purchase with success.
#include <gtest/gtest.h>

#include <string>

#include "ScriptRunSupport.h"

namespace {

using namespace script_run;

class ShopScriptTest : public ScriptRunTest {};

const std::string kShopButton = "UILobbyWindow/btnShop";

size_t CountOf(const std::string& text, const std::string& part) {
  size_t found = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
  return found;
}

TEST_F(ShopScriptTest, TheShopOpensOnItsCrewBoxesTheFreeSilverBoxRevealsItsFindAndAPackBuysItsDiamonds) {
  // Seed 2 draws the silver box's crew fragments, which the opening reveals.
  const RunResult run = RunScript("shop",
                                  kNewCaptain +
                                      "log 2000\n"
                                      "tap " +
                                      kShopButton +
                                      "\n"
                                      "screen\n"
                                      "tap UIShopWindow/silverBox\n"
                                      "screen\n"
                                      "tap 免费开启\n"
                                      "screen\n"
                                      "status\n"
                                      "wait 4\n"
                                      "tap UICrewBoxWindow/btnClose\n"
                                      "screen\n"
                                      "status\n"
                                      "tap x60\n"
                                      "wait 1\n"
                                      "wait --until-idle\n"
                                      "wait 1\n"
                                      "wait --until-idle\n"
                                      "screen\n"
                                      "status\n"
                                      "log 2000\n",
                                  2);
  ASSERT_EQ(run.exitCode, 0) << run.out << ReadFile(folder_ / "shop.err");
  const auto after = [&](const std::string& command, const std::string& reading = "screen") {
    return Answer(run.out, reading, run.out.find("> " + command + "\n"));
  };

  // The shop opens on its crew boxes, the new account's free silver box due.
  const std::string shop = after("tap " + kShopButton);
  EXPECT_NE(shop.find("UIShopWindow ("), std::string::npos) << shop;
  EXPECT_NE(shop.find("button \"白银宝箱\"\n                  \"当前你有一次免费开启宝箱的机会\""),
            std::string::npos)
      << shop;
  EXPECT_NE(shop.find("Shop/box 1"), std::string::npos) << shop;

  const std::string box = after("tap UIShopWindow/silverBox");
  EXPECT_NE(box.find("UICrewBoxWindow ("), std::string::npos) << box;
  EXPECT_NE(box.find("\"当前可以免费开启1次\""), std::string::npos) << box;

  // The free box reveals its crew fragments above the window, which now counts down to the next one.
  const std::string opened = after("tap 免费开启");
  EXPECT_NE(opened.find("UIEarnRewardsWindow ("), std::string::npos) << opened;
  EXPECT_NE(opened.find("后免费\"\n      button \"开启1次\""), std::string::npos) << opened;
  EXPECT_NE(after("tap 免费开启", "status").find(" 20004 x5"), std::string::npos) << run.out;

  // Back in the shop: the silver box counts down and its badge is off.
  const std::string back = after("tap UICrewBoxWindow/btnClose");
  EXPECT_EQ(back.find("UICrewBoxWindow ("), std::string::npos) << back;
  EXPECT_NE(back.find("后免费\""), std::string::npos) << back;
  EXPECT_EQ(back.find("Shop/box"), std::string::npos) << back;
  EXPECT_EQ(CountOf(back, "\"首充双倍\""), 3u) << back;

  // The first purchase of pack 101 gives its 60 diamonds and the 60 of the first-purchase bonus; the
  // pack then shows its later bonus, which the sample leaves empty.
  const long long before = Number(after("tap UICrewBoxWindow/btnClose", "status"), "diamonds");
  const std::string bought = Answer(run.out, "screen", run.out.rfind("> wait --until-idle\n"));
  EXPECT_EQ(Number(Answer(run.out, "status", run.out.rfind("> wait --until-idle\n")), "diamonds"),
            before + 120)
      << run.out;
  EXPECT_EQ(CountOf(bought, "\"首充双倍\""), 2u) << bought;
  EXPECT_EQ(bought.find("button \"x60\"\n                  \"+60\""), std::string::npos) << bought;

  // Nothing the shop's way asks for is missing.
  const std::string first = Answer(run.out, "log 2000");
  const std::string last = Answer(run.out, "log 2000", run.out.rfind("> log 2000\n"));
  for (const char* part : MissingAssetLinesAnd({"leads to no object"}))
    EXPECT_LE(CountOf(last, part), CountOf(first, part)) << part << "\n" << last;
}

TEST_F(ShopScriptTest, ALimitedPacksDetailButtonOpensItsContents) {
  const RunResult run =
      RunScript("limit", kNewCaptain + "tap " + kShopButton +
                             "\n"
                             "tap \"UIShopWindow/Panel/Scroll View/Viewport/Content/limitPanel/"
                             "ShopItemPanel/uIShopItem_Limit[1]/btnDetail\"\n"
                             "screen\n"
                             "back\n"
                             "screen\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << ReadFile(folder_ / "limit.err");
  const std::string detail = Answer(run.out, "screen");
  EXPECT_NE(detail.find("UIShopLimitWindow ("), std::string::npos) << detail;
  const std::string back = Answer(run.out, "screen", run.out.find("> back\n"));
  EXPECT_EQ(back.find("UIShopLimitWindow"), std::string::npos) << back;
  EXPECT_NE(back.find("UIShopWindow ("), std::string::npos) << back;
}

}  // namespace
