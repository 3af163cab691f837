#pragma once
// The item table and the purchase tables: products, gifts, limited packs, diamond packs, crew boxes and
// the month-card benefits, plus the server's result codes. Rows are read-only after the load except the
// store's localised price of a product, which the billing client writes through
// ConfigInfullList::SetLocalPrice. Main loop only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/ConfigRow.h"
#include "data/TConfigMappedList.h"
#include "engine/core/Runtime.h"
#include "framework/IntArray.h"
#include "framework/OrderedMap.h"

namespace tv {

// ---------------------------------------------------------------- prop
class ConfigProp : public ConfigRowAuto<ConfigProp> {
 public:
  static ConfigFieldList<ConfigProp> Fields();

  // "universal_img_role0" + quality; "universal_img_role05" for quality 0.
  std::string GetQualityBottom() const;

  int32_t propId = 0;
  std::string propName;
  std::string propDes;
  int32_t quality = 0;
  int32_t type = 0;
  std::string parameters;
  IntArray getJumpId;
  std::string icon;
  int32_t inBag = 0;
  IntRows useReward;
  IntRows attachReward;
  int32_t useState = 0;
  std::string useJumpId;
  int32_t maxLimit = 0;
  int32_t effectTime = 0;
};

class ConfigPropList : public TConfigMappedList<ConfigProp, ConfigPropList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/prop.txt", false};

  RowPtr GetProp(int32_t propId) const;
  // A new list of the rows of that type, in file order.
  std::vector<RowPtr> GetPropsByType(int32_t type) const;

  // Shuffles the caller's own list in place: for i from the last position down to 0, j is drawn from
  // [0, i] with the shared generator and the elements at i and j swap. Never give it a table's list.
  template <class E>
  static void KnuthDurstenfeldShuffle(std::vector<E>& list,
                                      engine::Runtime& runtime = engine::Runtime::Current()) {
    for (int64_t i = static_cast<int64_t>(list.size()) - 1; i >= 0; --i) {
      const int32_t j = runtime.GetRandom().Range(0, static_cast<int32_t>(i + 1));
      using std::swap;
      swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
  }

 protected:
  void RebuildMaps() override;

 private:
  std::unordered_map<int32_t, RowPtr> mDic;
};

// ---------------------------------------------------------------- infull (purchase products)
class ConfigInfull : public ConfigRowAuto<ConfigInfull> {
 public:
  static ConfigFieldList<ConfigInfull> Fields();

  // localPrice when set by the store; else "$" + USDPrice / 100 in shortest decimal form, computed in
  // integers (99 -> "$0.99", 450 -> "$4.5", 500 -> "$5").
  std::string GetShowPrice() const;
  bool IsSubscription() const { return false; }

  int32_t payId = 0;
  std::string desc;
  int32_t awardType = 0;
  std::string awardContent;
  std::string iosItemId;
  std::string googlePlayItemId;
  int32_t USDPrice = 0;
  std::string localPrice;
  std::string localCurrency;
};

// No map: every lookup is the first match in file order.
class ConfigInfullList : public TConfigList<ConfigInfull> {
 public:
  using RowPtr = std::shared_ptr<const ConfigInfull>;
  static constexpr DataPathAttribute kDataPath{"Config/infull.txt", false};

  RowPtr GetInfullConfigById(int32_t payId) const;
  bool IsExist(int32_t payId) const { return GetInfullConfigById(payId) != nullptr; }
  RowPtr GetInfullConfigByGoogleId(std::string_view productId) const;
  RowPtr GetInfullConfigByIosId(std::string_view productId) const;
  // A new list of the rows with that award type, in file order.
  std::vector<RowPtr> GetInfullConfigsByType(int32_t awardType) const;

  // The store's product details: sets the localised price text and currency code on every row whose
  // googlePlayItemId is the product id. The one write to a row after the load.
  void SetLocalPrice(std::string_view googlePlayItemId, std::string_view localPrice,
                     std::string_view localCurrency);
};

// ---------------------------------------------------------------- gift
class ConfigGift : public ConfigRowAuto<ConfigGift> {
 public:
  static ConfigFieldList<ConfigGift> Fields();

  int32_t payId = 0;
  std::string des;
  int32_t originPayId = 0;
  // Element 0: minutes a triggered gift stays on offer.
  IntArray parameters;
  IntRows reward;
};

class ConfigGiftList : public TConfigMappedList<ConfigGift, ConfigGiftList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/gift.txt", false};

  RowPtr GetGift(int32_t payId) const;
  const OrderedMap<int32_t, RowPtr>& dicGifts() const { return mDicGifts; }

 protected:
  void RebuildMaps() override;

 private:
  OrderedMap<int32_t, RowPtr> mDicGifts;
};

// ---------------------------------------------------------------- shop_limit
class ConfigShopLimit : public ConfigRowAuto<ConfigShopLimit> {
 public:
  static ConfigFieldList<ConfigShopLimit> Fields();

  int32_t payId = 0;
  IntRows reward;
  int32_t limit = 0;
  int32_t originPayId = 0;
  std::string icon;
  std::string giftName;
};

class ConfigShopLimitList : public TConfigMappedList<ConfigShopLimit, ConfigShopLimitList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/shop_limit.txt", false};

  RowPtr GetShopLimit(int32_t payId) const;
  const OrderedMap<int32_t, RowPtr>& dicShopLimits() const { return mDicShopLimits; }

 protected:
  void RebuildMaps() override;

 private:
  OrderedMap<int32_t, RowPtr> mDicShopLimits;
};

// ---------------------------------------------------------------- shop_double (diamond packs)
class ConfigShopDouble : public ConfigRowAuto<ConfigShopDouble> {
 public:
  static ConfigFieldList<ConfigShopDouble> Fields();

  int32_t payId = 0;
  int32_t goodsType = 0;
  IntArray reward;
  IntArray firstExtraReward;
  IntArray normalExtranReward;
  std::string icon;
};

class ConfigShopDoubleList : public TConfigMappedList<ConfigShopDouble, ConfigShopDoubleList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/shop_double.txt", false};

  RowPtr GetConfig(int32_t payId) const;
  const OrderedMap<int32_t, RowPtr>& dicShopDouble() const { return mDicShopDouble; }

 protected:
  void RebuildMaps() override;

 private:
  OrderedMap<int32_t, RowPtr> mDicShopDouble;
};

// ---------------------------------------------------------------- shop_crew (crew boxes)
class ConfigShopCrew : public ConfigRowAuto<ConfigShopCrew> {
 public:
  static ConfigFieldList<ConfigShopCrew> Fields();

  int32_t goodsId = 0;
  int32_t goodsType = 0;
  int32_t boxId = 0;
  int32_t diamond = 0;
  int32_t interval = 0;
};

class ConfigShopCrewList : public TConfigList<ConfigShopCrew> {
 public:
  using RowPtr = std::shared_ptr<const ConfigShopCrew>;
  static constexpr DataPathAttribute kDataPath{"Config/shop_crew.txt", false};

  // The first row with that goods type.
  RowPtr GetShopCrew(int32_t goodsType) const;
};

// ---------------------------------------------------------------- month_card_equity
struct MonthCardEquityIcon {
  int32_t mPropId = 0;
  float mScale = 0;
};

class ConfigMonthCardEquity : public ConfigRowAuto<ConfigMonthCardEquity> {
 public:
  static ConfigFieldList<ConfigMonthCardEquity> Fields();

  // keyList = keys split on "|" with empty parts kept (an empty cell is one empty key); iconList = the
  // ";" entries of iconPropId with at least two "," parts; a number that does not parse reads 0.
  void LinkInfo() override;
  // The world parameter names; the benefit text shows the value of the first.
  const std::vector<std::string>& GetKeys() const { return keyList; }
  const std::vector<MonthCardEquityIcon>& GetIcons() const { return iconList; }

  std::string content;
  std::string keys;
  std::string iconPropId;

 private:
  std::vector<std::string> keyList;
  std::vector<MonthCardEquityIcon> iconList;
};

class ConfigMonthCardEquityList : public TConfigList<ConfigMonthCardEquity> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/month_card_equity.txt", false};
};

}  // namespace tv
