#pragma once
// The museum's antique collection (save record DataCenter_Collection, saved whole): the antiques owned
// with their stars, the antique fragments (fragment id = antique id + 10000), the antique currency and
// the collection shop's offers. A duplicate antique becomes `repeatCount` fragments, `composeCount`
// fragments assemble one, fragments and gold raise its star, and fragments of an antique at its top
// star become currency one for one. Every change fires CollectionInfoChangeEventArgs (sender: the
// record) on the scene's event bus, then saves.
//
// An antique id without its collection row or its quality row is bad data: the operations log
// "未找到藏品的配置:" / "未找到藏品品质的配置:" with the id and change nothing. Counts and currency never go
// below 0 and never wrap. Nothing here checks prices or purchase limits: the museum screens do. Main loop
// only.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "data/ConfigEnums.h"
#include "data/ConfigPort.h"
#include "data/DataStructBase.h"
#include "framework/IntArray.h"
#include "framework/OrderedMap.h"

namespace tv {

// One bonus of the collection: an effect type and its value.
struct DataCollectEffect {
  ESkillEffect effectType = ESkillEffect::None;
  int32_t value = 0;
  bool operator==(const DataCollectEffect&) const = default;
};

// One owned antique.
class DataCollection {
 public:
  static RecordFieldList<DataCollection> Fields();

  // The antique at star 1, and its per-user "new" flag ("CollectionRedPoint" + id) set.
  void InitData(int32_t id);
  // The rows are looked up on first use and kept; null while missing.
  std::shared_ptr<const ConfigCollection> GetConfigColleciton() const;
  std::shared_ptr<const ConfigCollectionQuality> GetConfigCollectioQuality() const;
  // At or above the quality's starMax; false without the quality row.
  bool IsMaxLevel() const;
  // One new bonus per [effect type, value] row of the current star; shorter rows are skipped.
  std::vector<DataCollectEffect> GetEffects() const;
  void StarUp();

  int32_t collectionId = 0;
  int32_t collectionStar = 1;

 private:
  mutable std::shared_ptr<const ConfigCollection> mConfig;
  mutable std::shared_ptr<const ConfigCollectionQuality> mQualityConfig;
};

class DataCollectionFragment {
 public:
  static RecordFieldList<DataCollectionFragment> Fields();

  // The count moves by `count`, held at 0 and above.
  void Add(int32_t count);

  int32_t fragmentId = 0;
  int32_t fragmentCount = 0;
};

// One offer of the collection shop.
class DataCollectionGoods {
 public:
  static RecordFieldList<DataCollectionGoods> Fields();

  // The goods row's buyCount minus the purchases made; 0 without the row.
  int32_t GetLeftBuyCount() const;
  // The offered antique's shopPrice; 0 without the goods or collection row.
  int32_t GetPrice() const;
  // The goods row's collectionId; 0 without the row.
  int32_t GetCollectionId() const;
  std::shared_ptr<const ConfigCollectionGoods> GetConfig() const;

  int32_t goodsId = 0;
  // Purchases since the offer appeared.
  int32_t buyCount = 0;
};

// The shop's offers and its last refresh. It changes only through DataCenterCollection, which announces
// and saves each change.
class DataCollectionShop {
 public:
  static RecordFieldList<DataCollectionShop> Fields();

  // Last refresh + "collection_shop_interval" minutes.
  int32_t GetFreeTime() const;
  // GetFreeTime lies before the current server time.
  bool CanFreeRefresh() const;
  void BuyCollection(DataCollectionGoods& goods);
  // The first offer with that id, or null.
  DataCollectionGoods* GetCollectionGoods(int32_t goodsId);
  const std::vector<DataCollectionGoods>& GetListCollectionGoods() const { return listGoods; }
  // New offers of goods type 1 (free) or 2 (paid), stamped with the current server time.
  void FreeRefreshGoods();
  void ManulRefreshGoods();
  // The goods rows of the museum's current level and that type (ConfigCollectionGoodsList::GetShopGoods),
  // in random order, at most "collection_shop_count" of them. The table's own list is left as it
  // is. No rows of that level and type: none, with the error "缺少博物馆等级为{0}类型为{1}的配置".
  std::vector<std::shared_ptr<const ConfigCollectionGoods>> GetRefreshGoodsList(int32_t goodsType) const;
  // One offer {goodsId, 0} per row, in order, in place of the current ones.
  void InitGoods(const std::vector<std::shared_ptr<const ConfigCollectionGoods>>& rows);
  // 00:00 UTC of the current server day.
  int32_t GetRefreshTime() const;

  std::vector<DataCollectionGoods> listGoods;
  // Server seconds of the last refresh; 0 = never.
  int32_t m_iLastRefreshTime = 0;

 private:
  // Minutes between free refreshes.
  int32_t refreshCost() const;
  void RefreshGoods(int32_t goodsType);
};

class DataCenterCollection final : public DataStructAuto<DataCenterCollection> {
 public:
  using Entry = std::span<const int32_t>;

  static RecordFieldList<DataCenterCollection> Fields();

  // Both rows of an antique, or none with the bad-data line naming the missing row logged.
  struct AntiqueRows {
    std::shared_ptr<const ConfigCollection> row;
    std::shared_ptr<const ConfigCollectionQuality> quality;
  };
  static std::optional<AntiqueRows> FindAntiqueRows(int32_t collectionId);

  // The generic load; the row caches fill again on first use.
  void Load() override { LoadFields(); }
  EGameSaveType GetDataKey() const override { return EGameSaveType::DataCenter_Collection; }

  // --- antiques
  bool HaveCollection(int32_t collectionId) const;
  DataCollection* GetDataCollection(int32_t collectionId);
  const DataCollection* GetDataCollection(int32_t collectionId) const;
  // Owned and at its top star (false when not owned or without its quality row).
  bool IsCollectionMax(int32_t collectionId) const;
  // The row's icon; "" without the row.
  std::string GetCollectionIcon(int32_t collectionId) const;
  // The reward route: [id] is one copy, [id, n] n copies; an empty entry adds nothing.
  void AddCollection(Entry entry);
  void AddCollection(int32_t collectionId, int32_t collectionCount);
  // Owned: `repeatCount` fragments; new: the antique at star 1 with its "new" flag, announced.
  void AddOneCollection(int32_t collectionId);

  // --- fragments and currency
  bool HaveCollectionFragment(int32_t fragmentId) const;
  DataCollectionFragment* GetCollectionFragment(int32_t fragmentId);
  int32_t GetFragmentCount(int32_t fragmentId) const;
  // The route of ids 40000-49999 and of every fragment change here: a gain for an antique at its top
  // star goes to the currency one for one; otherwise the fragment count moves (the record is created at
  // 0 first). Announced.
  void AddCollectionFragment(int32_t fragmentId, int32_t propCount);
  int32_t GetCurrency() const { return antiqueCurrency; }
  // Currency + count, held at 0 and above; announced.
  void AddCurrency(int32_t count);

  // --- growth
  // Not owned, and at least `composeCount` fragments.
  bool CanActivate(int32_t collectionId) const;
  // Spends `composeCount` fragments and adds the antique; false (nothing spent) when CanActivate fails.
  bool ActivateCollection(int32_t collectionId);
  // Owned below its top star, with the star's price [fragments, gold] (given back in `consumption`,
  // none otherwise) held in fragments and the profile's gold.
  bool CanCollectionStarUp(int32_t collectionId, IntArray& consumption) const;
  bool CanCollectionStarUp(int32_t collectionId) const;
  // Pays the fragments and the gold (PropSource LvUp), raises the star, turns the fragments left into
  // currency at the top star, announces.
  void CollectionStarUp(int32_t collectionId);
  // At the top star: every fragment left becomes currency (two notices). Otherwise nothing.
  void TranslateFragment(int32_t collectionId);
  // The bonus totals of the whole collection now: per effect type, in order of first appearance.
  std::vector<DataCollectEffect> GetCollectEffects();

  // --- shop
  // The current offers; a shop never refreshed or without offers refreshes for free first.
  const std::vector<DataCollectionGoods>& GetDataCollectionGoods();
  bool CanFreeRefresh() const { return collectionShop.CanFreeRefresh(); }
  void FreeRefreshGoods();
  // Spends "collection_shop_refresh_diamond" diamonds, then offers goods of type 2.
  void ManualRefreshGoods();
  // Nothing for an id not on offer.
  void BuyCollection(int32_t goodsId);
  // The offer's purchase count + 1, its price taken from the currency (held at 0), announced; then the
  // antique is added as AddOneCollection does, announced again.
  void BuyCollection(DataCollectionGoods& goods);

  // The change notice: CollectionInfoChangeEventArgs, then Save.
  void CollectiontInfoChange();

  // --- saved fields
  OrderedMap<int32_t, DataCollection> dicCollections;
  OrderedMap<int32_t, DataCollectionFragment> dicFragments;
  DataCollectionShop collectionShop;
  int32_t antiqueCurrency = 0;
  // Not saved: the working map of GetCollectEffects.
  OrderedMap<ESkillEffect, DataCollectEffect> activeEffects;
};

}  // namespace tv
