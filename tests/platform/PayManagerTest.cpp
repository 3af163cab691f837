// The purchase flow over the fake HTTP client and the simulated store: order, store charge, receipt,
// order-state poll and grant; its failures, the time-out prompt, transport failures, held purchases and
// the bind tip.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ScreenTestSupport.h"
#include "engine/core/Delegate.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/AttributionSdk.h"
#include "engine/platform/SimulatedBilling.h"
#include "engine/platform/SimulatedPurchaseStore.h"
#include "framework/FrameworkEntry.h"
#include "framework/LobbyEventArgs.h"
#include "framework/UtilTime.h"
#include "platform/PayManager.h"
#include "platform/UIBindAccountTipWindow.h"
#include "platform/UICheckInfullWaitWindow.h"
#include "progression/GiftManager.h"

namespace platform_screens {
namespace {

using tv::EPayResult;
using tv::PayManager;
using tv::PlayerPrefsUtil;
using ui_window_tests::TableText;

// Drives PayManager against answers written by the test. The helper link stands for the server's
// side and the simulated store for the charge, while rewards, events and reports are collected in
// the members below. PayManager keeps its state in static members, so the tests look at s_bPaying
// to see whether a purchase is still running.
class PayManagerTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    // Rows whose awardContent is blank take their goods from the tables filled below: 401 from the
    // limit list, 501 from the double list, and 601, 701 and 702 from the gift list. Row 901 has
    // content, but its award type 3 shows no goods.
    world.Fill(config_->infullList,
               TableText({"payId\tdesc\tawardType\tawardContent\tgooglePlayItemId\tUSDPrice",
                          "101\tgems\t1\t2,100;1,5000\tgp.gems\t99", "401\tlimit\t4\t\tgp.limit\t199",
                          "501\tdiamond\t5\t\tgp.diamond\t499", "601\tnew\t6\t\tgp.new\t99",
                          "701\ttime\t7\t\tgp.time\t99", "702\ttrigger\t8\t\tgp.trigger\t99",
                          "801\tcard\t9\t2,999\tgp.card\t499", "901\tnothing\t3\t2,5\tgp.none\t99"}));
    world.Fill(config_->shopLimitList, TableText({"payId\treward\tlimit", "401\t3,5;4,2\t1"}));
    world.Fill(config_->shopDoubleList,
               TableText({"payId\treward\tfirstExtraReward\tnormalExtranReward", "501\t2,300\t2,300\t2,30"}));
    world.Fill(config_->giftList, TableText({"payId\treward", "601\t1,10", "701\t1,20", "702\t2,40;3,1"}));
    world.Fill(config_->roleList,
               TableText({"roleId\troleName\tquality\tmodelName", "10005\t大副猫\t4\tcat05"}));
    world.Fill(config_->propList,
               TableText({"propId\tpropName\tquality\ttype\ticon", "1\t金币\t1\t0\ticon_gold",
                          "2\t钻石\t3\t0\ticon_diamond", "3\t面包\t1\t0\ticon_gold",
                          "4\t朗姆酒\t1\t0\ticon_gold", "20005\t碎片\t4\t0\ticon_gold"}));
    // Takes the place of the rewards window. It notes the goods and their source as text and keeps
    // the close callback, so a test decides when the player closes the rewards.
    tv::DataCenter::earnRewardsOpener = [this](tv::UIWindow&, const tv::DataCenter::RewardList& rewards,
                                               tv::PropSource source, tv::DataCenter::CloseCallback call) {
      shown.push_back(Text(rewards) + " @" + std::to_string(static_cast<int>(source)));
      closeRewards = std::move(call);
    };
    bus_->Subscribe(tv::InfullSuccessEventArgs::EventId, engine::Bind<&PayManagerTest::OnInfull>(this), true);
    analytics_ = &engine::AnalyticsSdk::Create(runtime());
    attribution_ = &engine::AttributionSdk::Create(runtime());
    // Login type 3 stands for a bound account here. The bind tip test switches to 5 for a guest.
    SetLoginType(3);
    sdk_->InitGooglePay();
    link.RunPlugIn();
    // The result is dropped on purpose of the call: it clears the plug-in methods recorded during
    // set-up, so a test sees only those of its own purchase.
    PlugInMethods();
    log().Clear();
  }

  void OnInfull(const std::any&, const std::shared_ptr<tv::GameEventArgs>& e) {
    infullEvents.push_back(static_cast<tv::InfullSuccessEventArgs&>(*e).payId);
  }
  // Writes rewards in the form the tables use, numbers joined by "," and entries by ";". Diamonds
  // and gold of product 101 become "2,100;1,5000".
  static std::string Text(const tv::DataCenter::RewardList& rewards) {
    std::string out;
    for (const tv::RewardEntry& entry : rewards) {
      if (!out.empty()) out += ";";
      for (size_t i = 0; i < entry.size(); ++i) out += (i ? "," : "") + std::to_string(entry[i]);
    }
    return out;
  }
  // Answers the last request as a paid order, so that request has to be an order-state poll. The
  // total is the server's figure after the purchase. The plug-in runs afterwards so that a consume
  // call caused by the answer is carried out.
  void AnswerPaid(int32_t payId, int32_t total, std::string_view extend = "{}") {
    std::string json = R"({"code":0,"iInfullState":1,"iTotalInfullNum":)" + std::to_string(total) +
                       R"(,"itemId":)" + std::to_string(payId) + R"(,"itemExtend":)";
    // The extras travel as JSON text inside a JSON string and need escaping. An empty text is sent
    // as null instead, which is a case of its own.
    json += extend.empty() ? std::string("null") : "\"" + Escaped(extend) + "\"";
    link.AnswerLast(json + "}");
    link.RunPlugIn();
  }
  // Escapes only quotes and backslashes, which is enough for the texts used here: {"tget":"1"}
  // becomes {\"tget\":\"1\"}.
  static std::string Escaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
      if (c == '"' || c == '\\') out += '\\';
      out += c;
    }
    return out;
  }
  // Buys the product to the end with the server's total one above the last one seen.
  void Buy(int32_t payId, std::string_view extend = "{}") {
    // The running number keeps order numbers apart within a test. The total has to rise by one,
    // because a paid order whose total did not grow grants nothing.
    link.ToFirstPoll(payId, "ORD-" + std::to_string(++orders));
    AnswerPaid(payId, link.user().GetTotalInfullNum() + 1, extend);
  }
  size_t Sent() { return link.http().Count(); }
  // The purchase reports sent since the last look: analytics events by name, then "af_purchase".
  Calls TakeReports() {
    Calls out;
    // Reports are grouped by SDK, with the analytics names before "af_purchase", so the result
    // does not tell which SDK was called first. Both records are cleared at the end, and the next
    // look starts empty.
    for (const engine::SdkCall& call : analytics_->Calls())
      for (const char* name : {"StartInfull", "InfullSuccess"})
        if (call.arguments.find(std::string("\"name\":\"") + name + "\"") != std::string::npos)
          out.push_back(name);
    for (const engine::SdkCall& call : attribution_->Calls())
      if (call.arguments.find("af_purchase") != std::string::npos) out.push_back("af_purchase");
    analytics_->ClearCalls();
    attribution_->ClearCalls();
    return out;
  }
  // The argument is in seconds and the offset is computed from milliseconds.
  void SetServerTime(int64_t seconds) { tv::UtilTime::JuageServerTimeOffset(seconds * 1000, runtime()); }

  std::vector<std::string> shown;
  tv::DataCenter::CloseCallback closeRewards;
  std::vector<int32_t> infullEvents;
  int orders = 0;
  engine::AnalyticsSdk* analytics_ = nullptr;
  engine::AttributionSdk* attribution_ = nullptr;
};

TEST_F(PayManagerTest, APurchaseRunsFromTheOrderThroughTheStoreAndThePollToTheGoods) {
  PayManager::StartPay(101, link.PayRecorder());
  EXPECT_TRUE(PayManager::s_bPaying);
  EXPECT_TRUE(world.Logged(engine::LogLevel::Info, "itemId:101"));
  EXPECT_EQ(link.LastMsg(), 40972);
  EXPECT_TRUE(link.LastHas(R"("IAPID":101)"));
  EXPECT_TRUE(link.LastHas(R"("InfullType":51)"));
  EXPECT_EQ(TakeReports(), (Calls{"StartInfull"}));
  const size_t before = Sent();
  std::vector<std::string> second;
  // The refused call has a callback of its own. It must stay silent to the end of the test, and
  // the current item must stay 101.
  PayManager::StartPay(501, [&](EPayResult) { second.push_back("called"); });
  EXPECT_EQ(Sent(), before) << "a second purchase is refused";
  EXPECT_TRUE(world.Logged(engine::LogLevel::Warning, "正在充值中"));
  EXPECT_EQ(PayManager::s_curItemId, 101);

  link.AnswerLast(R"({"code":0,"centerOrderNo":"ORD-7"})");
  // Lets the store call out to the plug-in. The frames that follow bring the store's answer back,
  // on which the receipt is sent as message 40973.
  runtime().Service<engine::AndroidBridge>().RunPendingUiTasks();
  const Calls charged = PlugInMethods();
  EXPECT_EQ(charged, (Calls{"AN_Purchase"}));
  Frames(2);
  ASSERT_EQ(link.LastMsg(), 40973);
  // The order number from the server's answer has to turn up twice: as CenterOrderNo and, inside
  // the store's receipt, as the developer payload. That is how a charge is matched to its order.
  for (const char* part :
       {R"("CenterOrderNo":"ORD-7")", R"("SignatureData":)", R"("isSubscription":false)",
        R"("continueSubscription":false)", R"("subscriptionIapid":101)", R"(\"developerPayload\":\"ORD-7\")"})
    EXPECT_TRUE(link.LastHas(part)) << part << " in " << link.LastForm().json;

  ASSERT_EQ(plugin_.billing->Store()->Held().size(), 1u);
  // Copied now because the purchase leaves the store once it is consumed, and the log is searched
  // for the token at the end.
  const std::string token = plugin_.billing->Store()->Held().front().token;
  link.AnswerLast(R"({"code":0,"centerOrderNo":"ORD-7"})");
  EXPECT_TRUE(link.WaitShown());
  EXPECT_EQ(link.LastMsg(), 40971);
  EXPECT_TRUE(link.LastHas(R"("centerOrderNo":"ORD-7")"));
  link.AnswerLast(R"({"code":0,"iInfullState":0})");
  const size_t polled = Sent();
  // Nine frames stay below the one second between polls and the next two pass it. The poll
  // therefore has to come after the tenth or eleventh frame.
  Frames(9);
  EXPECT_EQ(Sent(), polled) << "the next poll waits 1 s";
  Frames(2);
  EXPECT_EQ(Sent(), polled + 1);
  EXPECT_TRUE(link.WaitShown());

  // The total goes from 0 to 3, so it has grown and the goods are granted. The consume call
  // follows only here, after the server has confirmed the payment.
  AnswerPaid(101, 3);
  EXPECT_FALSE(PayManager::s_bPaying);
  EXPECT_FALSE(link.WaitShown());
  EXPECT_EQ(PlugInMethods(), (Calls{"AN_Consume"}));
  EXPECT_EQ(shown, (std::vector<std::string>{"2,100;1,5000 @15"}));
  EXPECT_EQ(link.user().GetTotalInfullNum(), 3);
  EXPECT_EQ(link.user().GetDiamond(), 100);
  EXPECT_EQ(link.user().GetGold(), 5000);
  ASSERT_NE(link.user().GetDataInfullDetail(101), nullptr);
  EXPECT_EQ(link.user().GetDataInfullDetail(101)->buyCount, 1);
  EXPECT_EQ(link.user().GetDataInfullDetail(101)->hasDouble, 1) << "the first purchase of the pay id";
  // The framework is updated once before the success event is looked for in the bus handler's
  // list.
  tv::FrameworkEntry::Update(0.1f, 0.1f);
  EXPECT_EQ(infullEvents, (std::vector<int32_t>{101}));
  EXPECT_EQ(link.payResults, (Calls{"Success"}));
  EXPECT_EQ(TakeReports(), (Calls{"InfullSuccess", "af_purchase"}));
  EXPECT_TRUE(second.empty());
  EXPECT_EQ(link.AllLogText().find(token), std::string::npos) << "no purchase token in the log";
  EXPECT_EQ(link.AllLogText().find("sig"), std::string::npos) << "nor the receipt";

  // Its total of 4 is higher than the stored 3 and would pass as a new payment. What stops it is
  // that no purchase is running, so neither goods nor total change.
  tv::CheckInfullResDef repeated;
  repeated.iInfullState = 1;
  repeated.iTotalInfullNum = 4;
  repeated.itemId = 101;
  PayManager::OnCheckInfullSuccess(repeated);
  EXPECT_TRUE(world.Logged(engine::LogLevel::Warning, "without a running purchase"))
      << "a late answer is ignored";
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(link.user().GetTotalInfullNum(), 3);
}

TEST_F(PayManagerTest, GoodsFollowTheAwardTypeAndAPaidOrderWithoutANewTotalGrantsNothing) {
  struct Case {
    int32_t payId;
    const char* extend;
    const char* goods;  // "" for none shown
    std::vector<int32_t> giftEnds;  // the offer's end time the order closes, none when it closes none
    bool badExtend = false;
  };
  // The order of the rows matters for 501: the first purchase gives 300 + 300 = 600, and the
  // second, now known to the player's data, gives 300 + 30 = 330. For 702 a numeric tgri and tgdc
  // put "20005,6" in front of the gift's goods, and a numeric tget closes the offer with that end
  // time. Texts that are no numbers are skipped quietly, while a tgri that is not a string makes
  // the extras unreadable as a whole.
  const Case cases[] = {
      {401, "{}", "3,5;4,2 @18", {}},
      {501, "{}", "2,600 @16", {}},  // first purchase: the first extra
      {501, "{}", "2,330 @16", {}},  // bought before: the normal extra
      {601, "{}", "1,10 @17", {}},
      {701, "{}", "1,20 @19", {}},
      {702, R"({"tgri":"10005","tgdc":"6","tget":"1700000000"})", "20005,6;2,40;3,1 @20", {1700000000}},
      {702, R"({"tget":"1700000001"})", "2,40;3,1 @20", {1700000001}},
      {702, R"({"tgri":"cat","tgdc":"6","tget":"soon"})", "2,40;3,1 @20", {}},
      {702, "not json", "2,40;3,1 @20", {}, true},
      {702, "", "2,40;3,1 @20", {}, true},
      {702, R"({"tgri":10005})", "2,40;3,1 @20", {}, true},
      {901, "{}", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.payId) + " " + c.extend);
    shown.clear();
    // The order's own offer is on sale, ending at the time the order carries when it carries one.
    const auto gifts = tv::FrameworkEntry::GetModule<tv::GiftManager>();
    // An offer is open before each purchase, so cases that carry no end time also prove that the
    // offer stays open.
    gifts->m_triggerGiftId = c.payId;
    gifts->m_triggerGiftEndTime = c.giftEnds.empty() ? 1700000000 : c.giftEnds.front();
    link.payResults.clear();
    // The warning about unreadable extras has to come from this case and not from one before it.
    log().Clear();
    Buy(c.payId, c.extend);
    EXPECT_EQ(shown, c.goods[0] ? std::vector<std::string>{c.goods} : std::vector<std::string>{});
    EXPECT_EQ(gifts->m_triggerGiftId == 0, !c.giftEnds.empty()) << "the purchase closes the offer it names";
    EXPECT_EQ(link.payResults, (Calls{"Success"})) << "the player paid: the rest of the grant happens";
    EXPECT_FALSE(PayManager::s_bPaying);
    EXPECT_EQ(world.Logged(engine::LogLevel::Warning, "按空处理"), c.badExtend)
        << "unreadable extras read as none";
  }

  shown.clear();
  link.payResults.clear();
  // Sent again unchanged below, as a server would when the order added nothing to the player's
  // total.
  const int32_t total = link.user().GetTotalInfullNum();
  TakeReports();
  link.ToFirstPoll(101, "ORD-SAME");
  // Drops the store's purchase call, so that the check further down sees the consume call alone.
  PlugInMethods();
  AnswerPaid(101, total);
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(link.payResults.empty()) << "no callback when the total did not grow";
  EXPECT_EQ(PlugInMethods(), (Calls{"AN_Consume"})) << "but the store purchase is consumed";
  EXPECT_EQ(TakeReports(), (Calls{"StartInfull", "InfullSuccess", "af_purchase"})) << "and reported";
  EXPECT_TRUE(
      world.Logged(engine::LogLevel::Warning, "充值异常，玩家总充值金额无变化" + std::to_string(total)));
  EXPECT_FALSE(PayManager::s_bPaying);
}

TEST_F(PayManagerTest, TheMonthCardRunsThirtyDaysFromTheStartsDateAndGrantsItsDiamonds) {
  // 2024-01-01 15:00 UTC, no card: 2024-01-31 00:00 UTC.
  const int32_t jan1 = 1704067200;
  // The card counts from the start of the day, so the 15 hours drop out and 30 days from 1 January
  // end at midnight on 31 January.
  SetServerTime(jan1 + 15 * 3600);
  // A claim time that is not zero, so that its reset by the purchase can be seen.
  link.user().m_monthCardRewardGetTime = jan1;
  Buy(801);
  EXPECT_EQ(link.user().m_monthCardExpireTime, jan1 + 30 * 86400);
  EXPECT_EQ(link.user().m_monthCardRewardGetTime, 0);
  EXPECT_EQ(shown, (std::vector<std::string>{"2,500 @20"})) << "the default diamonds replace the row's goods";

  // Still active: from the current expiry's date.
  shown.clear();
  // Sets the amount that was missing before, so 700 takes the place of the default 500.
  WorldParams({"month_card_disposable_diamond\t700"});
  Buy(801);
  // The second card is added to the first: 30 more days from the expiry already held, not from the
  // purchase day.
  EXPECT_EQ(link.user().m_monthCardExpireTime, jan1 + 60 * 86400);
  EXPECT_EQ(shown, (std::vector<std::string>{"2,700 @20"}));

  // Run out: from today again.
  SetServerTime(jan1 + 90 * 86400 + 100);
  // The card ended on day 60 and it is now day 90, so the gap is not filled: 90 + 30 = 120, with
  // the extra 100 s dropped again.
  Buy(801);
  EXPECT_EQ(link.user().m_monthCardExpireTime, jan1 + 120 * 86400);
}

// The daily claim is the gift module's; the purchase opens it again on a day already claimed.
TEST_F(PayManagerTest, ADailyClaimTakenTodayIsOpenAgainAfterTheMonthCardPurchaseWithThePaidAmount) {
  SetServerTime(1704067200 + 15 * 3600);  // 2024-01-01 15:00 UTC
  WorldParams({"month_card_paid_diamond\t50", "month_card_free_diamond\t5"});
  const auto gifts = tv::FrameworkEntry::GetModule<tv::GiftManager>();
  const int32_t before = link.user().GetDiamond();
  // Without a card the claim pays the free amount of 5 and marks the day as claimed, which is why
  // the next attempt fails.
  ASSERT_TRUE(gifts->ClaimMonthCardReward());
  EXPECT_EQ(link.user().GetDiamond(), before + 5);
  EXPECT_FALSE(gifts->ClaimMonthCardReward());
  Buy(801);
  // Read again because the purchase itself adds diamonds. The difference below then holds only the
  // claim, now 50 with the card.
  const int32_t bought = link.user().GetDiamond();
  EXPECT_TRUE(gifts->ClaimMonthCardReward());
  EXPECT_EQ(link.user().GetDiamond(), bought + 50);
}

TEST_F(PayManagerTest, TwentyPendingAnswersBringTheRetryPromptOneSecondLater) {
  link.ToFirstPoll(101);
  // The poll sent by ToFirstPoll is the first of the twenty. The loop adds 19, and its last answer
  // brings the prompt instead of another poll.
  size_t polls = 1;
  for (int i = 0; i < 20; ++i) {
    link.AnswerLast(R"({"code":0,"iInfullState":0})");
    // Eleven frames are just over the one second that passes between an answer and the next step,
    // be it a poll or the prompt.
    Frames(11);
    if (i < 19) {
      ASSERT_EQ(Sent(), link.http().Count());
      ASSERT_EQ(link.LastMsg(), 40971);
      ++polls;
    }
  }
  EXPECT_EQ(polls, 20u);
  EXPECT_EQ(link.AlertText(), PayManager::kPollTimedOut);
  EXPECT_FALSE(link.WaitShown());
  EXPECT_TRUE(PayManager::s_bPaying) << "the player's choice decides";
  const size_t before = Sent();
  link.ClickAlert(true);
  EXPECT_EQ(Sent(), before + 1) << "retry starts a fresh cycle";
  EXPECT_TRUE(link.WaitShown());
  for (int i = 0; i < 20; ++i) {
    link.AnswerLast(R"({"code":0,"iInfullState":0})");
    Frames(11);
  }
  // The poll sent by the retry is already part of the new twenty, hence 20 over the old count and
  // not 21.
  EXPECT_EQ(Sent(), before + 20);
  // Declining the prompt cancels the purchase. A notice follows, and the counter goes back to 0 so
  // that the next purchase has its full number of polls.
  link.ClickAlert(false);
  EXPECT_EQ(link.AlertText(), PayManager::kPollCancelled);
  EXPECT_FALSE(PayManager::s_bPaying);
  EXPECT_EQ(PayManager::s_iCounter, 0);
  link.ClickAlert(true);
  EXPECT_TRUE(link.payResults.empty()) << "cancelling calls nothing back";
  PayManager::StartPay(101, link.PayRecorder());
  EXPECT_EQ(link.LastMsg(), 40972) << "the flow is idle again";
}

TEST_F(PayManagerTest, FailuresEndThePurchaseAndReportFailAfterTheirAlert) {
  struct Case {
    const char* name;
    std::function<void()> fail;
    // With a text here, Fail is reported only after the player closes the alert. With nullptr it
    // is reported as soon as the flow ends.
    const char* alert;  // nullptr: Fail at once
    Calls consumed;
  };
  const Case cases[] = {
      {"order refused",
       [this] {
         PayManager::StartPay(101, link.PayRecorder());
         link.AnswerLast(R"({"code":3})");
       },
       "Create order failed!",
       {}},
      {"receipt 125",
       [this] {
         link.OrderAndCharge(101);
         // Code 125 ends the purchase without an alert, while another code such as 77 shows its
         // number to the player.
         link.AnswerLast(R"({"code":125,"errorMsg":"dup"})");
       },
       nullptr,
       {}},
      {"receipt 77",
       [this] {
         link.OrderAndCharge(101);
         link.AnswerLast(R"({"code":77,"errorMsg":"bad"})");
       },
       "System error,code=77",
       {}},
      {"poll refused",
       [this] {
         link.ToFirstPoll(101);
         link.AnswerLast(R"({"code":5,"errorMsg":"later"})");
       },
       "System error,code=5",
       {}},
      {"order failed",
       [this] {
         link.ToFirstPoll(101);
         // The request succeeded, code 0, but the order's state 2 means failure. The alert
         // therefore shows code 0, and this is the one case in which the store purchase is
         // consumed.
         link.AnswerLast(R"({"code":0,"iInfullState":2,"itemId":101})");
         link.RunPlugIn();
       },
       "System error,code=0",
       {"AN_Consume"}},
      {"store cancelled",
       [this] {
         link.simulation().SetOutcome(engine::SimulatedBilling::kPurchaseOutcome, "cancel");
         link.OrderAndCharge(101);
       },
       nullptr,
       {}},
      {"store error",
       [this] {
         link.simulation().SetOutcome(engine::SimulatedBilling::kPurchaseOutcome, "error");
         link.OrderAndCharge(101);
       },
       "GooglePay Failed",
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The store cases leave their outcome set, and cases that end after the charge leave gp.gems
    // held. Both are put back so that a case does not depend on the one before.
    link.simulation().SetOutcome(engine::SimulatedBilling::kPurchaseOutcome, "success");
    (void)plugin_.billing->Store()->Take("gp.gems");
    link.payResults.clear();
    PlugInMethods();
    c.fail();
    EXPECT_FALSE(PayManager::s_bPaying);
    EXPECT_FALSE(link.WaitShown());
    Calls methods = PlugInMethods();
    // Only some cases get as far as the store. Without the charge in the list, what remains is
    // whether the purchase was consumed.
    std::erase(methods, "AN_Purchase");
    EXPECT_EQ(methods, c.consumed);
    if (c.alert) {
      EXPECT_EQ(link.AlertText(), c.alert);
      EXPECT_EQ(link.Alert()->txtTips->GetText(), "提示");
      EXPECT_TRUE(link.payResults.empty()) << "Fail waits for the alert";
      // Uses one button for the order that failed and the other for the remaining cases. Either
      // has to close the alert and let Fail through.
      link.ClickAlert(c.consumed.empty());
    }
    EXPECT_EQ(link.payResults, (Calls{"Fail"}));
  }
  // The log is kept over all the cases, so these texts can be looked for at the end.
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "#ERR# 接口验证谷歌支付失败  ORD-1|bad"));
  EXPECT_TRUE(world.Logged(engine::LogLevel::Warning, "支付轮询回应失败  later"));
  EXPECT_TRUE(world.Logged(engine::LogLevel::Warning, "轮询结果 充值失败"));
}

TEST_F(PayManagerTest, ATransportFailureEndsThePurchaseAtOnceAndCancelsThePendingPoll) {
  link.ToFirstPoll(101);
  PlugInMethods();
  // A pending answer leaves the next poll waiting in the wait window, which is the state the
  // transport failure has to clear up.
  link.AnswerLast(R"({"code":0,"iInfullState":0})");
  ASSERT_TRUE(link.WaitShown());
  const size_t before = Sent();
  PayManager::OnTransportFailed(40971);
  EXPECT_FALSE(PayManager::s_bPaying);
  EXPECT_EQ(link.payResults, (Calls{"Fail"}));
  // About three times the wait between polls, so a poll that was still scheduled would have gone
  // out by now.
  Frames(30);
  EXPECT_FALSE(link.WaitShown());
  EXPECT_EQ(Sent(), before) << "the wait window's poll was cancelled";
  link.RunPlugIn();
  EXPECT_TRUE(PlugInMethods().empty()) << "nothing is consumed: the purchase stays held";
  EXPECT_EQ(plugin_.billing->Store()->Held().size(), 1u);

  link.payResults.clear();
  PayManager::OnTransportFailed(40971);
  EXPECT_TRUE(link.payResults.empty()) << "nothing runs: nothing to end";
  // This purchase fails while its receipt is under way, with another message number. The result is
  // the same: the running purchase ends with one Fail.
  link.OrderAndCharge(401, "ORD-2");
  PayManager::OnTransportFailed(40972);
  EXPECT_EQ(link.payResults, (Calls{"Fail"}));
}

TEST_F(PayManagerTest, HeldStorePurchasesAreResubmittedOneAtATimeWithoutCallback) {
  tv::GooglePurchaseTemplate first;
  first.SKU = "gp.limit";
  first.DeveloperPayload = "ORD-A";
  first.OriginalJson = R"({"developerPayload":"ORD-A"})";
  first.Signature = "sig-a";
  // Copies the receipt and signature of the first. Only the SKU and the payload differ, so the
  // ORD-B expected in the later request has to come from the payload.
  tv::GooglePurchaseTemplate second = first;
  second.SKU = "gp.gems";
  second.DeveloperPayload = "ORD-B";
  const tv::ConfigInfull& limit = *config_->infullList.GetInfullConfigById(401);
  const tv::ConfigInfull& gems = *config_->infullList.GetInfullConfigById(101);

  PayManager::ResumeStorePurchase(first, limit);
  EXPECT_TRUE(PayManager::s_bPaying);
  EXPECT_EQ(link.LastMsg(), 40973);
  EXPECT_TRUE(link.LastHas(R"("CenterOrderNo":"ORD-A")"));
  EXPECT_TRUE(link.LastHas(R"("subscriptionIapid":401)"));
  const size_t before = Sent();
  // The first is already running and the second comes twice. None of these calls may send
  // anything, and the repeat must not put ORD-B in the queue a second time.
  PayManager::ResumeStorePurchase(first, limit);
  PayManager::ResumeStorePurchase(second, gems);
  PayManager::ResumeStorePurchase(second, gems);
  EXPECT_EQ(Sent(), before) << "one at a time; the running order is ignored";

  link.AnswerLast(R"({"code":0,"centerOrderNo":"ORD-A"})");
  // Finishing ORD-A starts ORD-B without a further call, so s_bPaying is still set afterwards. A
  // resumed purchase has no caller, hence no pay result.
  AnswerPaid(401, 1);
  EXPECT_EQ(shown, (std::vector<std::string>{"3,5;4,2 @18"}));
  EXPECT_TRUE(link.payResults.empty());
  EXPECT_TRUE(PayManager::s_bPaying) << "the next held purchase follows";
  EXPECT_EQ(link.LastMsg(), 40973);
  EXPECT_TRUE(link.LastHas(R"("CenterOrderNo":"ORD-B")"));
  link.AnswerLast(R"({"code":0,"centerOrderNo":"ORD-B"})");
  link.AnswerLast(R"({"code":0,"iInfullState":2,"itemId":101})");
  link.ClickAlert(true);
  // The flow is idle after the second purchase, which also shows that no duplicate of it was
  // waiting. A failed order ends the queue as a paid one does.
  EXPECT_FALSE(PayManager::s_bPaying);
  EXPECT_TRUE(link.payResults.empty());
}

TEST_F(PayManagerTest, ThePlatformServicesHandTheStoresHeldPurchasesToTheFlowAtLobbyEntry) {
  engine::SimulatedPurchaseStore::Purchase held;
  held.sku = "gp.diamond";
  held.developerPayload = "ORD-HELD";
  held.token = "held-token";
  held.signature = "held-signature";
  held.originalJson = R"({"developerPayload":"ORD-HELD"})";
  // Places a purchase in the store that this run did not start, as if an earlier session had ended
  // before settling it.
  plugin_.billing->Store()->Hold(held);
  sdk_->ResumeStorePurchases();
  // The store's list comes back through the plug-in, so it has to run before the receipt can be
  // sent.
  link.RunPlugIn();
  ASSERT_EQ(link.LastMsg(), 40973);
  EXPECT_TRUE(link.LastHas(R"("CenterOrderNo":"ORD-HELD")"));
  // The store knows only the SKU gp.diamond. The pay id 501 is found through the googlePlayItemId
  // column of the table.
  EXPECT_TRUE(link.LastHas(R"("subscriptionIapid":501)"));
  link.AnswerLast(R"({"code":0,"centerOrderNo":"ORD-HELD"})");
  AnswerPaid(501, 1);
  EXPECT_EQ(shown, (std::vector<std::string>{"2,600 @16"}));
  EXPECT_TRUE(plugin_.billing->Store()->Held().empty()) << "settled and consumed";
  EXPECT_FALSE(PayManager::s_bPaying);
}

TEST_F(PayManagerTest, ProductsWithoutARowEndTheFlowAndGrantNothing) {
  PayManager::StartPay(999, link.PayRecorder());
  EXPECT_EQ(link.LastMsg(), 40972) << "the order still goes out";
  // The start report needs the product's row, so it is left out with a warning while the order
  // request still goes out.
  EXPECT_TRUE(TakeReports().empty());
  EXPECT_TRUE(world.Logged(engine::LogLevel::Warning, "未找到计费点999，充值开始不上报"));
  // Only now is the missing row fatal, because the store product to charge is unknown. The player
  // sees the same alert as for a refused order.
  link.AnswerLast(R"({"code":0,"centerOrderNo":"ORD-X"})");
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "未找到计费点999"));
  EXPECT_EQ(link.AlertText(), "Create order failed!");
  link.ClickAlert(true);
  EXPECT_EQ(link.payResults, (Calls{"Fail"}));
  EXPECT_FALSE(PayManager::s_bPaying);

  link.payResults.clear();
  link.ToFirstPoll(101, "ORD-Y");
  PlugInMethods();
  // The answer names 998, not the 101 being bought, and the answer's id decides. With no row for
  // it the flow ends at once, without an alert, and neither the total of 9 is stored nor the
  // purchase consumed.
  link.AnswerLast(R"({"code":0,"iInfullState":1,"iTotalInfullNum":9,"itemId":998,"itemExtend":"{}"})");
  link.RunPlugIn();
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "未找到计费点998"));
  EXPECT_EQ(link.Alert(), nullptr);
  EXPECT_EQ(link.payResults, (Calls{"Fail"}));
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(link.user().GetTotalInfullNum(), 0);
  EXPECT_TRUE(PlugInMethods().empty()) << "nothing consumed";
  EXPECT_FALSE(PayManager::s_bPaying);
}

TEST_F(PayManagerTest, AGuestIsInvitedToBindAfterTheFirstTwoGrantedPurchasesOnly) {
  Buy(101);
  // Asserted because the stored callback is called next. Closing the rewards is the moment at
  // which a guest would get the tip.
  ASSERT_TRUE(closeRewards);
  closeRewards();
  Frames(30);
  EXPECT_FALSE(Visible<tv::UIBindAccountTipWindow>()) << "a bound player never sees it";

  SetLoginType(5);
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(i);
    // Cleared so that a callback left from the round before is not taken for one of this purchase.
    // After 901 it stays empty, since no rewards are shown.
    closeRewards = nullptr;
    Buy(i == 2 ? 901 : 101);  // 901 grants nothing: the tip comes at once
    if (closeRewards) {
      EXPECT_FALSE(Visible<tv::UIBindAccountTipWindow>()) << "the tip waits for the rewards";
      closeRewards();
    }
    Frames(30);
    EXPECT_EQ(Visible<tv::UIBindAccountTipWindow>(), i <= 2);
    // Hidden again so that the next round's check sees only a tip opened by its own purchase.
    if (auto* tip = ui().FindWindow<tv::UIBindAccountTipWindow>()) tip->Hide();
    Frames(30);
  }
  // The counter stops at 2. The third purchase neither shows the tip nor counts.
  EXPECT_EQ(PlayerPrefsUtil::GetInt(PlayerPrefsUtil::BindAccountTip), 2);
}

TEST_F(PayManagerTest, TheWaitWindowTurnsTenDegreesAFrameWhateverTheFrameTime) {
  auto* wait = Open<tv::UICheckInfullWaitWindow>();
  ASSERT_NE(wait, nullptr);
  // Starts from no rotation so that the angle below comes from the two frames alone.
  wait->imgLoading->SetLocalRotation(engine::Quaternion::Identity());
  Frames(1, 0.5);
  Frames(1, 0.01);
  // Two frames of ten degrees turn the image by -20, which reads as 340. If the step depended on
  // time, frames of 0.5 s and 0.01 s would give another angle.
  EXPECT_NEAR(wait->imgLoading->LocalEulerAngles().z, 340.0f, 0.01f);
}

}  // namespace
}  // namespace platform_screens
