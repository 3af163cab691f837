// Orders: creation, receipts and the order-state polls with their scripts.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "DevServerFixture.h"

namespace tv::devserver::testing {
namespace {

// Each helper sends one step of an order: 40972 creates it, 40973 hands in the receipt and 40971
// polls its state. The number returned by CreateOrder links the three.
class DevServerOrder : public DevServerTest {
 protected:
  std::string CreateOrder(const Session& player,
                          std::string_view members = R"("IAPID":101,"InfullType":51)") {
    const Reply reply = Send(40972, player, members);
    EXPECT_EQ(reply.Code(), 0);
    return reply.Text("centerOrderNo");
  }
  // The payload defaults to the order's own number, which is what the server accepts. A test
  // passes another number to get a mismatch.
  Reply Submit(const Session& player, const std::string& orderNo, std::string_view purchaseToken,
               std::optional<std::string> payload = std::nullopt) {
    // The receipt is a JSON text carried as a string member, so its values are quoted here and the
    // whole text once more when it is put into the request.
    const std::string receipt = "{\"orderId\":\"GPA.1\",\"purchaseToken\":" + Quoted(purchaseToken) +
                                ",\"developerPayload\":" + Quoted(payload.value_or(orderNo)) + "}";
    return Send(40973, player,
                "\"CenterOrderNo\":" + Quoted(orderNo) + ",\"ReceiptData\":" + Quoted(receipt) +
                    R"(,"SignatureData":"sig","isSubscription":false,"continueSubscription":false,)"
                    R"("subscriptionIapid":101)");
  }
  Reply Check(const Session& player, const std::string& orderNo) {
    return Send(40971, player, "\"centerOrderNo\":" + Quoted(orderNo));
  }
};

TEST_F(DevServerOrder, PaysAnOrderOnceItsReceiptIsIn) {
  const Session player = LoginGuest();
  const std::string orderNo =
      CreateOrder(player, R"("IAPID":205,"extendParame":{"tgri":"10003","tget":"99"})");
  // This extra order never gets a receipt, so it must not show up in the totals or the history
  // below.
  EXPECT_NE(CreateOrder(player), orderNo) << "every order gets its own number";

  const Reply early = Check(player, orderNo);
  EXPECT_EQ(early.Int("iInfullState"), 0) << "not paid before the receipt";
  EXPECT_EQ(early.Int("itemId"), 205);

  const Reply accepted = Submit(player, orderNo, "purchase-1");
  EXPECT_EQ(accepted.Code(), 0);
  EXPECT_EQ(accepted.Text("centerOrderNo"), orderNo);
  // Handing in the same purchase for the same order again is accepted, so a client may repeat it.
  // The total of 1 further down shows that it counted once.
  EXPECT_EQ(Submit(player, orderNo, "purchase-1").Code(), 0) << "the same receipt again";

  const Reply paid = Check(player, orderNo);
  EXPECT_EQ(paid.Int("iInfullState"), 1);
  EXPECT_EQ(paid.Int("iTotalInfullNum"), 1);
  EXPECT_EQ(paid.Int("itemId"), 205);
  // The object sent as extendParame at creation comes back as text. An order created without it
  // reports an empty object, as checked for the second order.
  EXPECT_EQ(paid.Text("itemExtend"), R"({"tgri":"10003","tget":"99"})");
  const Reply again = Check(player, orderNo);
  EXPECT_EQ(again.Int("iInfullState"), 1);
  EXPECT_EQ(again.Int("iTotalInfullNum"), 1) << "an order pays once";

  const std::string plain = CreateOrder(player);
  ASSERT_EQ(Submit(player, plain, "purchase-2").Code(), 0);
  const Reply second = Check(player, plain);
  // The total runs over the player's paid orders: one from the first order plus one from this one.
  EXPECT_EQ(second.Int("iTotalInfullNum"), 2);
  EXPECT_EQ(second.Text("itemExtend"), "{}");

  const Reply info = Send(5, player);
  // Three orders were created, but only the two with a receipt are counted and listed.
  EXPECT_EQ(info.Int("totalInfullNum"), 2);
  const std::optional<JsonValue> history = info.Member("infull");
  ASSERT_TRUE(history && history->IsArray());
  ASSERT_EQ(history->Size(), 2u);
  // The order paid last stands first here: 101 was paid after 205.
  EXPECT_EQ(history->Element(0).Find("itemId")->Int32(), 101);
  EXPECT_EQ(history->Element(1).Find("itemId")->Int32(), 205);
  EXPECT_EQ(history->Element(1).Find("buyCount")->Int32(), 1);
  // buyDate is in seconds while the server's clock gives milliseconds, hence the division. The 60
  // leaves room for a slow run.
  EXPECT_NEAR(*history->Element(1).Find("buyDate")->Int32(), server_->NowMillis() / 1000, 60);
}

TEST_F(DevServerOrder, RefusesForeignOrdersAndReusedPurchases) {
  const Session player = LoginGuest();
  const Session other = LoginGuest();
  const std::string orderNo = CreateOrder(player);
  const std::string otherOrder = CreateOrder(other);

  // Code 125 covers an unknown number as well as another player's order, both for receipts and for
  // polls.
  EXPECT_EQ(Submit(player, "no-such-order", "p").Code(), 125);
  EXPECT_EQ(Submit(player, otherOrder, "p").Code(), 125);
  EXPECT_EQ(Check(player, otherOrder).Code(), 125);
  EXPECT_EQ(Check(player, "no-such-order").Code(), 125);
  EXPECT_EQ(Submit(player, orderNo, "p", otherOrder).Code(), 125) << "the payload names another order";

  // A purchase token belongs to one order and an order to one token; breaking either side gives
  // 126. The order of the calls matters: the other player's receipt must be accepted first to make
  // the token taken.
  ASSERT_EQ(Submit(other, otherOrder, "shared-purchase").Code(), 0);
  EXPECT_EQ(Submit(player, orderNo, "shared-purchase").Code(), 126);
  // The refused attempt before left the order free, so it can still take its own purchase.
  ASSERT_EQ(Submit(player, orderNo, "own-purchase").Code(), 0);
  EXPECT_EQ(Submit(player, orderNo, "third-purchase").Code(), 126) << "the order holds another purchase";

  // Code 103 answers input of the wrong shape: an id sent as text, a number where the extra data
  // needs text, a receipt that is no JSON, and one without its members.
  EXPECT_EQ(Send(40972, player, R"("IAPID":"101")").Code(), 103);
  EXPECT_EQ(Send(40972, player, R"("IAPID":101,"extendParame":{"tgri":3})").Code(), 103);
  EXPECT_EQ(
      Send(40973, player, "\"CenterOrderNo\":" + Quoted(orderNo) + R"(,"ReceiptData":"no json")").Code(),
      103);
  EXPECT_EQ(Send(40973, player, "\"CenterOrderNo\":" + Quoted(orderNo) + R"(,"ReceiptData":"{}")").Code(),
            103);
}

TEST_F(DevServerOrder, ScriptsHoldOrdersPendingOrFailThem) {
  // The first number is how many polls after the receipt stay pending, the second the state
  // reported from then on. The order slow is created and paid in first and gets this script;
  // failing gets the next.
  server_->Faults().AddOrderScript({2, 1});
  server_->Faults().AddOrderScript({0, 3});
  const Session player = LoginGuest();
  const std::string slow = CreateOrder(player);
  const std::string failing = CreateOrder(player);

  ASSERT_EQ(Submit(player, slow, "slow").Code(), 0);
  EXPECT_EQ(Check(player, slow).Int("iInfullState"), 0);
  EXPECT_EQ(Check(player, slow).Int("iInfullState"), 0);
  // Two pending answers have used up the 2 of the script, so this third poll reports the paid
  // state.
  const Reply paid = Check(player, slow);
  EXPECT_EQ(paid.Int("iInfullState"), 1);
  EXPECT_EQ(paid.Int("iTotalInfullNum"), 1);

  EXPECT_EQ(Check(player, failing).Int("iInfullState"), 0) << "polls before the receipt use up no script";
  ASSERT_EQ(Submit(player, failing, "failing").Code(), 0);
  // With no pending polls in its script, the order reports state 3 at the first poll after the
  // receipt and keeps it. The total stays at the 1 of the other order.
  const Reply failed = Check(player, failing);
  EXPECT_EQ(failed.Int("iInfullState"), 3);
  EXPECT_EQ(failed.Int("iTotalInfullNum"), 1);
  EXPECT_EQ(Check(player, failing).Int("iInfullState"), 3);
  EXPECT_EQ(Send(5, player).Int("totalInfullNum"), 1);
}

// Eight orders of one player race for one purchase token. Two acceptances would mean that one
// payment had paid two orders.
TEST_F(DevServerOrder, ConcurrentReceiptsOfOnePurchaseLeaveOneOwner) {
  const Session player = LoginGuest();
  constexpr int kOrders = 8;
  std::vector<std::string> orders;
  for (int i = 0; i < kOrders; ++i) orders.push_back(CreateOrder(player));
  std::atomic<int> accepted = 0, refused = 0;
  std::vector<std::thread> senders;
  for (const std::string& orderNo : orders)
    senders.emplace_back([&, orderNo] {
      const int32_t code = Submit(player, orderNo, "one-purchase").Code();
      if (code == 0) ++accepted;
      if (code == 126) ++refused;
    });
  for (std::thread& sender : senders) sender.join();
  EXPECT_EQ(accepted, 1);
  // One accepted and seven refused add up to all eight orders, so no thread got any other code.
  EXPECT_EQ(refused, kOrders - 1);
}

}  // namespace
}  // namespace tv::devserver::testing
