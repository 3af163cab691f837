#pragma once
// One cell of the trading post screen: an offer (its item, count, price in its currency, purchases left,
// sold-out mark and discount badge) or a slot a later level of the building unlocks. Tapping an offer
// buys it after a confirmation.
//
// Template fields: imgBg, goodsInfoPanel, txtName, uiRewardIcon, txtCount, imgLimitBg, txtLimit, imgPrice
// (the currency's icon), txtPrice, imgSoldOutBg, imgDiscount, txtDiscountPer, txtUnlockNote, btnItem.
#include <memory>
#include <string>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "port/TradingGoods.h"
#include "ui/UIPropIcon.h"
#include "ui/UIRewardIcon.h"

namespace tv {

class ConfigTrading;
class UIPortTradingWindow;

class UIPortTradingGoods : public engine::Behaviour {
 public:
  TV_CLASS(UIPortTradingGoods, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr engine::Color enoughColor{75 / 255.0f, 68 / 255.0f, 84 / 255.0f, 1.0f};  // #4B4454
  static constexpr engine::Color shortColor{181 / 255.0f, 1 / 255.0f, 18 / 255.0f, 1.0f};   // #B50112

  // The offer, or with none the locked slot of the row's level.
  void Init(UIPortTradingWindow* window, std::shared_ptr<TradingGoods> goods,
            std::shared_ptr<const ConfigTrading> config);
  // Locked: nothing. Sold out, or too little of the currency: a dialog saying so. Otherwise the
  // confirmation "贸易"; confirmed, the price is paid, the purchase recorded, the goods granted and the
  // window refreshed.
  void OnClickItem();
  // "{0}%" with (1 − factor) × 100 in single precision, as the float formats it: 0.8 → "20%".
  static std::string DiscountText(float factor);

  // --- template
  engine::Ref<engine::Image> imgBg;
  engine::Ref<engine::Object> goodsInfoPanel;
  engine::Ref<engine::Text> txtName;
  engine::Ref<UIRewardIcon> uiRewardIcon;
  engine::Ref<engine::Text> txtCount;
  engine::Ref<engine::Image> imgLimitBg;
  engine::Ref<engine::Text> txtLimit;
  engine::Ref<UIPropIcon> imgPrice;
  engine::Ref<engine::Text> txtPrice;
  engine::Ref<engine::Image> imgSoldOutBg;
  engine::Ref<engine::Image> imgDiscount;
  engine::Ref<engine::Text> txtDiscountPer;
  engine::Ref<engine::Text> txtUnlockNote;
  engine::Ref<engine::Button> btnItem;
  // --- state
  engine::Ref<UIPortTradingWindow> m_window;
  std::shared_ptr<TradingGoods> m_tradingGoods;

 protected:
  void Awake() override;

 private:
  void SetBackground(const std::string& spriteName);
};

}  // namespace tv
