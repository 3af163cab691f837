#pragma once
// The shop's diamond page: one pack per row of the diamond-pack table, in file order.
//
// Template fields (besides UIShopPanel's): uIShopItem_Double (the item template, path).
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "progression/UIShopItem_Double.h"
#include "progression/UIShopPanel.h"

namespace tv {

class UIShopDoublePanel : public UIShopPanel {
 public:
  TV_CLASS(UIShopDoublePanel, UIShopPanel);
  static engine::FieldList Fields();

  void Init(UIShopWindow* window) override;
  void Refresh() override;
  void OnUpdate(float) override {}

  engine::Ref<UIShopItem_Double> uIShopItem_Double;
  std::vector<engine::Ref<UIShopItem_Double>> items;
};

}  // namespace tv
