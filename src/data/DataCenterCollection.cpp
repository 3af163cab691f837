/*
 * Manages the collection items a player owns, the fragments that unlock and upgrade them, and a
 * shop with its own currency. The records hold ids and counts and look up their fixed data in the
 * config tables. The first copy of an item creates it and later copies become fragments; once the
 * item has its maximum star, AddCollectionFragment turns incoming fragments into currency.
 * Activation and star-up pay through that same method with negative counts. Changes made through
 * DataCenterCollection end in CollectiontInfoChange, which fires an event and saves, so one
 * operation may do both several times.
 */
#include "data/DataCenterCollection.h"

#include <algorithm>
#include <utility>

#include "data/DataCenterUser.h"
#include "data/PlayerDataSupport.h"
#include "data/PlayerPrefsUtil.h"
#include "data/PlayerRecords.h"
#include "data/ProgressRecordSupport.h"
#include "data/WorldParamName.h"
#include "engine/core/Runtime.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "framework/PlayerEventArgs.h"
#include "framework/Util.h"
#include "framework/UtilTime.h"

namespace tv {
namespace {

// Distance between a collection id and its fragment id: collection 23 has fragment 10023.
// FragmentIdOf adds it and AddCollectionFragment subtracts it, so the ids given by a config row's
// GetFragmentId have to follow the same rule.
constexpr int32_t kFragmentOffset = 10000;

using CollectionRow = std::shared_ptr<const ConfigCollection>;
using QualityRow = std::shared_ptr<const ConfigCollectionQuality>;
using GoodsRow = std::shared_ptr<const ConfigCollectionGoods>;

// Answers null without logging when there are no tables, which suits queries; FindAntiqueRows is
// the variant that logs a missing row.
CollectionRow FindCollectionRow(int32_t collectionId) {
  const ConfigTables* tables = player_data::Tables();
  return tables ? tables->collectionList.GetCollection(collectionId) : nullptr;
}

QualityRow FindQualityRow(int32_t quality) {
  const ConfigTables* tables = player_data::Tables();
  return tables ? tables->collectionQualityList.GetCollectionQuality(quality) : nullptr;
}

GoodsRow FindGoodsRow(int32_t goodsId) {
  const ConfigTables* tables = player_data::Tables();
  return tables ? tables->collectionGoodsList.GetGoods(goodsId) : nullptr;
}

int32_t FragmentIdOf(int32_t collectionId) {
  return player_data::ClampedSum(collectionId, kFragmentOffset);
}

}  // namespace

// ---------------------------------------------------------------- DataCollection

RecordFieldList<DataCollection> DataCollection::Fields() {
  // Only the id and the star are listed. The cached config rows stay out of the record and are
  // found again from the id.
  return RecordFieldsOf<DataCollection>()
      .Field("collectionId", &DataCollection::collectionId)
      .Field("collectionStar", &DataCollection::collectionStar);
}

// A new item starts at star 1, the value that the effect, star-up price and maximum checks then
// work from. The red point flag is kept in the preferences under the item's id, outside this
// record.
void DataCollection::InitData(int32_t id) {
  collectionId = id;
  collectionStar = 1;
  PlayerPrefsUtil::SetBool(PlayerPrefsUtil::CollectionRedPoint, id, true);
}

std::shared_ptr<const ConfigCollection> DataCollection::GetConfigColleciton() const {
  // Only a hit is cached, so a lookup made before the tables exist is tried again next time. After
  // a hit the row stays, so collectionId must not change on the same object.
  if (!mConfig) mConfig = FindCollectionRow(collectionId);
  return mConfig;
}

std::shared_ptr<const ConfigCollectionQuality> DataCollection::GetConfigCollectioQuality() const {
  if (!mQualityConfig)
    if (const CollectionRow row = GetConfigColleciton()) mQualityConfig = FindQualityRow(row->quality);
  return mQualityConfig;
}

// False when a config row is missing, so such an item is never treated as finished and its
// fragments are not turned into currency.
bool DataCollection::IsMaxLevel() const {
  const QualityRow quality = GetConfigCollectioQuality();
  return quality && collectionStar >= quality->starMax;
}

std::vector<DataCollectEffect> DataCollection::GetEffects() const {
  std::vector<DataCollectEffect> effects;
  const CollectionRow row = GetConfigColleciton();
  if (!row) return effects;
  const IntRows rows = row->GetEffect(collectionStar);
  if (!rows) return effects;
  // Each row is a pair of effect type and value. Null rows and rows with fewer than two numbers
  // are skipped, which keeps the two index reads in range.
  for (const IntArray& bonus : *rows)
    if (bonus && bonus->size() >= 2) effects.push_back({static_cast<ESkillEffect>((*bonus)[0]), (*bonus)[1]});
  return effects;
}

// Does not look at the maximum itself; CollectionStarUp gets here only after CanCollectionStarUp
// has ruled out an item at its maximum.
void DataCollection::StarUp() {
  collectionStar = player_data::ClampedSum(collectionStar, 1);
}

// ---------------------------------------------------------------- DataCollectionFragment

RecordFieldList<DataCollectionFragment> DataCollectionFragment::Fields() {
  using F = DataCollectionFragment;
  return RecordFieldsOf<F>().Field("fragmentId", &F::fragmentId).Field("fragmentCount", &F::fragmentCount);
}

// The count may be negative, which is how fragments are spent: 5 and -3 leave 2. The last argument
// bounds the result at 0.
void DataCollectionFragment::Add(int32_t count) {
  fragmentCount = player_data::ClampedSum(fragmentCount, count, 0);
}

// ---------------------------------------------------------------- DataCollectionGoods

RecordFieldList<DataCollectionGoods> DataCollectionGoods::Fields() {
  using G = DataCollectionGoods;
  return RecordFieldsOf<G>().Field("goodsId", &G::goodsId).Field("buyCount", &G::buyCount);
}

std::shared_ptr<const ConfigCollectionGoods> DataCollectionGoods::GetConfig() const {
  return FindGoodsRow(goodsId);
}

int32_t DataCollectionGoods::GetLeftBuyCount() const {
  const GoodsRow row = GetConfig();
  // Purchase limit less purchases made: a limit of 3 with 1 bought leaves 2. Widening to 64 bits
  // before the minus keeps the negation of the smallest 32-bit value from overflowing.
  return row ? player_data::ClampedSum(row->buyCount, -int64_t{buyCount}) : 0;
}

// The price belongs to the collection row, not the goods row, so two lookups are needed; if either
// fails the price is 0.
int32_t DataCollectionGoods::GetPrice() const {
  const GoodsRow row = GetConfig();
  const CollectionRow antique = row ? FindCollectionRow(row->collectionId) : nullptr;
  return antique ? antique->shopPrice : 0;
}

int32_t DataCollectionGoods::GetCollectionId() const {
  const GoodsRow row = GetConfig();
  return row ? row->collectionId : 0;
}

// ---------------------------------------------------------------- DataCollectionShop

RecordFieldList<DataCollectionShop> DataCollectionShop::Fields() {
  using S = DataCollectionShop;
  return RecordFieldsOf<S>()
      .Field("listGoods", &S::listGoods)
      .Field("m_iLastRefreshTime", &S::m_iLastRefreshTime);
}

// Despite the name this is an interval in minutes, not a price. The diamond price of a manual
// refresh is read in ManualRefreshGoods.
int32_t DataCollectionShop::refreshCost() const {
  return progress_records::WorldParam(WorldParamName::collection_shop_interval, 0);
}

int32_t DataCollectionShop::GetFreeTime() const {
  return player_data::ClampedSum(m_iLastRefreshTime, int64_t{refreshCost()} * UtilTime::MINUTE_SECOND);
}

bool DataCollectionShop::CanFreeRefresh() const {
  // The sum is made in 64 bits and the comparison is strict. With a last refresh at 1000 and an
  // interval of 30 minutes of 60 seconds, the limit is 2800 and the refresh is free from 2801 on.
  return int64_t{m_iLastRefreshTime} + int64_t{refreshCost()} * UtilTime::MINUTE_SECOND <
         int64_t{UtilTime::GetServerTime()};
}

// Only counts the purchase. The currency and the item itself are handled by
// DataCenterCollection::BuyCollection, which calls this.
void DataCollectionShop::BuyCollection(DataCollectionGoods& goods) {
  goods.buyCount = player_data::ClampedSum(goods.buyCount, 1);
}

// The pointer leads into listGoods, so it is valid only until the next refresh, which clears that
// list.
DataCollectionGoods* DataCollectionShop::GetCollectionGoods(int32_t goodsId) {
  const auto found =
      std::find_if(listGoods.begin(), listGoods.end(),
                   [goodsId](const DataCollectionGoods& goods) { return goods.goodsId == goodsId; });
  return found == listGoods.end() ? nullptr : &*found;
}

void DataCollectionShop::FreeRefreshGoods() {
  RefreshGoods(1);
}

void DataCollectionShop::ManulRefreshGoods() {
  RefreshGoods(2);
}

// Free and manual refreshes differ only in the goods type they pass. Both restart the free
// interval, and neither asks CanFreeRefresh, so that question belongs to the caller.
void DataCollectionShop::RefreshGoods(int32_t goodsType) {
  InitGoods(GetRefreshGoodsList(goodsType));
  m_iLastRefreshTime = UtilTime::GetServerTime();
}

std::vector<GoodsRow> DataCollectionShop::GetRefreshGoodsList(int32_t goodsType) const {
  const ConfigTables* tables = player_data::Tables();
  if (!tables || !engine::Runtime::HasCurrent()) return {};
  // The goods table's own answer for the museum's level, so the shop and the table never disagree.
  const std::vector<GoodsRow>* rows = tables->collectionGoodsList.GetShopGoods(goodsType);
  if (!rows) return {};
  // The table's list is shared by every reader: shuffle a copy.
  std::vector<GoodsRow> goods = *rows;
  Util::Shuffle(goods);
  const int32_t count = progress_records::WorldParam(WorldParamName::collection_shop_count, 0);
  // A negative setting counts as 0, and min keeps resize from adding null rows: a setting of 6
  // with 4 rows gives 4. Cutting after the shuffle is what makes the selection random.
  goods.resize(std::min(goods.size(), static_cast<size_t>(std::max(count, 0))));
  return goods;
}

// Entries start with buyCount 0, so a refresh also resets the purchases counted for goods that
// come up again.
void DataCollectionShop::InitGoods(const std::vector<GoodsRow>& rows) {
  listGoods.clear();
  for (const GoodsRow& row : rows)
    if (row) listGoods.push_back({row->goodsId, 0});
}

int32_t DataCollectionShop::GetRefreshTime() const {
  return UtilTime::GetDayZeroHourSecond(0);
}

// ---------------------------------------------------------------- DataCenterCollection

std::optional<DataCenterCollection::AntiqueRows> DataCenterCollection::FindAntiqueRows(int32_t collectionId) {
  // Gives both rows or nothing, so callers can use row and quality without further null checks.
  CollectionRow row = FindCollectionRow(collectionId);
  if (!row) {
    Log::Error("未找到藏品的配置:{0}", collectionId);
    return std::nullopt;
  }
  QualityRow quality = FindQualityRow(row->quality);
  if (!quality) {
    Log::Error("未找到藏品品质的配置:{0}", collectionId);
    return std::nullopt;
  }
  return AntiqueRows{std::move(row), std::move(quality)};
}

RecordFieldList<DataCenterCollection> DataCenterCollection::Fields() {
  using C = DataCenterCollection;
  return RecordFieldsOf<C>()
      .Field("dicCollections", &C::dicCollections)
      .Field("dicFragments", &C::dicFragments)
      .Field("collectionShop", &C::collectionShop)
      .Field("antiqueCurrency", &C::antiqueCurrency);
}

bool DataCenterCollection::HaveCollection(int32_t collectionId) const {
  return dicCollections.contains(collectionId);
}

DataCollection* DataCenterCollection::GetDataCollection(int32_t collectionId) {
  const auto found = dicCollections.find(collectionId);
  return found == dicCollections.end() ? nullptr : &found->second;
}

const DataCollection* DataCenterCollection::GetDataCollection(int32_t collectionId) const {
  const auto found = dicCollections.find(collectionId);
  return found == dicCollections.end() ? nullptr : &found->second;
}

bool DataCenterCollection::IsCollectionMax(int32_t collectionId) const {
  const DataCollection* collection = GetDataCollection(collectionId);
  return collection && collection->IsMaxLevel();
}

std::string DataCenterCollection::GetCollectionIcon(int32_t collectionId) const {
  const CollectionRow row = FindCollectionRow(collectionId);
  return row ? row->icon : std::string();
}

void DataCenterCollection::AddCollection(Entry entry) {
  if (entry.empty()) return;
  // An entry is an id with an optional count; an id alone means one copy.
  AddCollection(entry[0], entry.size() >= 2 ? entry[1] : 1);
}

void DataCenterCollection::AddCollection(int32_t collectionId, int32_t collectionCount) {
  if (collectionCount <= 0) return;
  // Checking once before the loop logs an unknown id a single time instead of once per copy. For
  // an item not yet owned, 3 copies with a repeatCount of 5 give the item and then 2 times 5
  // fragments, provided star 1 is not already its maximum.
  if (!FindAntiqueRows(collectionId)) return;
  for (int32_t i = 0; i < collectionCount; ++i) AddOneCollection(collectionId);
}

void DataCenterCollection::AddOneCollection(int32_t collectionId) {
  const std::optional<AntiqueRows> rows = FindAntiqueRows(collectionId);
  if (!rows) return;
  if (HaveCollection(collectionId)) {
    // A duplicate leaves the star alone and pays repeatCount fragments, or the same amount of
    // currency when the item is at its maximum. The called method notifies and saves, so this
    // branch returns without doing so.
    AddCollectionFragment(rows->row->GetFragmentId(), rows->quality->repeatCount);
    return;
  }
  DataCollection collection;
  collection.InitData(collectionId);
  dicCollections.insert_or_assign(collectionId, std::move(collection));
  CollectiontInfoChange();
}

bool DataCenterCollection::HaveCollectionFragment(int32_t fragmentId) const {
  return dicFragments.contains(fragmentId);
}

DataCollectionFragment* DataCenterCollection::GetCollectionFragment(int32_t fragmentId) {
  const auto found = dicFragments.find(fragmentId);
  return found == dicFragments.end() ? nullptr : &found->second;
}

int32_t DataCenterCollection::GetFragmentCount(int32_t fragmentId) const {
  const auto found = dicFragments.find(fragmentId);
  return found == dicFragments.end() ? 0 : found->second.fragmentCount;
}

void DataCenterCollection::AddCollectionFragment(int32_t fragmentId, int32_t propCount) {
  const int32_t collectionId = player_data::ClampedSum(fragmentId, -kFragmentOffset);
  if (!FindAntiqueRows(collectionId)) return;
  // Only gains are converted. A negative count has to reach the fragment entry even for an item at
  // its maximum, because TranslateFragment empties the entry that way.
  if (propCount > 0 && IsCollectionMax(collectionId)) {
    antiqueCurrency = player_data::ClampedSum(antiqueCurrency, propCount, 0);
  } else {
    auto [fragment, created] = dicFragments.try_emplace(fragmentId);
    // A new entry has to be given its own id, since the map key is not copied into the record by
    // try_emplace.
    if (created) fragment->second.fragmentId = fragmentId;
    fragment->second.Add(propCount);
  }
  CollectiontInfoChange();
}

void DataCenterCollection::AddCurrency(int32_t count) {
  antiqueCurrency = player_data::ClampedSum(antiqueCurrency, count, 0);
  CollectiontInfoChange();
}

// Looks rows up without logging, so it can be asked often. With a composeCount of 10, exactly 10
// fragments are enough; an owned item always answers false.
bool DataCenterCollection::CanActivate(int32_t collectionId) const {
  if (HaveCollection(collectionId)) return false;
  const CollectionRow row = FindCollectionRow(collectionId);
  const QualityRow quality = row ? FindQualityRow(row->quality) : nullptr;
  return quality && GetFragmentCount(row->GetFragmentId()) >= quality->composeCount;
}

bool DataCenterCollection::ActivateCollection(int32_t collectionId) {
  if (HaveCollection(collectionId)) return false;
  const std::optional<AntiqueRows> rows = FindAntiqueRows(collectionId);
  if (!rows || !CanActivate(collectionId)) return false;
  // The fragments are paid before the item exists. With 12 fragments and a composeCount of 10, 2
  // remain, and AddOneCollection then takes its branch for a new item.
  AddCollectionFragment(rows->row->GetFragmentId(), -rows->quality->composeCount);
  AddOneCollection(collectionId);
  return true;
}

bool DataCenterCollection::CanCollectionStarUp(int32_t collectionId, IntArray& consumption) const {
  // Reset first so that an early return hands back no old price. When only fragments or gold are
  // short, the result is false but consumption still holds the price.
  consumption.reset();
  const DataCollection* collection = GetDataCollection(collectionId);
  if (!collection) return false;
  const QualityRow quality = collection->GetConfigCollectioQuality();
  if (!quality || collection->IsMaxLevel()) return false;
  consumption = quality->GetConsumption(collection->collectionStar);
  if (!consumption || consumption->size() < 2) return false;
  const DataCenterUser* profile = records::User();
  // The price row is fragments first, then gold, chosen by the current star.
  return profile && GetFragmentCount(FragmentIdOf(collectionId)) >= (*consumption)[0] &&
         profile->m_iGold >= (*consumption)[1];
}

bool DataCenterCollection::CanCollectionStarUp(int32_t collectionId) const {
  IntArray consumption;
  return CanCollectionStarUp(collectionId, consumption);
}

void DataCenterCollection::CollectionStarUp(int32_t collectionId) {
  IntArray consumption;
  if (!CanCollectionStarUp(collectionId, consumption)) return;
  // The price was taken for the star before the raise, and consumption keeps it alive through the
  // payments. The user record was found non-null by CanCollectionStarUp, so it is used directly.
  AddCollectionFragment(FragmentIdOf(collectionId), player_data::ClampedSum(0, -int64_t{(*consumption)[0]}));
  records::User()->AddGold(player_data::ClampedSum(0, -int64_t{(*consumption)[1]}), PropSource::LvUp);
  DataCollection& collection = *GetDataCollection(collectionId);
  collection.StarUp();
  // At the maximum star, leftover fragments have no further use as a price, so they are exchanged
  // at once.
  if (collection.IsMaxLevel()) TranslateFragment(collectionId);
  CollectiontInfoChange();
}

void DataCenterCollection::TranslateFragment(int32_t collectionId) {
  const DataCollection* collection = GetDataCollection(collectionId);
  if (!collection || !collection->IsMaxLevel()) return;
  // No null check is needed: IsMaxLevel is true only if the quality row was found, and that takes
  // the collection row.
  const int32_t fragmentId = collection->GetConfigColleciton()->GetFragmentId();
  const int32_t count = GetFragmentCount(fragmentId);
  antiqueCurrency = player_data::ClampedSum(antiqueCurrency, count, 0);
  CollectiontInfoChange();
  // Credits the full count and then removes it: 7 leftover fragments add 7 currency and leave 0.
  // The negative count keeps AddCollectionFragment from crediting them a second time.
  AddCollectionFragment(fragmentId, player_data::ClampedSum(0, -int64_t{count}));
}

std::vector<DataCollectEffect> DataCenterCollection::GetCollectEffects() {
  activeEffects.clear();
  for (const auto& [collectionId, collection] : dicCollections)
    for (const DataCollectEffect& effect : collection.GetEffects()) {
      // The first effect of a type is stored whole and later ones add to its value, so 5 and 3 of
      // one type give a single 8. activeEffects is rebuilt on each call and keeps the last totals.
      auto [total, added] = activeEffects.try_emplace(effect.effectType, effect);
      if (!added) total->second.value = player_data::ClampedSum(total->second.value, effect.value);
    }
  std::vector<DataCollectEffect> totals;
  totals.reserve(activeEffects.size());
  for (const auto& [type, effect] : activeEffects) totals.push_back(effect);
  return totals;
}

const std::vector<DataCollectionGoods>& DataCenterCollection::GetDataCollectionGoods() {
  // Fills the shop on first use, so this getter can change the record, fire the event and save.
  if (collectionShop.m_iLastRefreshTime == 0 || collectionShop.listGoods.empty()) FreeRefreshGoods();
  return collectionShop.GetListCollectionGoods();
}

void DataCenterCollection::FreeRefreshGoods() {
  collectionShop.FreeRefreshGoods();
  CollectiontInfoChange();
}

void DataCenterCollection::ManualRefreshGoods() {
  // The negative amount makes AddDiamond a charge; it comes before the new goods are drawn.
  if (DataCenterUser* profile = records::User())
    profile->AddDiamond(player_data::ClampedSum(
        0, -int64_t{progress_records::WorldParam(WorldParamName::collection_shop_refresh_diamond, 0)}));
  collectionShop.ManulRefreshGoods();
  CollectiontInfoChange();
}

void DataCenterCollection::BuyCollection(int32_t goodsId) {
  if (DataCollectionGoods* goods = collectionShop.GetCollectionGoods(goodsId)) BuyCollection(*goods);
}

void DataCenterCollection::BuyCollection(DataCollectionGoods& goods) {
  // The id is copied up front, and nothing after the first notification reads goods. That matters
  // because goods may lie in the shop's list, which a refresh clears.
  const int32_t collectionId = goods.GetCollectionId();
  if (!goods.GetConfig()) {
    Log::Error("未找到藏品商店的配置:{0}", goods.goodsId);
    return;
  }
  // Checked before anything is charged, so goods whose collection is not configured cost nothing
  // and are not counted as bought.
  if (!FindAntiqueRows(collectionId)) return;
  collectionShop.BuyCollection(goods);
  antiqueCurrency = player_data::ClampedSum(antiqueCurrency, -int64_t{goods.GetPrice()}, 0);
  CollectiontInfoChange();
  AddOneCollection(collectionId);
  CollectiontInfoChange();
}

void DataCenterCollection::CollectiontInfoChange() {
  // Events can go out in the middle of an operation, for example with a star-up paid but the star
  // not yet raised, so a listener should not take one event as the end of the whole change.
  player_data::Fire(this, CollectionInfoChangeEventArgs::Create());
  Save();
}

}  // namespace tv
