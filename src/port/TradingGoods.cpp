/*
 * Computes an offer's price and records a purchase in the offer, the history, the save and the
 * reports.
 */
#include "port/TradingGoods.h"

#include <memory>

#include "data/PlayerDataSupport.h"
#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "framework/FrameworkEntry.h"
#include "framework/PortEventArgs.h"
#include "platform/AnalyticsTools.h"
#include "port/TradingManager.h"
#include "port/TradingSave.h"

namespace tv {

int32_t TradingGoods::GetPrice() const {
  // A full price of 99 at factor 0.5 gives 49.5, which is cut to 49.
  return engine::Mathf::TruncateToInt(m_discountPer * static_cast<float>(m_sellPrice));
}

void TradingGoods::Buy() {
  // Count and history change before the save so that it holds both; shared_from_this below needs
  // an offer owned by a shared_ptr.
  m_buyTimes = player_data::ClampedSum(m_buyTimes, 1);
  FrameworkEntry::GetModule<TradingManager>()->AddHistoryBuyData(m_propId, m_propNum);
  TradingSave::self.Save();
  player_data::Fire(shared_from_this(), TradingBuyEventArgs::Create(m_propId, m_propNum));
  AnalyticsTools::SendTradingGoods(engine::Runtime::Current(), m_propId, m_propNum, m_sellCurrency,
                                   m_sellPrice, m_discountPer);
}

}  // namespace tv
