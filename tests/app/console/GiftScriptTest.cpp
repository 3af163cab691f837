// The month card and the gifts played through `tessily run --script` from the lobby: the sailing window's
// quick opening leads a player without the card to the month-card window, whose daily diamonds are
// claimed there.
#include <gtest/gtest.h>

#include <string>

#include "ScriptRunSupport.h"

namespace {

using namespace script_run;

class GiftScriptTest : public ScriptRunTest {
 protected:
  // The log lines written after the earlier reading of the log.
  static std::string LoggedSince(const std::string& earlier, const std::string& later) {
    return later.starts_with(earlier) ? later.substr(earlier.size()) : later;
  }
};

TEST_F(GiftScriptTest, QuickOpeningWithoutTheCardOpensTheMonthCardWindowWhereTheDaysDiamondsAreClaimed) {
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
  ASSERT_EQ(run.exitCode, 0) << run.out << ReadFile(folder_ / "monthcard.err");
  const auto after = [&](const std::string& command, const std::string& reading) {
    return Answer(run.out, reading, run.out.find("> " + command + "\n"));
  };

  const std::string card = after("tap UISailingWindow/Content/btnQuickOpenBox", "screen");
  EXPECT_NE(card.find("UIMonthCardWindow ("), std::string::npos) << card;
  EXPECT_NE(card.find("\"激活月卡后,30日内每日可领取"), std::string::npos) << card;
  EXPECT_NE(card.find("button \"领取\""), std::string::npos) << card;
  EXPECT_NE(card.find(" 激活\""), std::string::npos) << "the buy button with the card's price\n" << card;
  EXPECT_EQ(card.find(" 续卡\""), std::string::npos) << card;

  const std::string before = after("tap UISailingWindow/Content/btnQuickOpenBox", "status");
  const std::string claimed = after("tap UIMonthCardWindow/Panel/diamond/btn_getDiamond", "status");
  EXPECT_EQ(Number(claimed, "diamonds"), Number(before, "diamonds") + 5) << before << claimed;
  const std::string taken = after("tap UIMonthCardWindow/Panel/diamond/btn_getDiamond", "screen");
  EXPECT_NE(taken.find("\"已领取\""), std::string::npos) << taken;
  EXPECT_EQ(taken.find("button \"领取\""), std::string::npos) << taken;
  EXPECT_EQ(after("tap UIMonthCardWindow/Panel/btn_close", "screen").find("UIMonthCardWindow ("),
            std::string::npos);

  const std::string earlier = Answer(run.out, "log 2000");
  const std::string log = LoggedSince(
      earlier, Answer(run.out, "log 2000", run.out.find("> tap UIMonthCardWindow/Panel/btn_close")));
  for (const char* part :
       {"UIPrefab/", "预制体加载失败", "leads to no object", "Cannot load asset", "警告：资源加载失败",
        "警告：公共图集加载失败", "错误：sprite加载失败", "Audio: no cue named"})
    EXPECT_EQ(log.find(part), std::string::npos) << part << "\n" << log;
}

}  // namespace
