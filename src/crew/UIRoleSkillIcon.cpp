/*
 * Fills one skill's icon, level text and red dot from the member and the skill row.
 */
#include "crew/UIRoleSkillIcon.h"

#include <string>

#include "crew/BaseRole.h"
#include "data/ConfigRole.h"
#include "ui/CommonSprite.h"

namespace tv {

engine::FieldList UIRoleSkillIcon::Fields() {
  return engine::FieldsOf<UIRoleSkillIcon>()
      .Field("txtLevel", &UIRoleSkillIcon::txtLevel)
      .Field("imgIcon", &UIRoleSkillIcon::imgIcon)
      .Field("imgRedPoint", &UIRoleSkillIcon::imgRedPoint);
}

// Neither argument is kept and no event is subscribed, so the caller has to call this again after
// the member's skill changes.
void UIRoleSkillIcon::RefreshShow(const BaseRole& role, const ConfigSkill& skill) {
  if (engine::Text* label = txtLevel.Get())
    label->SetText("Lv." + std::to_string(role.GetSkillLevel(skill.skillId)));
  if (engine::Image* icon = imgIcon.Get()) SetCommonSprite(*icon, skill.iconName);
  if (engine::Object* dot = imgRedPoint.Get()) dot->SetActive(role.CanSkillUp(skill.skillId));
}

}  // namespace tv
