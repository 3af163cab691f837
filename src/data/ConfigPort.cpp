/*
 * Loads port building, trading and collection rows and finds them by key. A row's Parse has to run
 * before the maps are built, since they are keyed by parsed columns; two row classes extend it to
 * expand a text cell into a map keyed by star. RebuildMaps then empties a list's maps and refills
 * them from mValues, while a few getters scan mValues directly. Single rows are returned as shared
 * pointers, but grouped lists are returned as raw pointers into the maps, which a rebuild
 * invalidates. The shop lookup also depends on live state, namely the museum the port reports.
 */
#include "data/ConfigPort.h"

#include "data/ConfigNeighbours.h"
#include "data/ConfigSplit.h"
#include "data/MapLookup.h"
#include "framework/Log.h"
#include "framework/UtilString.h"
#include "framework/UtilityText.h"

namespace tv {

// ---------------------------------------------------------------- port_building
ConfigFieldList<ConfigPortBuilding> ConfigPortBuilding::Fields() {
  using C = ConfigPortBuilding;
  return ConfigFieldsOf<C>()
      .Field("buildingId", &C::buildingId)
      .Field("type", &C::type)
      .Field("phase", &C::phase)
      .Field("level", &C::level)
      .Field("name", &C::name)
      .Field("upgradeId", &C::upgradeId)
      .Field("needPlayerLevel", &C::needPlayerLevel)
      .Field("needPreId", &C::needPreId)
      .Field("needProgress", &C::needProgress)
      .Field("needMainStage", &C::needMainStage)
      .Field("needMoney", &C::needMoney)
      .Field("needItem", &C::needItem)
      .Field("needTime", &C::needTime)
      .Field("outputType", &C::outputType)
      .Field("outputCycle", &C::outputCycle)
      .Field("outputCount", &C::outputCount)
      .Field("outputMax", &C::outputMax)
      .Field("roleMax", &C::roleMax)
      .Field("roleOutputCount", &C::roleOutputCount)
      .Field("roleOutputMax", &C::roleOutputMax)
      .Field("battleAddition", &C::battleAddition)
      .Field("roleType", &C::roleType)
      .Field("activeRoleLevel", &C::activeRoleLevel)
      .Field("activeEffect", &C::activeEffect)
      .Field("bonus", &C::bonus)
      .Field("prosperity", &C::prosperity);
}

ConfigPortBuildingList::RowPtr ConfigPortBuildingList::GetConfig(int32_t buildingId) const {
  return FindIn(mDictionary, buildingId);
}

// Scans in file order, as the map is keyed by buildingId alone; if two rows share type and level,
// the earlier one wins.
ConfigPortBuildingList::RowPtr ConfigPortBuildingList::GetConfig(int32_t type, int32_t level) const {
  for (const auto& row : mValues)
    if (row->type == type && row->level == level) return row;
  return nullptr;
}

// Treats upgradeId 0 as the mark of the top level and does not compare levels. If a type's rows
// have upgradeId 102, 103 and 0, the third is returned; if none has 0, the result is null.
ConfigPortBuildingList::RowPtr ConfigPortBuildingList::GetMaxConfig(int32_t type) const {
  for (const auto& row : mValues)
    if (row->type == type && row->upgradeId == 0) return row;
  return nullptr;
}

void ConfigPortBuildingList::RebuildMaps() {
  // Emptied first so that rows of an earlier load cannot be found after a reload.
  mDictionary.clear();
  for (const auto& row : mValues) InsertUnique(mDictionary, row->buildingId, row);
}

ConfigFieldList<ConfigPortBuildingType> ConfigPortBuildingType::Fields() {
  using C = ConfigPortBuildingType;
  return ConfigFieldsOf<C>().Field("type", &C::type).Field("name", &C::name).Field("note", &C::note);
}

ConfigPortBuildingTypeList::RowPtr ConfigPortBuildingTypeList::GetConfig(int32_t type) const {
  return FindIn(mDictionary, type);
}

void ConfigPortBuildingTypeList::RebuildMaps() {
  mDictionary.clear();
  for (const auto& row : mValues) InsertUnique(mDictionary, row->type, row);
}

// ---------------------------------------------------------------- trading
ConfigFieldList<ConfigTrading> ConfigTrading::Fields() {
  using C = ConfigTrading;
  return ConfigFieldsOf<C>()
      .Field("level", &C::level)
      .Field("posCount", &C::posCount)
      .Field("discountCount", &C::discountCount)
      .Field("discountCountRate", &C::discountCountRate)
      .Field("discountPer", &C::discountPer)
      .Field("discountPerRate", &C::discountPerRate)
      .Field("goodsPool", &C::goodsPool)
      .Field("goodsPoolRate_1", &C::goodsPoolRate_1)
      .Field("goodsPoolRate_2", &C::goodsPoolRate_2)
      .Field("vipRate", &C::vipRate);
}

ConfigTradingList::RowPtr ConfigTradingList::GetConfig(int32_t level) const {
  return FindIn(mDictionary, level);
}

void ConfigTradingList::RebuildMaps() {
  mDictionary.clear();
  for (const auto& row : mValues) InsertUnique(mDictionary, row->level, row);
}

ConfigFieldList<ConfigTradingGoodsPool> ConfigTradingGoodsPool::Fields() {
  using C = ConfigTradingGoodsPool;
  return ConfigFieldsOf<C>()
      .Field("poolId", &C::poolId)
      .Field("goods", &C::goods)
      .Field("goodsRate", &C::goodsRate);
}

ConfigTradingGoodsPoolList::RowPtr ConfigTradingGoodsPoolList::GetConfig(int32_t poolId) const {
  return FindIn(mDictionary, poolId);
}

void ConfigTradingGoodsPoolList::RebuildMaps() {
  mDictionary.clear();
  for (const auto& row : mValues) InsertUnique(mDictionary, row->poolId, row);
}

// ---------------------------------------------------------------- collection
ConfigFieldList<ConfigCollection> ConfigCollection::Fields() {
  using C = ConfigCollection;
  return ConfigFieldsOf<C>()
      .Field("collectionId", &C::collectionId)
      .Field("collectionName", &C::collectionName)
      .Field("quality", &C::quality)
      .Field("shopPrice", &C::shopPrice)
      .Field("kind", &C::kind)
      .Field("order", &C::order)
      .Field("translateCount", &C::translateCount)
      .Field("des", &C::des)
      .Field("effect", &C::effect)
      .Field("icon", &C::icon);
}

void ConfigCollection::Parse(const CSV& csv, int32_t line) {
  // The base call fills effect and collectionId from the table, and everything below reads them.
  ConfigRowAuto<ConfigCollection>::Parse(csv, line);
  mDicEffects.clear();
  if (effect.empty()) {
    Log::Error("Antique " + std::to_string(collectionId) + ": empty effect, no star has a bonus");
    return;
  }
  int32_t star = 0;
  for (std::string_view group : SplitKeepEmpty(effect, ';')) {
    // Counted before the group is parsed, so stars follow position from 1 and an unusable group
    // still takes its number. "1,10|2,5;3,7" gives star 1 two entries and star 2 one.
    ++star;
    IntRows entries;
    if (const IntRows parsed = UtilString::SplitStrToIntArr2(group, "|", ",")) {
      std::vector<IntArray> kept;
      // Absent and empty entries are dropped. If none remains, entries stays nullopt, so the map
      // does not hold an engaged but empty list.
      for (const IntArray& entry : *parsed)
        if (entry && !entry->empty()) kept.push_back(entry);
      if (!kept.empty()) entries = std::move(kept);
    }
    mDicEffects.try_emplace(star, std::move(entries));
  }
}

// nullopt covers two cases: a star beyond the groups in the cell, and a star whose group had no
// usable entry.
IntRows ConfigCollection::GetEffect(int32_t starLevel) const {
  const auto found = mDicEffects.find(starLevel);
  return found == mDicEffects.end() ? std::nullopt : found->second;
}

ConfigCollectionList::RowPtr ConfigCollectionList::GetCollection(int32_t collectionId) const {
  return FindIn(mFirstById, collectionId);
}

// Null means no row has this kind; a list that exists holds at least one row, since RebuildMaps
// creates it while adding one. The pointer must not be kept across a rebuild.
const std::vector<ConfigCollectionList::RowPtr>* ConfigCollectionList::GetCollections(int32_t kind) const {
  const auto found = mDicCollection.find(kind);
  return found == mDicCollection.end() ? nullptr : &found->second;
}

void ConfigCollectionList::RebuildMaps() {
  mFirstById.clear();
  mDicCollection.clear();
  for (const auto& row : mValues) {
    // try_emplace keeps the first row for a repeated collectionId, yet the line below still lists
    // the later ones under their kind.
    mFirstById.try_emplace(row->collectionId, row);
    mDicCollection[row->kind].push_back(row);
  }
}

// ---------------------------------------------------------------- collection_star
ConfigFieldList<ConfigCollectionQuality> ConfigCollectionQuality::Fields() {
  using C = ConfigCollectionQuality;
  return ConfigFieldsOf<C>()
      .Field("quality", &C::quality)
      .Field("starMax", &C::starMax)
      .Field("consumption", &C::consumption)
      .Field("repeatCount", &C::repeatCount)
      .Field("composeCount", &C::composeCount);
}

// Splits consumption into one number list per star, counted from 1: "5|10|20" stores 5 for star 1,
// 10 for star 2 and 20 for star 3. An entry that yields no numbers leaves a gap and does not shift
// the later stars. The map is cleared first because try_emplace would keep old values if the row
// were parsed again.
void ConfigCollectionQuality::Parse(const CSV& csv, int32_t line) {
  ConfigRowAuto<ConfigCollectionQuality>::Parse(csv, line);
  mDicConsumption.clear();
  if (consumption.empty()) {
    Log::Error("Antique quality " + std::to_string(quality) + ": empty consumption, no star can be raised");
    return;
  }
  int32_t star = 0;
  for (std::string_view entry : SplitKeepEmpty(consumption, '|')) {
    ++star;
    if (const IntArray numbers = UtilString::SplitToInt(entry, ","))
      mDicConsumption.try_emplace(star, *numbers);
  }
}

// level is the star position in the consumption cell, so with three entries 4 gives nullopt, as 0
// does.
IntArray ConfigCollectionQuality::GetConsumption(int32_t level) const {
  const auto found = mDicConsumption.find(level);
  if (found == mDicConsumption.end()) return std::nullopt;
  return found->second;
}

ConfigCollectionQualityList::RowPtr ConfigCollectionQualityList::GetCollectionQuality(int32_t quality) const {
  for (const auto& row : mValues)
    if (row->quality == quality) return row;
  return nullptr;
}

// ---------------------------------------------------------------- collection_shop
ConfigFieldList<ConfigCollectionGoods> ConfigCollectionGoods::Fields() {
  using C = ConfigCollectionGoods;
  return ConfigFieldsOf<C>()
      .Field("goodsId", &C::goodsId)
      .Field("collectionId", &C::collectionId)
      .Field("level", &C::level)
      .Field("goodsType", &C::goodsType)
      .Field("buyCount", &C::buyCount);
}

ConfigCollectionGoodsList::RowPtr ConfigCollectionGoodsList::GetGoods(int32_t goodsId) const {
  return FindIn(mFirstById, goodsId);
}

// Looks up the goods for exactly the museum's current level; rows of lower levels are not merged
// in. With a level 3 museum and goodsType 1 it reads mDicGoods[3][1] alone. The result can change
// as soon as the museum's level does, so it should be asked for again then.
const std::vector<ConfigCollectionGoodsList::RowPtr>* ConfigCollectionGoodsList::GetShopGoods(
    int32_t goodsType, engine::Runtime& runtime) const {
  const std::shared_ptr<const ConfigPortBuilding> museum =
      runtime.Service<ConfigNeighbours>().PortBuilding(EPortBuilding::Museum);
  // Without a museum the lookup uses level 0, which finds goods if the table has rows for that
  // level and otherwise ends in the log line below.
  const int32_t level = museum ? museum->level : 0;
  if (const auto byLevel = mDicGoods.find(level); byLevel != mDicGoods.end())
    if (const auto byType = byLevel->second.find(goodsType); byType != byLevel->second.end())
      return &byType->second;
  Log::Error(Utility::Text::Format("缺少博物馆等级为{0}类型为{1}的配置", level, goodsType));
  return nullptr;
}

void ConfigCollectionGoodsList::RebuildMaps() {
  mFirstById.clear();
  mDicGoods.clear();
  for (const auto& row : mValues) {
    mFirstById.try_emplace(row->goodsId, row);
    // Both nested levels are created on demand, and goods of one level and type keep their file
    // order.
    mDicGoods[row->level][row->goodsType].push_back(row);
  }
}

}  // namespace tv
