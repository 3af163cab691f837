#pragma once
// The gift offers module (created on first request; no set-up, nothing per frame): the triggered offer
// (saved by GiftSave), the new-player and limited gifts' availability read from the purchase history, and
// the month card's daily claim. The purchases themselves are the purchase flow's.
//
// A triggered offer runs while m_triggerGiftId is not 0 and the server time is before its end. One that
// runs out keeps its pay id; a purchase moves the end to the purchase, so the cool-down counts from then.
// A gift without its table row, or without the minutes in `parameters`, is never offered or on sale.
#include <cstdint>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "progression/EInfullId.h"

namespace tv {

class GiftManager : public FrameworkModule {
 public:
  TV_CLASS(GiftManager, FrameworkModule);

  static constexpr const char* kMonthCardRedDotPath = "Sailing/MonthCard";

  // Starts a triggered offer for the crew member (0: after a lost battle, for a random owned top-quality
  // member of at most 4 stars, else a box gift) unless one runs or the cool-down lasts; then saves.
  void TriggerGift(int32_t roleId);
  // The purchase of the offer that ends at endTime: only the current offer closes (then saved).
  void BuyTriggerGift(int32_t endTime);
  // An offer is on sale now.
  bool IsTriggerGiftRunning() const;

  bool IsNewGiftBought() const;
  bool CanDevelopGift() const;
  bool CanCrewGift() const;
  bool IsSowLimitGift() const;
  // When the limited-gift offer shown in the lobby ends: the earlier end of the gifts on sale; 0 when
  // none is or the new-player gift was never bought.
  int32_t GetNewGiftTime() const;

  // The month card's daily diamonds: once per UTC day, the paid amount while the card is active; the
  // badge "Sailing/MonthCard" goes to 0. False (nothing done) when today's claim was taken.
  bool ClaimMonthCardReward();
  // The diamonds of one daily claim: "month_card_paid_diamond" with an active card, else
  // "month_card_free_diamond" (5 each when absent).
  static int32_t MonthCardDailyDiamonds(bool vip);

  void Update(float, float) override {}
  void Shutdown() override {}

  int32_t m_triggerGiftId = 0;
  int32_t m_triggerRoleId = 0;
  int32_t m_triggerDebrisCount = 0;
  int32_t m_triggerGiftEndTime = 0;

 private:
  // Minutes a limited gift stays on sale after the new-player purchase; none when it has no row or no
  // minutes (logged).
  static bool LimitGiftMinutes(EInfullId gift, int32_t& minutes);
  // 601 bought, the gift not, and now before its end.
  bool CanLimitGift(EInfullId gift) const;
};

}  // namespace tv
