// The month card and the gifts played through `tessily run --script` from the lobby: the sailing window's
// quick opening leads a player without the card to the month-card window, whose daily diamonds are
// claimed there; on the Sail tab the side panel opens the month card and the new-player gift, whose
// purchase against the embedded server brings the limited-gift entry and its window.
#include <gtest/gtest.h>

#include <string>

#include "ScriptRunSupport.h"

namespace {

using namespace script_run;

// Plays a whole script in one run and then examines the printed transcript, so no check can
// influence the game. Since readings such as screen and status occur several times, a lambda named
// after finds the one that follows a given command's echo. Part then narrows a screen to one
// window, and differences between two status readings show what was granted. A log reading taken
// early is subtracted from the last one, so the asset check covers what the windows under test
// wrote.
class GiftScriptTest : public ScriptRunTest {
 protected:
  // The log lines written after the earlier reading of the log.
  static std::string LoggedSince(const std::string& earlier, const std::string& later) {
    // With "a\n" earlier and "a\nb\n" later the result is "b\n". If the later reading does not
    // begin with the earlier one, the whole of it is returned, so that no new line is lost.
    return later.starts_with(earlier) ? later.substr(earlier.size()) : later;
  }
  // One window's part of a screen: from its line to the next window's.
  static std::string Part(const std::string& screen, const std::string& window) {
    // Callers pass the name with " (" after it, which matches the window's heading and not a
    // longer window name or a path.
    const size_t start = screen.find(window);
    // A window that is not shown gives an empty text, on which a check that something is absent
    // passes by itself. Pair such a check with one for a text that must be present.
    if (start == std::string::npos) return "";
    // The search starts behind the window's own heading, because that line ends in " layer)" too
    // and would be found first.
    const size_t next = screen.find(" layer)\n", screen.find('\n', start) + 1);
    // The match lies inside the next heading, so the cut goes back to the line break before it.
    // For "A (Top layer)\nx\nB (Normal layer)\n" the match is at 25 and the break at 15, which
    // leaves "A (Top layer)\nx". With no further window, npos is kept and the part runs to the
    // end.
    const size_t end = next == std::string::npos ? next : screen.rfind('\n', next);
    return screen.substr(start, end == std::string::npos ? end : end - start);
  }
  static void ExpectNoMissingAsset(const std::string& log) {
    // These fragments fail the test wherever they occur in the text, so callers pass in just the
    // lines written since their first log reading.
    for (const char* part : MissingAssetLinesAnd({"UIPrefab/", "预制体加载失败", "leads to no object"}))
      EXPECT_EQ(log.find(part), std::string::npos) << part << "\n" << log;
  }
};

TEST_F(GiftScriptTest, QuickOpeningWithoutTheCardOpensTheMonthCardWindowWhereTheDaysDiamondsAreClaimed) {
  // The first log command marks where the part under test begins. The waits between a tap and its
  // reading let the window open or the claim be answered.
  const RunResult run = RunScript("monthcard", kNewCaptain +
                                                   "log 2000\n"
                                                   "tap UISailingWindow/Content/btnQuickOpenBox\n"
                                                   "wait 1\n"
                                                   "screen\n"
                                                   "status\n"
                                                   "tap UIMonthCardWindow/Panel/diamond/btn_getDiamond\n"
                                                   "wait 1\n"
                                                   "status\n"
                                                   "screen\n"
                                                   "tap UIMonthCardWindow/Panel/btn_close\n"
                                                   "wait 1\n"
                                                   "screen\n"
                                                   "log 2000\n");
  // An assertion that stops the test, since after a script that ended early the readings below
  // would be missing and their failures would hide the cause.
  ASSERT_EQ(run.exitCode, 0) << run.out << ReadFile(folder_ / "monthcard.err");
  // The echo is searched with its line break, so a command is not mistaken for a longer one that
  // begins the same way.
  const auto after = [&](const std::string& command, const std::string& reading) {
    return Answer(run.out, reading, run.out.find("> " + command + "\n"));
  };

  const std::string card =
      Part(after("tap UISailingWindow/Content/btnQuickOpenBox", "screen"), "UIMonthCardWindow (");
  EXPECT_NE(card.find("UIMonthCardWindow ("), std::string::npos) << card;
  EXPECT_NE(card.find("\"激活月卡后,30日内每日可领取"), std::string::npos) << card;
  EXPECT_NE(card.find("button \"领取\""), std::string::npos) << card;
  // The price stands before this word, so the check starts at the blank and leaves the amount
  // open.
  EXPECT_NE(card.find(" 激活\""), std::string::npos) << "the buy button with the card's price\n" << card;
  // The other wording of the same button, for renewing a card, must not appear while the player
  // has none.
  EXPECT_EQ(card.find(" 续卡\""), std::string::npos) << card;

  const std::string before = after("tap UISailingWindow/Content/btnQuickOpenBox", "status");
  const std::string claimed = after("tap UIMonthCardWindow/Panel/diamond/btn_getDiamond", "status");
  // Comparing with the reading before the claim keeps the test independent of how many diamonds a
  // new captain starts with.
  EXPECT_EQ(Number(claimed, "diamonds"), Number(before, "diamonds") + 5) << before << claimed;
  const std::string taken =
      Part(after("tap UIMonthCardWindow/Panel/diamond/btn_getDiamond", "screen"), "UIMonthCardWindow (");
  EXPECT_NE(taken.find("\"已领取\""), std::string::npos) << taken;
  // The claimed text contains the same two characters, so the search includes the button word and
  // the opening quote to tell the two apart.
  EXPECT_EQ(taken.find("button \"领取\""), std::string::npos) << taken;
  EXPECT_EQ(after("tap UIMonthCardWindow/Panel/btn_close", "screen").find("UIMonthCardWindow ("),
            std::string::npos);

  // Without a start position this is the first log reading, taken before the quick opening was
  // tapped.
  const std::string earlier = Answer(run.out, "log 2000");
  const std::string log = LoggedSince(
      earlier, Answer(run.out, "log 2000", run.out.find("> tap UIMonthCardWindow/Panel/btn_close")));
  ExpectNoMissingAsset(log);
}

TEST_F(GiftScriptTest, TheSidePanelOpensTheMonthCardAndTheNewPlayerGiftWhosePurchaseBringsTheLimitedGifts) {
  // Ends in a slash: the script and the lookups below append the rest of the path, so both spell
  // the command the same way.
  const std::string panel = "tap UILobbyWindow/UIFunctionPanel/";
  // Neighbouring literals join before + applies, so a line begins with panel and goes on in the
  // literal after it. The purchase gets a fixed wait and then a wait for idleness before the
  // second status, because its goods arrive through the server.
  const RunResult run = RunScript("gifts", kNewCaptain +
                                               "tap UILobbyWindow/objBottomBtns/btnSail\n"
                                               "wait 1\n"
                                               "log 2000\n"
                                               "screen\n" +
                                               panel +
                                               "transRightPanel1/btnMonthCard\n"
                                               "wait 1\n"
                                               "screen\n"
                                               "tap UIMonthCardWindow/Panel/btn_close\n"
                                               "wait 1\n" +
                                               panel +
                                               "transLeftPanel1/btnNewGift\n"
                                               "wait 1\n"
                                               "screen\n"
                                               "status\n"
                                               "tap UINewGiftWindow/Panel/btnBuy\n"
                                               "wait 2\n"
                                               "wait --until-idle 20\n"
                                               "status\n"
                                               "wait 3\n"
                                               "tap 取消\n"
                                               "wait 1\n"
                                               "screen\n" +
                                               panel +
                                               "transLeftPanel1/btnLimitGift\n"
                                               "wait 1\n"
                                               "screen\n"
                                               "log 2000\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << ReadFile(folder_ / "gifts.err");
  const auto after = [&](const std::string& command, const std::string& reading) {
    return Answer(run.out, reading, run.out.find("> " + command + "\n"));
  };
  // The gift's window shows the same words as the lobby's button, so button checks are limited to
  // the lobby's own part of the screen.
  const auto lobby = [](const std::string& screen) { return Part(screen, "UILobbyWindow ("); };

  // The log command comes right before this screen reading and serves as its marker.
  const std::string sail = lobby(after("log 2000", "screen"));
  EXPECT_NE(sail.find("button \"新手礼包\""), std::string::npos) << sail;
  EXPECT_NE(sail.find("button \"月卡\""), std::string::npos) << sail;
  // Shows that the entry is absent before the purchase; otherwise finding it later would prove
  // nothing.
  EXPECT_EQ(sail.find("button \"限时礼包\""), std::string::npos) << sail;

  const std::string card = after(panel + "transRightPanel1/btnMonthCard", "screen");
  EXPECT_NE(card.find("UIMonthCardWindow ("), std::string::npos) << card;

  const std::string gift = Part(after(panel + "transLeftPanel1/btnNewGift", "screen"), "UINewGiftWindow (");
  EXPECT_NE(gift.find("\"新手礼包\""), std::string::npos) << gift;
  EXPECT_NE(gift.find("\"橘子猫\""), std::string::npos) << "the gift's crew member\n" << gift;

  // 601 grants its crew member (already aboard, so as a fragment), 5000 gold and 100 diamonds.
  const std::string before = after(panel + "transLeftPanel1/btnNewGift", "status");
  const std::string bought = after("tap UINewGiftWindow/Panel/btnBuy", "status");
  EXPECT_EQ(Number(bought, "diamonds"), Number(before, "diamonds") + 100) << before << bought;
  EXPECT_EQ(Number(bought, "gold"), Number(before, "gold") + 5000) << before << bought;

  const std::string later = after("tap 取消", "screen");
  EXPECT_EQ(later.find("UINewGiftWindow ("), std::string::npos) << "the bought gift's window closed\n"
                                                                << later;
  // The purchase swaps the two entries: the limited gifts appear and the new-player gift, bought
  // once, is gone.
  EXPECT_NE(lobby(later).find("button \"限时礼包\""), std::string::npos) << later;
  EXPECT_EQ(lobby(later).find("button \"新手礼包\""), std::string::npos) << later;

  const std::string limited =
      Part(after(panel + "transLeftPanel1/btnLimitGift", "screen"), "UILimitGiftWindow (");
  EXPECT_NE(limited.find("\"大幅提升船员能力！\""), std::string::npos) << limited;
  EXPECT_NE(limited.find("button \"船员礼包\""), std::string::npos) << "both gifts on sale\n" << limited;
  // The seconds are left open, so the countdown may have run for up to a minute since the purchase
  // when the screen is read.
  EXPECT_NE(limited.find("\"23:59:"), std::string::npos) << "a day from the purchase\n" << limited;

  const std::string earlier = Answer(run.out, "log 2000");
  ExpectNoMissingAsset(LoggedSince(
      earlier, Answer(run.out, "log 2000", run.out.find("> " + panel + "transLeftPanel1/btnLimitGift"))));
}

}  // namespace
