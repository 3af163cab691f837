#pragma once
// A quality tab of the crew list: chosen it shows its selection panel and colours its text "6D2D0D",
// otherwise it hides the panel and uses "3B1A0C".
//
// Template fields: objSelect, txtName (paths), index.
#include <cstdint>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UIRoleMainQualityBtn : public engine::Behaviour {
 public:
  TV_CLASS(UIRoleMainQualityBtn, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* kSelectColor = "6D2D0D";
  static constexpr const char* kUnSelectColor = "3B1A0C";

  void Show();
  void Hide();

  engine::Ref<engine::Object> objSelect;
  engine::Ref<engine::Text> txtName;
  int32_t index = 0;
};

}  // namespace tv
