#pragma once
// The HUD's skill-name pop-up: the name with the owner's quality background and square head icon, the
// icon shown only for crew (10000–19999) and monsters (50000–99999) with a table row. Template fields:
// textInfoItem, objRoleIcon, imgRoleBottom, imgRoleIcon (paths).
#include <cstdint>
#include <string>

#include "battle/UITextInfoItem.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/ClassName.h"

namespace tv {

class UISkillInfoItem : public engine::Behaviour {
 public:
  TV_CLASS(UISkillInfoItem, engine::Behaviour);
  static engine::FieldList Fields();

  void Show(const std::string& skillName, int32_t roleId, const std::string& clipName);

  engine::Ref<UITextInfoItem> textInfoItem;
  engine::Ref<engine::Object> objRoleIcon;
  engine::Ref<engine::Image> imgRoleBottom;
  engine::Ref<engine::Image> imgRoleIcon;
};

}  // namespace tv
