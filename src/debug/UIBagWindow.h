#pragma once
// The testers' bag list: one row per item in the bag, in the bag's order. Opened from the debug options.
//
// Template fields (besides UIWindow's): uibagItem (the row template, kept inactive), content (the rows'
// parent), btnBack.
#include <vector>

#include "debug/UIBagItem.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIBagWindow : public UIWindow {
 public:
  TV_CLASS(UIBagWindow, UIWindow);
  static engine::FieldList Fields();

  void Awake() override;
  // The base's show, then RefreshShow.
  void Show() override;
  // One row per DataCenterProp::GetInBagProp entry, rows reused, the surplus hidden.
  void RefreshShow();
  void OnClickBack() { Hide(); }

  engine::Ref<UIBagItem> uibagItem;
  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::Button> btnBack;
  std::vector<engine::Ref<UIBagItem>> items;
};

}  // namespace tv
