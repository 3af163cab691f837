#pragma once
// The shop's crew-box page: the silver box (the first silver row of the crew-box table) and the gold box
// (the first gold row).
//
// Template fields (besides UIShopPanel's): normalBox, premiumBox (paths).
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "progression/UIShopItem_CrewBox.h"
#include "progression/UIShopPanel.h"

namespace tv {

class UIShopCewBoxPanel : public UIShopPanel {
 public:
  TV_CLASS(UIShopCewBoxPanel, UIShopPanel);
  static engine::FieldList Fields();

  // A box without its row is logged and left hidden.
  void Init(UIShopWindow* window) override;
  void Refresh() override;
  // Only the silver box counts down.
  void OnUpdate(float deltaTime) override;

  engine::Ref<UIShopItem_CrewBox> normalBox;
  engine::Ref<UIShopItem_CrewBox> premiumBox;
};

}  // namespace tv
