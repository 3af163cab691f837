/*
 * Keeps the trading post's offers, refresh limits and purchase history. The building's level
 * selects a config row; from it each slot draws a goods pool, then a goods row in that pool, and
 * the finished list gets its discounts. CheckAndSuppGoods fills empty places, while RefreshGoods
 * replaces the whole list and updates the timers that the query methods read. VIP status changes
 * the pool weights, the free wait and the diamond limit, and is looked up anew at each call.
 */
#include "port/TradingManager.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "crew/BaseRole.h"
#include "crew/DataCenterRole.h"
#include "data/ConfigTables.h"
#include "data/DataCenterProp.h"
#include "data/DataCenterUser.h"
#include "data/PlayerDataSupport.h"
#include "data/PlayerRecords.h"
#include "data/ProgressRecordSupport.h"
#include "data/WorldParamName.h"
#include "engine/core/Runtime.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "framework/Util.h"
#include "framework/UtilTime.h"
#include "port/PortManager.h"
#include "port/TradingSave.h"

namespace tv {
namespace {

// The prop id RandomRoleStar falls back to when no role can be drawn.
constexpr int32_t kGold = 1;
constexpr int32_t kGoodsRowSize = 7;
constexpr int32_t kHourSeconds = 3600;

// An absent list reads as empty. The span owns nothing, so the config row behind the list must
// outlive it.
template <class T>
std::span<const T> Values(const std::optional<std::vector<T>>& list) {
  return list ? std::span<const T>(*list) : std::span<const T>();
}

bool IsVip() {
  const DataCenterUser* user = records::User();
  return user && user->IsVip();
}

// The result is used as an index below count, so count must be above 0; callers make sure their
// list is not empty first.
int32_t Random(int32_t count) {
  return engine::Runtime::Current().GetRandom().Range(0, count);
}

// The candidate at the weighted index over the rates; none (logged) when every weight reads 0 or the
// candidates run out before the index. `what` names the list and the row for the log.
template <class T>
const T* Pick(std::span<const T> candidates, std::span<const int32_t> rates, std::string_view what,
              int32_t rowId) {
  const int32_t index = Util::GetRandomIndexFromRates(rates);
  if (index < 0) {
    Log::Error("Trading: the weights of {0} in row {1} all read 0; the draw is left out", what, rowId);
    return nullptr;
  }
  if (static_cast<size_t>(index) >= candidates.size()) {
    Log::Error("Trading: {0} in row {1} has no candidate {2}; the draw is left out", what, rowId, index);
    return nullptr;
  }
  // The pointer leads into the caller's list and stays valid only as long as the row that holds
  // that list.
  return &candidates[static_cast<size_t>(index)];
}

// One slot's offer from the pool drawn over the weights; none (logged) when a table cannot give one.
std::shared_ptr<TradingGoods> DrawSlot(const TradingManager& manager, const ConfigTrading& row,
                                       std::span<const int32_t> poolRates) {
  const int32_t* poolId = Pick(Values(row.goodsPool), poolRates, "goodsPool", row.level);
  if (!poolId) return nullptr;
  const ConfigTables* tables = ConfigTables::Current();
  const auto pool = tables ? tables->tradingGoodsPoolList.GetConfig(*poolId) : nullptr;
  if (!pool) {
    Log::Error("Trading: goods pool {0} has no row; the slot is left out", *poolId);
    return nullptr;
  }
  // The goods pointer leads into pool, whose shared handle keeps the row alive until the numbers
  // have been copied.
  const IntArray* goods = Pick(Values(pool->goods), Values(pool->goodsRate), "goods", pool->poolId);
  if (!goods) return nullptr;
  if (!*goods || (*goods)->size() < kGoodsRowSize) {
    Log::Error("Trading: a goods row of pool {0} holds fewer than seven numbers; the slot is left out",
               pool->poolId);
    return nullptr;
  }
  const std::vector<int32_t>& numbers = **goods;
  auto offer = std::make_shared<TradingGoods>();
  const int32_t kind = numbers[0];
  // Kind 1 takes the second number as a prop id, kind 2 takes it as a role quality to draw from,
  // and any other kind gives id 0. A row {1, 205, 3, 2, 5, 1, 80} offers 3 of prop 205 at quality
  // 2, at most 5 times, for 80 of currency 1.
  offer->m_propId = kind == 1 ? numbers[1] : kind == 2 ? manager.RandomRoleStar(numbers[1]) : 0;
  offer->m_propNum = numbers[2];
  offer->m_quality = numbers[3];
  offer->m_buyMaxTimes = numbers[4];
  offer->m_sellCurrency = numbers[5];
  offer->m_sellPrice = numbers[6];
  return offer;
}

// n distinct offers, each with its own factor; n above the offer count discounts every offer once.
void Discount(const ConfigTrading& row, TradingManager::GoodsList& list) {
  const int32_t* count =
      Pick(Values(row.discountCount), Values(row.discountCountRate), "discountCount", row.level);
  if (!count) return;
  // The copy shares its offers with list, so a factor set through it shows there too, while
  // erasing from the copy keeps an offer from being drawn twice.
  TradingManager::GoodsList remaining = list;
  for (int32_t i = 0; i < *count && !remaining.empty(); ++i) {
    const auto taken = remaining.begin() + Random(static_cast<int32_t>(remaining.size()));
    // The handle is copied before the erase, which invalidates the iterator.
    const std::shared_ptr<TradingGoods> goods = *taken;
    remaining.erase(taken);
    // A failed factor draw still uses up the offer's turn and leaves its factor unchanged.
    if (const float* factor =
            Pick(Values(row.discountPer), Values(row.discountPerRate), "discountPer", row.level))
      goods->m_discountPer = *factor;
  }
}

void Save() {
  TradingSave::self.Save();
}

}  // namespace

int32_t TradingManager::GetTradingLevel() {
  const std::shared_ptr<PortManager> port = FrameworkEntry::GetModule<PortManager>();
  const auto building = port->m_buildingDic.find(static_cast<int32_t>(EPortBuilding::Trading));
  // Level 0 stands for a trading building that is absent, null or without a config.
  if (building == port->m_buildingDic.end() || !building->second || !building->second->m_config) return 0;
  return building->second->m_config->level;
}

std::shared_ptr<const ConfigTrading> TradingManager::GetTradingConfig() {
  const ConfigTables* tables = ConfigTables::Current();
  return tables ? tables->tradingList.GetConfig(GetTradingLevel()) : nullptr;
}

void TradingManager::CheckAndSuppGoods() {
  const auto row = GetTradingConfig();
  if (!row) {
    Log::Error("Trading: level {0} has no row; no offers are added", GetTradingLevel());
    return;
  }
  const size_t count = m_goodsList.size();
  // The test for zero or less comes before the cast, since a negative count would turn into a huge
  // size.
  if (row->posCount <= 0 || count >= static_cast<size_t>(row->posCount)) return;
  const GoodsList fresh = RandomGoods(ERefreshType::Free);
  // Existing offers keep their places and only the later positions of the fresh draw are used:
  // with 6 places and 4 offers, positions 4 and 5 are added. A fresh list shortened by failed
  // slots adds fewer.
  for (size_t position = count; position < std::min(fresh.size(), static_cast<size_t>(row->posCount));
       ++position)
    m_goodsList.push_back(fresh[position]);
  Save();
}

void TradingManager::RefreshGoods(ERefreshType type) {
  m_goodsList = RandomGoods(type);
  const int32_t now = UtilTime::GetServerTime();
  // Every kind of refresh restarts the free wait, not only the free one.
  m_lastFreeRefreshTime = now;
  if (type == ERefreshType::Diamond) {
    // The count is read before the last time is updated, because the getter uses that time to drop
    // an earlier day's count. With 7 refreshes stored from yesterday it reads 0 and 1 is stored;
    // in the other order it would become 8.
    m_diamondRefreshCount = player_data::ClampedSum(GetDiamondRefreshCount(), 1);
    m_diamondRefreshLastTime = now;
  }
  Save();
}

TradingManager::GoodsList TradingManager::RandomGoods(ERefreshType type) const {
  GoodsList list;
  const auto row = GetTradingConfig();
  if (!row) {
    Log::Error("Trading: level {0} has no row; no offers are drawn", GetTradingLevel());
    return list;
  }
  // Only the free refresh uses the first weight list; the other types share the second.
  const std::span<const int32_t> base =
      Values(type == ERefreshType::Free ? row->goodsPoolRate_1 : row->goodsPoolRate_2);
  // The weights are copied because the VIP additions must not change the shared config row.
  std::vector<int32_t> rates(base.begin(), base.end());
  if (IsVip()) {
    const std::span<const int32_t> vip = Values(row->vipRate);
    // Additions go by position, and surplus VIP entries are ignored: {50, 30} with {0, 10, 5}
    // becomes {50, 40}.
    for (size_t j = 0; j < rates.size(); ++j)
      if (j < vip.size()) rates[j] = player_data::ClampedSum(rates[j], vip[j]);
  }
  // A slot whose draw fails is skipped, so the list can be shorter than posCount; discounts follow
  // once the list is final.
  for (int32_t slot = 0; slot < row->posCount; ++slot)
    if (std::shared_ptr<TradingGoods> goods = DrawSlot(*this, *row, rates)) list.push_back(std::move(goods));
  Discount(*row, list);
  return list;
}

int32_t TradingManager::RandomRoleStar(int32_t quality) const {
  const DataCenterRole* roster = records::Roster();
  if (!roster) return kGold;
  const OrderedMap<int32_t, DataCenterRole::RoleList> byQuality = roster->GetQualityRoles();
  // Returns null for a quality that is missing or has no roles. The pointers lead into byQuality,
  // which therefore has to stay in scope until the role is picked.
  const auto owned = [&byQuality](int32_t q) -> const DataCenterRole::RoleList* {
    const auto found = byQuality.find(q);
    return found != byQuality.end() && !found->second.empty() ? &found->second : nullptr;
  };
  const DataCenterRole::RoleList* roles = owned(quality);
  if (!roles && quality > 1) roles = owned(quality - 1);
  // The search tries the asked quality, then the one below, then 1 to 5 upwards. Asked for 4 with
  // roles only in 2 and 5, it looks at 4, 3, 1 and 2 and draws from 2.
  for (int32_t q = 1; !roles && q <= 5; ++q) roles = owned(q);
  if (!roles) return kGold;
  const BaseRole* role = (*roles)[static_cast<size_t>(Random(static_cast<int32_t>(roles->size())))];
  // The prop id is the role id plus 10000, so role 23 gives 10023.
  return player_data::ClampedSum(role->GetRoleId(), 10000);
}

bool TradingManager::CanFreeRefresh() const {
  // The subtraction is done in 64 bits so that it cannot overflow; the refresh opens in the very
  // second the wait ends.
  return int64_t{GetFreeRefreshEndTime()} - UtilTime::GetServerTime() <= 0;
}

int32_t TradingManager::GetFreeRefreshEndTime() const {
  const int32_t hours = IsVip() ? progress_records::WorldParam(WorldParamName::trading_free_vip_wait_time, 1)
                                : progress_records::WorldParam(WorldParamName::trading_free_wait_time, 2);
  // Hours become seconds in 64 bits before the sum: a last refresh at 1000000 with a wait of 2
  // hours ends at 1007200.
  return player_data::ClampedSum(m_lastFreeRefreshTime, int64_t{hours} * kHourSeconds);
}

bool TradingManager::CanTicketRefresh() const {
  const DataCenterProp* props = records::Props();
  // Without prop data the answer is false, whatever the cost.
  return props && props->GetPropCount(kTicketId) >= GetTicketRefreshConsume();
}

int32_t TradingManager::GetTicketRefreshConsume() const {
  return progress_records::WorldParam(WorldParamName::trading_prop_ref_consume, 1);
}

bool TradingManager::CanDiamondRefresh() const {
  return GetDiamondRefreshCount() < GetDiamondRefreshMaxCount();
}

int32_t TradingManager::GetDiamondRefreshCount() const {
  // A count last raised before the day's hour 0 reads as 0, so the daily limit renews without
  // anything being written.
  return m_diamondRefreshLastTime >= UtilTime::GetDayZeroHourSecond(0) ? m_diamondRefreshCount : 0;
}

int32_t TradingManager::GetDiamondRefreshMaxCount() const {
  const int32_t max = progress_records::WorldParam(WorldParamName::trading_diamond_ref_max, 10);
  if (!IsVip()) return max;
  return player_data::ClampedSum(max,
                                 progress_records::WorldParam(WorldParamName::trading_diamond_ref_vip, 5));
}

int32_t TradingManager::GetDiamondRefreshRemainCount() const {
  return player_data::ClampedSum(GetDiamondRefreshMaxCount(), -int64_t{GetDiamondRefreshCount()});
}

int32_t TradingManager::GetDiamondRefreshConsume() const {
  const int64_t base = progress_records::WorldParam(WorldParamName::trading_diamond_base_price, 5);
  const int64_t add = progress_records::WorldParam(WorldParamName::trading_diamond_add_price, 5);
  const int64_t max = progress_records::WorldParam(WorldParamName::trading_diamond_max_price, 20);
  // The price rises with each refresh of the day up to the cap: with base 5, step 5 and cap 20 it
  // runs 5, 10, 15, 20 and then stays at 20. The 64-bit factors keep the product from overflowing.
  return player_data::ClampedSum(std::min(base + GetDiamondRefreshCount() * add, max), 0);
}

void TradingManager::AddHistoryBuyData(int32_t propId, int32_t count) {
  player_data::AddHistory(m_dicHistoryBuyAmount, m_dicHistoryBuyTimes, propId, count);
}

int32_t TradingManager::GetHistoryBuyTimes(int32_t propId) const {
  return player_data::TotalOf(m_dicHistoryBuyTimes, propId);
}

int32_t TradingManager::GetHistoryBuyAmount(int32_t propId) const {
  return player_data::TotalOf(m_dicHistoryBuyAmount, propId);
}

void TradingManager::ResetFreeRefreshTime() {
  // Zero puts the end of the wait at the bare wait length, 7200 for two hours, which a server time
  // beyond that has already passed.
  m_lastFreeRefreshTime = 0;
  Save();
}

void TradingManager::ResetDiamondRefreshCount() {
  m_diamondRefreshCount = 0;
  Save();
}

void TradingManager::Reset() {
  // Clears the fields in memory only; unlike the two resets above, it does not save.
  m_goodsList.clear();
  m_lastFreeRefreshTime = 0;
  m_diamondRefreshCount = 0;
  m_diamondRefreshLastTime = 0;
  m_dicHistoryBuyTimes.clear();
  m_dicHistoryBuyAmount.clear();
}

}  // namespace tv
