#pragma once
// The shop module (created on first request). Its lobby set-up and what the purchase flow asks of it exist
// yet; the shop's own work fills in the goods, the shop's purchase counts and the free-box badge.
#include <cstdint>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"

namespace tv {

class ShopManager final : public FrameworkModule {
 public:
  TV_CLASS(ShopManager, FrameworkModule);

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // Set-up at the lobby login step, after the records have loaded.
  void Init() {}

  // The player's purchase history has no record of the pay id.
  bool IsFirstBuy(int32_t payId) const;
  // Records one verified purchase: the history (count, date, the double mark when isDouble), then
  // InfullSuccessEventArgs with the pay id.
  void AddPayIdBuyCount(int32_t payId, bool isDouble);
};

}  // namespace tv
