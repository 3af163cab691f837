#pragma once
// The gift offers module (created on first request). Only what the crew roster and the purchase flow use
// exists yet; the gift offers' own work fills it in.
#include <cstdint>
#include <functional>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"

namespace tv {

class GiftManager : public FrameworkModule {
 public:
  TV_CLASS(GiftManager, FrameworkModule);

  // Asks for the triggered gift offer of the crew member (0: after a lost battle). Forwarded to
  // s_triggerGiftHook.
  void TriggerGift(int32_t roleId) {
    if (s_triggerGiftHook) s_triggerGiftHook(roleId);
  }

  // Closes the bought triggered offer that ends at that server second. Forwarded to s_buyTriggerGiftHook.
  void BuyTriggerGift(int32_t endTime) {
    if (s_buyTriggerGiftHook) s_buyTriggerGiftHook(endTime);
  }

  void Update(float, float) override {}
  void Shutdown() override {}

  static inline std::function<void(int32_t roleId)> s_triggerGiftHook;
  static inline std::function<void(int32_t endTime)> s_buyTriggerGiftHook;
};

}  // namespace tv
