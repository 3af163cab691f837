#pragma once
// One limited pack of the shop: its picture, its price with the struck-through price beside it, and
// what is left of today's purchases. The day's counter is fetched from the shop module at every refresh:
// each login replaces the shop's state, and a counter kept from before would count nothing.
//
// Template fields: txtPrice, soldOut, imgIcon, txtOriginPrice, txtLimitCount, btnPay, btnDetail (paths).
#include <cstdint>
#include <memory>

#include "data/ConfigShop.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UIShopWindow;

class UIShopItem_limit : public engine::Behaviour {
 public:
  TV_CLASS(UIShopItem_limit, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* kSoldOut = "今日已售罄，请明日再次购买。";
  static constexpr const char* kSoldOutTitle = "提示";
  static constexpr const char* kLimitFormat = "限购：{0}";

  // Today's purchases left of the pack (its counter's day check first); 0 without a counter.
  static int32_t LeftBuyCount(int32_t payId);
  // The sold-out toast.
  static void ToastSoldOut();

  void Init(std::shared_ptr<const ConfigShopLimit> row, UIShopWindow* window);
  void Refresh();
  void OnClickPay();
  void OnClickDetail();

  engine::Ref<engine::Text> txtPrice;
  engine::Ref<engine::Object> soldOut;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> txtOriginPrice;
  engine::Ref<engine::Text> txtLimitCount;
  engine::Ref<engine::Button> btnPay;
  engine::Ref<engine::Button> btnDetail;

  std::shared_ptr<const ConfigShopLimit> configShopLimit;

 protected:
  void Awake() override;
};

}  // namespace tv
