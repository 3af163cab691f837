#pragma once
// A crew member's skill: its icon, "Lv." + the member's level of it, and a red dot while the member can
// raise it.
//
// Template fields: txtLevel, imgIcon, imgRedPoint (paths).
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class BaseRole;
class ConfigSkill;

class UIRoleSkillIcon : public engine::Behaviour {
 public:
  TV_CLASS(UIRoleSkillIcon, engine::Behaviour);
  static engine::FieldList Fields();

  // Level text from BaseRole::GetSkillLevel, the icon named by the skill's iconName, the red dot shown
  // exactly when BaseRole::CanSkillUp for the skill. A missing part is skipped.
  void RefreshShow(const BaseRole& role, const ConfigSkill& skill);

  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Object> imgRedPoint;
};

}  // namespace tv
