#pragma once
// A tab button of the crew detail screen: selected it shows its background, text "DAA854" and the icon
// SelectIconName from the window's own atlas; otherwise no background, "85624f" and UnSelectIconName.
//
// Template fields: objBg, txtName, imgIcon (paths), SelectIconName, UnSelectIconName, index.
#include <cstdint>
#include <string>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UIWindow;

class UIRoleSelectButton : public engine::Behaviour {
 public:
  TV_CLASS(UIRoleSelectButton, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* kSelectColor = "DAA854";
  static constexpr const char* kUnSelectColor = "85624f";

  // The look; the icons come from the window's atlas (nothing without a window).
  void SetSelected(bool selected, const UIWindow* window);

  engine::Ref<engine::Object> objBg;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Image> imgIcon;
  std::string SelectIconName;
  std::string UnSelectIconName;
  int32_t index = 0;
  bool selected = false;
};

}  // namespace tv
