#pragma once
// The trading post module (created on first request; the lobby login only fetches it). Only its set-up
// exists yet; the trading post's own work fills in the goods and purchases.
#include <cstdint>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"

namespace tv {

class TradingManager final : public FrameworkModule {
 public:
  TV_CLASS(TradingManager, FrameworkModule);

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // The module's set-up; the lobby login fetches the module without calling it.
  void Init() {}

  // Whether the wait for the next free refresh is over.
  bool CanFreeRefresh() const { return false; }
  // Purchases of an item (0: of every item) and items bought of it; 0 when never bought.
  int32_t GetHistoryBuyTimes(int32_t /*propId*/) const { return 0; }
  int32_t GetHistoryBuyAmount(int32_t /*propId*/) const { return 0; }
};

}  // namespace tv
