#pragma once
// One bond-skill cell of the formation screen: the skill's icon, marked while the skill is inactive; an
// empty cell for no skill. What txtCount says is left to the template.
//
// Template fields: imgIcon, imgFrame, txtCount, objNoActive (paths).
#include <memory>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class RoleBindingSkill;

class UIFormationBindingSkill : public engine::Behaviour {
 public:
  TV_CLASS(UIFormationBindingSkill, engine::Behaviour);
  static engine::FieldList Fields();

  // Count, icon and mark hidden; for a skill its icon (Common_Normal) shown, and the mark and count too
  // while it is inactive. A skill without its skill row: logged, the cell stays empty.
  void RefreshShow(const std::shared_ptr<const RoleBindingSkill>& skill);

  engine::Ref<engine::Image> imgIcon;
  engine::Ref<engine::Image> imgFrame;
  engine::Ref<engine::Text> txtCount;
  engine::Ref<engine::Object> objNoActive;
};

}  // namespace tv
