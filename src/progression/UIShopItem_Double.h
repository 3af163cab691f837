#pragma once
// One diamond pack of the shop: the diamonds, the pack's picture, its price and its bonus, the
// first-purchase bonus until the pack has been bought once, then the later bonus (or none).
//
// Template fields: txtCount, imgIcon, panelExtra, imgExtraIcon, firstDouble, afterDouble, txtExtraCount,
// txtPrice, imgExtraBg (paths). A Button on the item's object buys the pack.
#include <cstdint>
#include <memory>

#include "data/ConfigShop.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UIShopWindow;

class UIShopItem_Double : public engine::Behaviour {
 public:
  TV_CLASS(UIShopItem_Double, engine::Behaviour);
  static engine::FieldList Fields();

  // Width of the bonus background for a shown bonus under 1000, under 10000 and above.
  static constexpr float kExtraWidthSmall = 176.0f;
  static constexpr float kExtraWidthMedium = 206.0f;
  static constexpr float kExtraWidthLarge = 226.0f;
  static float ExtraWidth(int32_t count);

  void Init(std::shared_ptr<const ConfigShopDouble> row, UIShopWindow* window);
  void Refresh();
  // Buys the pack without a callback: the shop refreshes on the verified purchase.
  void OnClickItem();

  engine::Ref<engine::Text> txtCount;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Object> panelExtra;
  engine::Ref<engine::Image> imgExtraIcon;
  engine::Ref<engine::Object> firstDouble;
  engine::Ref<engine::Object> afterDouble;
  engine::Ref<engine::Text> txtExtraCount;
  engine::Ref<engine::Text> txtPrice;
  engine::Ref<engine::Image> imgExtraBg;

  std::shared_ptr<const ConfigShopDouble> configShopDouble;
  engine::Ref<UIShopWindow> uiShopWindow;

 protected:
  void Awake() override;

 private:
  void ShowExtra(int32_t count);
  void SetExtraWidth(int32_t count);
};

}  // namespace tv
