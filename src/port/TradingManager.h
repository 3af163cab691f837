#pragma once
// The trading post module (created on first request; the lobby login only fetches it): the offers drawn
// from the weighted goods pools of the Trading building's level, the free refresh every few hours, the
// ticket refresh and the limited diamond refreshes of a UTC day, and the purchase history a task counts.
// The screen takes every payment before it calls in here; TradingSave stores the state. Times are server
// seconds. Main loop only.
//
// The tables are expected to agree with each other, but a draw never fails on one that does not: a level
// without a row draws no offers; a pool id without a row, weights that all read 0 or a candidate list
// shorter than its weights leave that slot or that discount out. Each is logged.
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "framework/OrderedMap.h"
#include "port/TradingGoods.h"

namespace tv {

class ConfigTrading;

class TradingManager final : public FrameworkModule {
 public:
  TV_CLASS(TradingManager, FrameworkModule);

  enum class ERefreshType : int32_t { Diamond = 0, Prop = 1, Free = 2 };
  using GoodsList = std::vector<std::shared_ptr<TradingGoods>>;

  static constexpr int32_t kTicketId = 14;
  static constexpr int32_t kDiamondId = 2;

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // The module's set-up; the lobby login fetches the module without calling it.
  void Init() {}

  // The level of the Trading building (0 without one) and its row (none without one).
  static int32_t GetTradingLevel();
  static std::shared_ptr<const ConfigTrading> GetTradingConfig();

  // Tops the offers up to the level's slot count with the tail of a fresh free draw, and saves; the
  // refresh clock stays as it is, so a first visit finds the free refresh available.
  void CheckAndSuppGoods();
  // A new list of the kind's weights; the free clock restarts now for every kind, and a diamond refresh
  // counts for the day. Saves.
  void RefreshGoods(ERefreshType type);
  // One offer per slot of the level's row, drawn independently, then the discounts on distinct offers.
  GoodsList RandomGoods(ERefreshType type) const;
  // The fragment of a uniformly chosen owned crew member of that quality, else of quality − 1, else of the
  // first quality from 1 with owned crew; gold (1) without crew.
  int32_t RandomRoleStar(int32_t quality) const;

  bool CanFreeRefresh() const;
  int32_t GetFreeRefreshEndTime() const;
  bool CanTicketRefresh() const;
  int32_t GetTicketRefreshConsume() const;
  bool CanDiamondRefresh() const;
  // Diamond refreshes made today (00:00 UTC on).
  int32_t GetDiamondRefreshCount() const;
  int32_t GetDiamondRefreshMaxCount() const;
  int32_t GetDiamondRefreshRemainCount() const;
  int32_t GetDiamondRefreshConsume() const;

  // Items bought (capped at 2,000,000,000) and purchases of the item, and purchases of every item under
  // key 0. The caller saves.
  void AddHistoryBuyData(int32_t propId, int32_t count);
  // Purchases of an item (0: of every item) and items bought of it; 0 when never bought.
  int32_t GetHistoryBuyTimes(int32_t propId) const;
  int32_t GetHistoryBuyAmount(int32_t propId) const;

  // Debug options: the free refresh available at once, no diamond refresh made today. Both save.
  void ResetFreeRefreshTime();
  void ResetDiamondRefreshCount();

  // Back to a player who never visited: no offers, every time and count 0, empty histories.
  void Reset();

  GoodsList m_goodsList;
  int32_t m_lastFreeRefreshTime = 0;
  int32_t m_diamondRefreshCount = 0;
  int32_t m_diamondRefreshLastTime = 0;
  OrderedMap<int32_t, int32_t> m_dicHistoryBuyTimes;
  OrderedMap<int32_t, int32_t> m_dicHistoryBuyAmount;
};

}  // namespace tv
