/*
 * Defines the columns and lookups of the item, payment, gift, shop and month card tables. Tables
 * with a RebuildMaps index their rows by propId or payId and answer from that map; the payment and
 * crew tables scan their rows and return the first match, or null. Two steps change rows after
 * parsing: SetLocalPrice puts a local price into payment rows, which GetShowPrice then prefers,
 * and LinkInfo splits a month card row's text into lists.
 */
#include "data/ConfigShop.h"

#include <cstdlib>

#include "data/ConfigSplit.h"
#include "framework/LenientNumber.h"

namespace tv {

// ---------------------------------------------------------------- prop
ConfigFieldList<ConfigProp> ConfigProp::Fields() {
  using C = ConfigProp;
  // Each string names the column to look up in the table's text, so renaming a C++ member must
  // leave its string alone.
  return ConfigFieldsOf<C>()
      .Field("propId", &C::propId)
      .Field("propName", &C::propName)
      .Field("propDes", &C::propDes)
      .Field("quality", &C::quality)
      .Field("type", &C::type)
      .Field("parameters", &C::parameters)
      .Field("getJumpId", &C::getJumpId)
      .Field("icon", &C::icon)
      .Field("inBag", &C::inBag)
      .Field("useReward", &C::useReward)
      .Field("attachReward", &C::attachReward)
      .Field("useState", &C::useState)
      .Field("useJumpId", &C::useJumpId)
      .Field("maxLimit", &C::maxLimit)
      .Field("effectTime", &C::effectTime);
}

// Quality 0 borrows the image of quality 5: 3 gives "universal_img_role03", while 0 and 5 both
// give "universal_img_role05".
std::string ConfigProp::GetQualityBottom() const {
  return "universal_img_role0" + std::to_string(quality == 0 ? 5 : quality);
}

ConfigPropList::RowPtr ConfigPropList::GetProp(int32_t propId) const {
  const auto found = mDic.find(propId);
  return found == mDic.end() ? nullptr : found->second;
}

// Scans the whole table on each call and keeps table order; the list is empty when no row has the
// type. It holds row pointers, so a change made through one is seen by other holders of that row.
std::vector<ConfigPropList::RowPtr> ConfigPropList::GetPropsByType(int32_t type) const {
  std::vector<RowPtr> rows;
  for (const auto& row : mValues)
    if (row->type == type) rows.push_back(row);
  return rows;
}

// Clearing first keeps rows of an earlier load from staying reachable through GetProp.
void ConfigPropList::RebuildMaps() {
  mDic.clear();
  for (const auto& row : mValues) InsertUnique(mDic, row->propId, row);
}

// ---------------------------------------------------------------- infull
ConfigFieldList<ConfigInfull> ConfigInfull::Fields() {
  using C = ConfigInfull;
  // localPrice and localCurrency are ordinary columns too, so a row can carry a local price before
  // SetLocalPrice is called.
  return ConfigFieldsOf<C>()
      .Field("payId", &C::payId)
      .Field("desc", &C::desc)
      .Field("awardType", &C::awardType)
      .Field("awardContent", &C::awardContent)
      .Field("iosItemId", &C::iosItemId)
      .Field("googlePlayItemId", &C::googlePlayItemId)
      .Field("USDPrice", &C::USDPrice)
      .Field("localPrice", &C::localPrice)
      .Field("localCurrency", &C::localCurrency);
}

// A local price is returned exactly as stored, with no currency sign added; the dollar text is
// built only when it is empty.
std::string ConfigInfull::GetShowPrice() const {
  if (!localPrice.empty()) return localPrice;
  // Integer cents, so no binary fraction ever shows (99 must give 0.99, never 0.98999).
  const int64_t cents = USDPrice;
  // In 64 bits even the lowest 32-bit value has a positive magnitude, so the divisions below work
  // on a number that is not negative.
  const int64_t magnitude = std::llabs(cents);
  // The minus sign goes after the dollar sign: -150 gives "$-1.5".
  std::string text = (cents < 0 ? "$-" : "$") + std::to_string(magnitude / 100);
  const int64_t fraction = magnitude % 100;
  // Whole dollars get no decimals and a trailing zero is dropped: 500 gives "$5", 450 gives
  // "$4.5", 405 gives "$4.05" and 499 gives "$4.99".
  if (fraction != 0) {
    text += '.';
    text += static_cast<char>('0' + fraction / 10);
    if (fraction % 10 != 0) text += static_cast<char>('0' + fraction % 10);
  }
  return text;
}

// A linear scan with no map behind it, so it needs no rebuild; if rows share a payId, the first in
// table order wins.
ConfigInfullList::RowPtr ConfigInfullList::GetInfullConfigById(int32_t payId) const {
  for (const auto& row : mValues)
    if (row->payId == payId) return row;
  return nullptr;
}

// The match is exact and case-sensitive. When several rows share a product id only the first is
// returned, although SetLocalPrice updates them all.
ConfigInfullList::RowPtr ConfigInfullList::GetInfullConfigByGoogleId(std::string_view productId) const {
  for (const auto& row : mValues)
    if (row->googlePlayItemId == productId) return row;
  return nullptr;
}

ConfigInfullList::RowPtr ConfigInfullList::GetInfullConfigByIosId(std::string_view productId) const {
  for (const auto& row : mValues)
    if (row->iosItemId == productId) return row;
  return nullptr;
}

std::vector<ConfigInfullList::RowPtr> ConfigInfullList::GetInfullConfigsByType(int32_t awardType) const {
  std::vector<RowPtr> rows;
  for (const auto& row : mValues)
    if (row->awardType == awardType) rows.push_back(row);
  return rows;
}

// Replaces whatever the row held, including a price read from the table. An unknown id changes
// nothing, and an empty localPrice makes GetShowPrice fall back to the dollar price.
void ConfigInfullList::SetLocalPrice(std::string_view googlePlayItemId, std::string_view localPrice,
                                     std::string_view localCurrency) {
  for (const auto& row : mValues) {
    // The loop goes on after a match so that every row sold under the same product id gets the
    // same price.
    if (row->googlePlayItemId != googlePlayItemId) continue;
    row->localPrice = std::string(localPrice);
    row->localCurrency = std::string(localCurrency);
  }
}

// ---------------------------------------------------------------- gift, shop_limit, shop_double, shop_crew
ConfigFieldList<ConfigGift> ConfigGift::Fields() {
  using C = ConfigGift;
  return ConfigFieldsOf<C>()
      .Field("payId", &C::payId)
      .Field("des", &C::des)
      .Field("originPayId", &C::originPayId)
      .Field("parameters", &C::parameters)
      .Field("reward", &C::reward);
}

ConfigGiftList::RowPtr ConfigGiftList::GetGift(int32_t payId) const {
  const auto found = mDicGifts.find(payId);
  return found == mDicGifts.end() ? nullptr : found->second;
}

// GetGift reads only this map, so a change to mValues shows up there after the next rebuild.
void ConfigGiftList::RebuildMaps() {
  mDicGifts.clear();
  for (const auto& row : mValues) InsertUnique(mDicGifts, row->payId, row);
}

ConfigFieldList<ConfigShopLimit> ConfigShopLimit::Fields() {
  using C = ConfigShopLimit;
  return ConfigFieldsOf<C>()
      .Field("payId", &C::payId)
      .Field("reward", &C::reward)
      .Field("limit", &C::limit)
      .Field("originPayId", &C::originPayId)
      .Field("icon", &C::icon)
      .Field("giftName", &C::giftName);
}

ConfigShopLimitList::RowPtr ConfigShopLimitList::GetShopLimit(int32_t payId) const {
  const auto found = mDicShopLimits.find(payId);
  return found == mDicShopLimits.end() ? nullptr : found->second;
}

void ConfigShopLimitList::RebuildMaps() {
  mDicShopLimits.clear();
  for (const auto& row : mValues) InsertUnique(mDicShopLimits, row->payId, row);
}

ConfigFieldList<ConfigShopDouble> ConfigShopDouble::Fields() {
  using C = ConfigShopDouble;
  // The spelling "normalExtranReward" is the column name being looked up, so it must change only
  // together with the table.
  return ConfigFieldsOf<C>()
      .Field("payId", &C::payId)
      .Field("goodsType", &C::goodsType)
      .Field("reward", &C::reward)
      .Field("firstExtraReward", &C::firstExtraReward)
      .Field("normalExtranReward", &C::normalExtranReward)
      .Field("icon", &C::icon);
}

ConfigShopDoubleList::RowPtr ConfigShopDoubleList::GetConfig(int32_t payId) const {
  const auto found = mDicShopDouble.find(payId);
  return found == mDicShopDouble.end() ? nullptr : found->second;
}

void ConfigShopDoubleList::RebuildMaps() {
  mDicShopDouble.clear();
  for (const auto& row : mValues) InsertUnique(mDicShopDouble, row->payId, row);
}

ConfigFieldList<ConfigShopCrew> ConfigShopCrew::Fields() {
  using C = ConfigShopCrew;
  return ConfigFieldsOf<C>()
      .Field("goodsId", &C::goodsId)
      .Field("goodsType", &C::goodsType)
      .Field("boxId", &C::boxId)
      .Field("diamond", &C::diamond)
      .Field("interval", &C::interval);
}

// Searches by goodsType, not goodsId, so of several rows with one type only the first can be
// reached here.
ConfigShopCrewList::RowPtr ConfigShopCrewList::GetShopCrew(int32_t goodsType) const {
  for (const auto& row : mValues)
    if (row->goodsType == goodsType) return row;
  return nullptr;
}

// ---------------------------------------------------------------- month_card_equity
ConfigFieldList<ConfigMonthCardEquity> ConfigMonthCardEquity::Fields() {
  using C = ConfigMonthCardEquity;
  return ConfigFieldsOf<C>()
      .Field("id", &C::id)
      .Field("content", &C::content)
      .Field("keys", &C::keys)
      .Field("iconPropId", &C::iconPropId);
}

// Both lists are emptied before filling, so a repeated call does not double their entries.
void ConfigMonthCardEquity::LinkInfo() {
  keyList.clear();
  for (std::string_view key : SplitKeepEmpty(keys, '|')) keyList.emplace_back(key);
  iconList.clear();
  for (std::string_view entry : SplitKeepEmpty(iconPropId, ';')) {
    const std::vector<std::string_view> parts = SplitKeepEmpty(entry, ',');
    // Skips an entry without a comma, such as a blank one: "1001,0.5;1002" yields a single icon,
    // 1001 with 0.5. Positions in iconList can therefore differ from positions in the text.
    if (parts.size() < 2) continue;
    // A part that cannot be parsed becomes 0 and the entry is still added; parts after the second
    // are ignored.
    iconList.push_back(
        {LenientNumber::ParseInt32(parts[0]).value_or(0), LenientNumber::ParseFloat(parts[1]).value_or(0)});
  }
}

}  // namespace tv
