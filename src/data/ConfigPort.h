#pragma once
// The port tables: building levels and kinds, the trading post's levels and goods pools, and the antique
// collection with its shop and star prices. Read-only after the load. Main loop only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/ConfigEnums.h"
#include "data/ConfigRow.h"
#include "data/TConfigMappedList.h"
#include "engine/core/Runtime.h"
#include "framework/IntArray.h"
#include "framework/OrderedMap.h"

namespace tv {

// ---------------------------------------------------------------- port_building (one row per level)
class ConfigPortBuilding : public ConfigRowAuto<ConfigPortBuilding> {
 public:
  static ConfigFieldList<ConfigPortBuilding> Fields();

  int32_t buildingId = 0;
  // EPortBuilding.
  int32_t type = 0;
  int32_t phase = 0;
  int32_t level = 0;
  std::string name;
  // buildingId of the next level; 0 at the top level.
  int32_t upgradeId = 0;
  int32_t needPlayerLevel = 0;
  IntArray needPreId;
  int32_t needProgress = 0;
  int32_t needMainStage = 0;
  int32_t needMoney = 0;
  IntRows needItem;
  int32_t needTime = 0;
  int32_t outputType = 0;
  int32_t outputCycle = 0;
  float outputCount = 0;
  int32_t outputMax = 0;
  int32_t roleMax = 0;
  float roleOutputCount = 0;
  int32_t roleOutputMax = 0;
  IntRows battleAddition;
  int32_t roleType = 0;
  int32_t activeRoleLevel = 0;
  IntRows activeEffect;
  std::string bonus;
  int32_t prosperity = 0;
};

class ConfigPortBuildingList : public TConfigMappedList<ConfigPortBuilding, ConfigPortBuildingList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/port_building.txt", false};

  RowPtr GetConfig(int32_t buildingId) const;
  // The first row with that type and level.
  RowPtr GetConfig(int32_t type, int32_t level) const;
  // The first row of that type whose upgradeId is 0 (the top level).
  RowPtr GetMaxConfig(int32_t type) const;
  const OrderedMap<int32_t, RowPtr>& dictionary() const { return mDictionary; }

 protected:
  void RebuildMaps() override;

 private:
  OrderedMap<int32_t, RowPtr> mDictionary;
};

// ---------------------------------------------------------------- port_building_type
class ConfigPortBuildingType : public ConfigRowAuto<ConfigPortBuildingType> {
 public:
  static ConfigFieldList<ConfigPortBuildingType> Fields();

  int32_t type = 0;
  std::string name;
  std::string note;
};

class ConfigPortBuildingTypeList
    : public TConfigMappedList<ConfigPortBuildingType, ConfigPortBuildingTypeList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/port_building_type.txt", false};

  RowPtr GetConfig(int32_t type) const;
  const OrderedMap<int32_t, RowPtr>& dictionary() const { return mDictionary; }

 protected:
  void RebuildMaps() override;

 private:
  OrderedMap<int32_t, RowPtr> mDictionary;
};

// ---------------------------------------------------------------- trading
class ConfigTrading : public ConfigRowAuto<ConfigTrading> {
 public:
  static ConfigFieldList<ConfigTrading> Fields();

  int32_t level = 0;
  int32_t posCount = 0;
  IntArray discountCount;
  IntArray discountCountRate;
  std::optional<std::vector<float>> discountPer;
  IntArray discountPerRate;
  IntArray goodsPool;
  IntArray goodsPoolRate_1;
  IntArray goodsPoolRate_2;
  IntArray vipRate;
};

class ConfigTradingList : public TConfigMappedList<ConfigTrading, ConfigTradingList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/trading.txt", false};

  RowPtr GetConfig(int32_t level) const;
  const OrderedMap<int32_t, RowPtr>& dictionary() const { return mDictionary; }

 protected:
  void RebuildMaps() override;

 private:
  OrderedMap<int32_t, RowPtr> mDictionary;
};

class ConfigTradingGoodsPool : public ConfigRowAuto<ConfigTradingGoodsPool> {
 public:
  static ConfigFieldList<ConfigTradingGoodsPool> Fields();

  int32_t poolId = 0;
  // Each entry: kind, id or star, count, quality, purchase limit, price currency, price.
  IntRows goods;
  IntArray goodsRate;
};

class ConfigTradingGoodsPoolList
    : public TConfigMappedList<ConfigTradingGoodsPool, ConfigTradingGoodsPoolList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/trading_goods_pool.txt", false};

  RowPtr GetConfig(int32_t poolId) const;
  const OrderedMap<int32_t, RowPtr>& dictionary() const { return mDictionary; }

 protected:
  void RebuildMaps() override;

 private:
  OrderedMap<int32_t, RowPtr> mDictionary;
};

// ---------------------------------------------------------------- collection (antiques)
class ConfigCollection : public ConfigRowAuto<ConfigCollection> {
 public:
  static ConfigFieldList<ConfigCollection> Fields();

  // The automatic fields, then effect: ";" groups, one per star from star 1, of "|" entries of ","
  // numbers. An empty group gives its star none; empty entries are dropped; an empty cell parses
  // nothing and logs the antique id.
  void Parse(const CSV& csv, int32_t line) override;

  // The star's [ESkillEffect, value] rows; none for a star without an entry.
  IntRows GetEffect(int32_t starLevel) const;
  int32_t GetFragmentId() const { return collectionId + 10000; }
  const std::unordered_map<int32_t, IntRows>& dicEffects() const { return mDicEffects; }

  int32_t collectionId = 0;
  std::string collectionName;
  int32_t quality = 0;
  int32_t shopPrice = 0;
  int32_t kind = 0;
  int32_t order = 0;
  int32_t translateCount = 0;
  std::string des;
  std::string effect;
  std::string icon;

 private:
  std::unordered_map<int32_t, IntRows> mDicEffects;
};

class ConfigCollectionList : public TConfigMappedList<ConfigCollection, ConfigCollectionList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/collection.txt", false};

  // The first row with that collectionId.
  RowPtr GetCollection(int32_t collectionId) const;
  // The table's own list of that kind (read-only; copy it to reorder); null for an unknown kind.
  const std::vector<RowPtr>* GetCollections(int32_t kind) const;
  // kind -> its rows in file order; kinds in order of first appearance.
  const OrderedMap<int32_t, std::vector<RowPtr>>& dicCollection() const { return mDicCollection; }

 protected:
  void RebuildMaps() override;

 private:
  std::unordered_map<int32_t, RowPtr> mFirstById;
  OrderedMap<int32_t, std::vector<RowPtr>> mDicCollection;
};

// ---------------------------------------------------------------- collection_star
class ConfigCollectionQuality : public ConfigRowAuto<ConfigCollectionQuality> {
 public:
  static ConfigFieldList<ConfigCollectionQuality> Fields();

  // The automatic fields, then consumption: "|" entries of "fragments,gold", entry i for star i + 1.
  // Empty entries are dropped (their star has none); an empty cell parses nothing and logs the quality.
  void Parse(const CSV& csv, int32_t line) override;

  // [fragments, gold] to raise an antique from that star; none for a star without an entry.
  IntArray GetConsumption(int32_t level) const;
  const std::unordered_map<int32_t, std::vector<int32_t>>& dicConsumption() const { return mDicConsumption; }

  int32_t quality = 0;
  int32_t starMax = 0;
  std::string consumption;
  int32_t repeatCount = 0;
  int32_t composeCount = 0;

 private:
  std::unordered_map<int32_t, std::vector<int32_t>> mDicConsumption;
};

class ConfigCollectionQualityList : public TConfigList<ConfigCollectionQuality> {
 public:
  using RowPtr = std::shared_ptr<const ConfigCollectionQuality>;
  static constexpr DataPathAttribute kDataPath{"Config/collection_star.txt", false};

  // The first row with that quality.
  RowPtr GetCollectionQuality(int32_t quality) const;
};

// ---------------------------------------------------------------- collection_shop
class ConfigCollectionGoods : public ConfigRowAuto<ConfigCollectionGoods> {
 public:
  static ConfigFieldList<ConfigCollectionGoods> Fields();

  int32_t goodsId = 0;
  int32_t collectionId = 0;
  // The museum level at which the offer exists.
  int32_t level = 0;
  int32_t goodsType = 0;
  int32_t buyCount = 0;
};

class ConfigCollectionGoodsList : public TConfigMappedList<ConfigCollectionGoods, ConfigCollectionGoodsList> {
 public:
  using TypeMap = OrderedMap<int32_t, std::vector<RowPtr>>;
  static constexpr DataPathAttribute kDataPath{"Config/collection_shop.txt", false};

  // The first row with that goodsId.
  RowPtr GetGoods(int32_t goodsId) const;
  // The goods of that type at the museum's current level (the port's museum, level 0 without one): the
  // table's own list, read-only, so shuffle a copy. Null, with the error
  // "缺少博物馆等级为{0}类型为{1}的配置", when that level or type has no goods.
  const std::vector<RowPtr>* GetShopGoods(int32_t goodsType,
                                          engine::Runtime& runtime = engine::Runtime::Current()) const;
  // museum level -> goods type -> rows in file order.
  const OrderedMap<int32_t, TypeMap>& dicGoods() const { return mDicGoods; }

 protected:
  void RebuildMaps() override;

 private:
  std::unordered_map<int32_t, RowPtr> mFirstById;
  OrderedMap<int32_t, TypeMap> mDicGoods;
};

}  // namespace tv
