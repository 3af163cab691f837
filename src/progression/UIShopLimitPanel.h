#pragma once
// The shop's limited-pack page: one item per row of the limited-pack table, in file order. The daily
// counters start over at 00:00 UTC, so the page refreshes in a day's first second.
//
// Template fields (besides UIShopPanel's): uIShopItem_Limit (the item template, path).
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "progression/UIShopItem_limit.h"
#include "progression/UIShopPanel.h"

namespace tv {

class UIShopLimitPanel : public UIShopPanel {
 public:
  TV_CLASS(UIShopLimitPanel, UIShopPanel);
  static engine::FieldList Fields();

  void Init(UIShopWindow* window) override;
  void Refresh() override;
  void OnUpdate(float deltaTime) override;

  engine::Ref<UIShopItem_limit> uIShopItem_Limit;
  std::vector<engine::Ref<UIShopItem_limit>> items;
};

}  // namespace tv
