// The gift offers: the triggered offer with its cool-down and purchase, the new-player and limited gifts
// read from the purchase history, the month card's daily claim and the gift record.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "crew/DataCenterRole.h"
#include "framework/FrameworkEntry.h"
#include "progression/GiftManager.h"
#include "progression/GiftSave.h"
#include "progression/RegisterGiftTypes.h"
#include "tests/sailing/SailingParts.h"
#include "ui/RedDotComponent.h"
#include "ui/RedDotNode.h"
#include "ui/RegisterRedDotTypes.h"

namespace {

// Both in seconds: 1800 of cool-down once an offer has ended or was bought, and 3600 of offer, the
// 60 minutes in rows 701 and 702.
constexpr int32_t kCoolDown = 30 * 60;
constexpr int32_t kOffer = 60 * 60;

// Over the sailing world (crew 10015 of quality 4): gifts 601, 602 (60 minutes), 603 (120 minutes), 701
// [60 minutes, 10 fragments] and 702 [60 minutes]; the month card's daily diamonds 50 paid, 5 free.
class GiftTest : public testing_support::WorldTest {
 protected:
  // Declared before config, which refers into it.
  sailing_test::Sailing& sail = sailing_test::AddSailing(world);
  tv::Config& config = *sail.progress.config;

  GiftTest() {
    tv::progression::RegisterGiftTypes();
    FillGifts("60", "120");
    sail.progress.WorldParams({"month_card_paid_diamond\t50", "month_card_free_diamond\t5"});
    world.log().Clear();
  }

  // The minutes are passed as text so that a test can leave them empty, which a number could not
  // express.
  void FillGifts(const char* developMinutes, const char* crewMinutes) {
    world.Fill(config.giftList, {{{"payId", 601}, {"reward", "2,10"}},
                                 {{"payId", 602}, {"parameters", developMinutes}},
                                 {{"payId", 603}, {"parameters", crewMinutes}},
                                 {{"payId", 701}, {"parameters", "60,10"}},
                                 {{"payId", 702}, {"parameters", "60"}}});
  }
  tv::GiftManager& gifts() { return *tv::FrameworkEntry::GetModule<tv::GiftManager>(); }
  int32_t Now() { return tv::UtilTime::GetServerTime(runtime()); }
  // Moves the server clock that Now reads; the tests reach every deadline this way instead of
  // waiting.
  void At(int32_t second) { sail.saves.SetServerTime(second); }
  // The offer as "id,role,fragments,+seconds from now to its end".
  std::string Offer() {
    // The end is given relative to now, so a fresh offer reads "+3600" whatever the clock says,
    // and one just bought reads "+0".
    return std::to_string(gifts().m_triggerGiftId) + "," + std::to_string(gifts().m_triggerRoleId) + "," +
           std::to_string(gifts().m_triggerDebrisCount) + ",+" +
           std::to_string(gifts().m_triggerGiftEndTime - Now());
  }
  // Writes to the purchase history only; it does not go through BuyTriggerGift.
  void Bought(int32_t payId) { sail.data.user().AddPayIdBuyCount(payId, false); }
};

// Runs the choice three times with the offer expired in between: no crew gives 702, crew 10015 at
// four stars gives 701 with 10 fragments, and at five stars it is 702 again.
TEST_F(GiftTest, ALostBattleOffersTheDevelopGiftForAnOwnedTopMemberOfAtMostFourStarsElseTheBoxGift) {
  gifts().TriggerGift(0);
  EXPECT_EQ(Offer(), "702,0,0,+3600") << "no top-quality crew";

  sail.data.roster().AddRole(10015, tv::PropSource::None);
  EXPECT_EQ(Offer(), "702,0,0,+3600") << "joining while an offer runs starts nothing";
  // The first second at which a new offer may start; without the jump the running offer would
  // refuse the next trigger.
  At(gifts().m_triggerGiftEndTime + kCoolDown);
  sail.data.roster().GetRoleById(10015)->roleStarLevel = 4;
  gifts().TriggerGift(0);
  EXPECT_EQ(Offer(), "701,10015,10,+3600");
  EXPECT_EQ(
      sail.saves.Stored(tv::EGameSaveType::Gift),
      "{\"triggerGiftId\":701,\"triggerRoleId\":10015,\"triggerDebrisCount\":10,\"triggerGiftEndTime\":" +
          std::to_string(Now() + kOffer) + "}");

  At(gifts().m_triggerGiftEndTime + kCoolDown);
  sail.data.roster().GetRoleById(10015)->roleStarLevel = 5;
  gifts().TriggerGift(0);
  EXPECT_EQ(Offer(), "702,0,0,+3600") << "five stars are past the offer";
}

// Tests the edge by one second: 1799 s after the end nothing starts, at 1800 s a new offer does.
TEST_F(GiftTest, NoOfferStartsWhileOneRunsOrDuringTheCoolDownAfterItsEndOrItsPurchase) {
  gifts().TriggerGift(0);
  const int32_t end = gifts().m_triggerGiftEndTime;
  At(end + kCoolDown - 1);
  gifts().TriggerGift(0);
  EXPECT_EQ(gifts().m_triggerGiftEndTime, end) << "in the cool-down";
  EXPECT_EQ(gifts().m_triggerGiftId, 702) << "an offer that ran out keeps its id";
  At(end + kCoolDown);
  gifts().TriggerGift(0);
  const int32_t next = gifts().m_triggerGiftEndTime;
  EXPECT_EQ(next, Now() + kOffer);

  const int32_t bought = next - 600;
  At(bought);
  // An order is matched to its offer by the end time, so one carrying another end leaves the
  // running offer alone.
  gifts().BuyTriggerGift(next - 1);
  EXPECT_EQ(gifts().m_triggerGiftId, 702) << "an old order changes nothing";
  gifts().BuyTriggerGift(next);
  EXPECT_EQ(Offer(), "0,0,0,+0") << "the cool-down starts at the purchase";
  // The purchase came 600 s before the planned end, so this is only 1200 s after that end: the
  // cool-down must count from the purchase.
  At(bought + kCoolDown);
  gifts().TriggerGift(0);
  EXPECT_EQ(gifts().m_triggerGiftId, 702);
}

// Called once for a crew member and once for a lost battle, with one error each. Nothing is saved,
// so the stored text stays empty.
TEST_F(GiftTest, AMissingGiftRowStartsNoOffer) {
  world.Fill(config.giftList, {{{"payId", 601}}});
  gifts().TriggerGift(10015);
  gifts().TriggerGift(0);
  EXPECT_EQ(gifts().m_triggerGiftId, 0);
  EXPECT_EQ(sail.saves.Stored(tv::EGameSaveType::Gift), "");
  EXPECT_EQ(world.Errors(), 2u);
}

// Buying 601 opens both limited gifts, 602 for 3600 s and 603 for 7200 s. The earlier end is shown
// until 602 is bought, then the later one; at exactly 7200 s nothing is on sale.
TEST_F(GiftTest, TheLimitedGiftsFollowTheNewPlayerPurchaseAndTheEarlierEndIsShown) {
  EXPECT_FALSE(gifts().IsNewGiftBought());
  EXPECT_FALSE(gifts().IsSowLimitGift());
  EXPECT_EQ(gifts().GetNewGiftTime(), 0);
  const int32_t bought = Now();
  Bought(601);
  EXPECT_TRUE(gifts().IsNewGiftBought());
  EXPECT_TRUE(gifts().CanDevelopGift());
  EXPECT_TRUE(gifts().CanCrewGift());
  EXPECT_EQ(gifts().GetNewGiftTime(), bought + 60 * 60);
  Bought(602);
  EXPECT_FALSE(gifts().CanDevelopGift());
  EXPECT_EQ(gifts().GetNewGiftTime(), bought + 120 * 60);
  At(bought + 120 * 60);
  EXPECT_FALSE(gifts().IsSowLimitGift());
}

// An absent row and an empty parameter are treated alike: the gift is off sale with one error, and
// 603 goes on unaffected.
TEST_F(GiftTest, ALimitedGiftWithoutItsRowOrMinutesIsNotOnSale) {
  Bought(601);
  const int32_t bought = Now();
  for (const bool withoutRow : {false, true}) {
    SCOPED_TRACE(withoutRow ? "no row" : "no minutes");
    if (withoutRow)
      world.Fill(config.giftList, {{{"payId", 601}}, {{"payId", 603}, {"parameters", "120"}}});
    else
      FillGifts("", "120");
    world.log().Clear();
    EXPECT_FALSE(gifts().CanDevelopGift());
    // Read before GetNewGiftTime is called, so the one error belongs to CanDevelopGift.
    EXPECT_EQ(world.Errors(), 1u);
    EXPECT_EQ(gifts().GetNewGiftTime(), bought + 120 * 60) << "the other gift's end";
  }
}

TEST_F(GiftTest, TheDailyMonthCardClaimIsOncePerUtcDayWithThePaidAmountWhileTheCardRuns) {
  tv::ui::RegisterRedDotTypes();
  auto* redDots = runtime().CreateObject("RedDot")->AddComponent<tv::RedDotComponent>();
  // The dot is lit first, so the 0 expected after the claim shows that the claim cleared it.
  redDots->SetRedDotValue(tv::GiftManager::kMonthCardRedDotPath, 1);
  const int32_t diamonds = sail.Held(2);
  EXPECT_TRUE(gifts().ClaimMonthCardReward());
  EXPECT_EQ(sail.Held(2), diamonds + 5) << "the free amount";
  EXPECT_EQ(sail.data.user().m_monthCardRewardGetTime, Now());
  EXPECT_EQ(redDots->GetNode(tv::GiftManager::kMonthCardRedDotPath)->GetCount(), 0);
  EXPECT_FALSE(gifts().ClaimMonthCardReward());
  EXPECT_EQ(sail.Held(2), diamonds + 5);

  sail.data.user().m_monthCardExpireTime = Now() + 86400 * 3;
  // Midnight of the current UTC day plus 86400 s, the first second of the next day.
  At(tv::UtilTime::GetDayZeroHourSecond(Now(), runtime()) + 86400);
  EXPECT_TRUE(gifts().ClaimMonthCardReward()) << "the next UTC day";
  // The first claim gave 5 and this one 50: the paid amount replaces the free one, otherwise the
  // total would be 60.
  EXPECT_EQ(sail.Held(2), diamonds + 55);
}

// Missing keys read as 0 without an error. A wrong type costs only its own field, so the end time
// 5 survives beside a bad id, while a record that is not an object gives four zeros and one error.
TEST_F(GiftTest, TheRecordReadsItsFourNumbersAndABadOneAsZero) {
  struct Case {
    const char* stored;
    const char* offer;
    size_t errors;
  };
  // A leftover id that each load has to overwrite, even when the record is bad.
  gifts().m_triggerGiftId = 9;
  for (const Case c : {Case{R"({"triggerGiftId":701,"triggerRoleId":10015,"triggerDebrisCount":10,)"
                            R"("triggerGiftEndTime":1773108000})",
                            "701,10015,10,1773108000", 0},
                       {R"({"triggerGiftId":702})", "702,0,0,0", 0},
                       {R"({"triggerGiftId":"x","triggerGiftEndTime":5})", "0,0,0,5", 1},
                       {"[1]", "0,0,0,0", 1}}) {
    SCOPED_TRACE(c.stored);
    world.log().Clear();
    sail.saves.Store(tv::EGameSaveType::Gift, c.stored);
    tv::GiftSave::self.Load();
    EXPECT_EQ(std::to_string(gifts().m_triggerGiftId) + "," + std::to_string(gifts().m_triggerRoleId) + "," +
                  std::to_string(gifts().m_triggerDebrisCount) + "," +
                  std::to_string(gifts().m_triggerGiftEndTime),
              c.offer);
    EXPECT_EQ(world.Errors(), c.errors);
  }
}

}  // namespace
