#pragma once
// The bond skill the crew gift shows: its name, icon, description at its top level and the two crew
// members it asks to sail together.
//
// Template fields: txtName, imgIcon, txtDes, txtCondition.
#include <cstdint>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UILimitGiftSkillItem : public engine::Behaviour {
 public:
  TV_CLASS(UILimitGiftSkillItem, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* kNamePrefix = "连携技：";

  // False (logged, nothing shown) for a skill not in the table.
  bool InitItem(int32_t skillId);

  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Text> txtDes;
  engine::Ref<engine::Text> txtCondition;
};

}  // namespace tv
