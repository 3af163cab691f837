#pragma once
// One offer of the antique shop: the antique's name and icon, its price in antique coins and the
// purchases left. A tap buys it when purchases are left and the antique currency covers the price, and
// otherwise says which is missing. An offer whose goods row or antique row is missing is hidden (one
// log line).
//
// Template fields: imgBg, txtName, imgIcon, txtCurrency, txtLeftCount (paths). The tap comes from the
// Button on the offer's own object.
#include <cstddef>
#include <memory>

#include "data/ConfigPort.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class DataCollectionGoods;

class UICollectionGoods : public engine::Behaviour {
 public:
  TV_CLASS(UICollectionGoods, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* kNoPurchasesLeft = "缺少购买次数,可手动刷";
  static constexpr const char* kCurrencyShort = "当前货币不足";

  // The offer at that place of the shop's list.
  void InitItem(const DataCollectionGoods& offer, size_t index);
  void OnClickItem();

  engine::Ref<engine::Image> imgBg;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> txtCurrency;
  engine::Ref<engine::Text> txtLeftCount;

  std::shared_ptr<const ConfigCollectionGoods> configGoods;
  // The offer is read from the shop's list at this place when tapped (the list is replaced on a refresh,
  // which redraws the shop).
  int32_t goodsId = 0;
  size_t offerIndex = 0;

 protected:
  void Awake() override;

 private:
  DataCollectionGoods* Offer() const;
};

}  // namespace tv
