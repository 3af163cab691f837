#pragma once
// One offer of the trading post: the item granted per purchase, its frame quality, the purchase limit and
// the purchases made, the currency and full price, and the price factor (1 = no discount). Every field is
// saved as it stands (TradingSave). Offers live in shared handles (the module's list, the screen's cells),
// so the purchase event can hand its offer on. Main loop only.
#include <cstdint>
#include <memory>

namespace tv {

class TradingGoods : public std::enable_shared_from_this<TradingGoods> {
 public:
  // The price paid: factor × full price in single precision, cut toward zero.
  int32_t GetPrice() const;
  bool IsSoldOut() const { return m_buyTimes >= m_buyMaxTimes; }
  // Records one purchase (the caller has taken the payment and grants the goods after this): the count,
  // the module's history, the save, the purchase event with this offer as sender, and the analytics
  // report.
  void Buy();

  int32_t m_propId = 0;
  int32_t m_propNum = 0;
  int32_t m_quality = 0;
  int32_t m_buyMaxTimes = 0;
  int32_t m_buyTimes = 0;
  int32_t m_sellCurrency = 0;
  int32_t m_sellPrice = 0;
  float m_discountPer = 1;
};

}  // namespace tv
