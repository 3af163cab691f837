/*
 * Fills one bond-skill cell from a skill record, starting from an empty cell and switching on only
 * what the skill calls for.
 */
#include "ship/UIFormationBindingSkill.h"

#include "crew/CrewUi.h"
#include "data/ConfigRole.h"
#include "data/RoleBindingSkill.h"
#include "framework/Log.h"

namespace tv {

engine::FieldList UIFormationBindingSkill::Fields() {
  using C = UIFormationBindingSkill;
  return engine::FieldsOf<C>()
      .Field("imgIcon", &C::imgIcon)
      .Field("imgFrame", &C::imgFrame)
      .Field("txtCount", &C::txtCount)
      .Field("objNoActive", &C::objNoActive);
}

void UIFormationBindingSkill::RefreshShow(const std::shared_ptr<const RoleBindingSkill>& skill) {
  // Hiding everything first lets both early returns leave an empty cell, even when the cell showed
  // another skill before.
  CrewUi::SetActive(txtCount, false);
  CrewUi::SetActive(imgIcon, false);
  CrewUi::SetActive(objNoActive, false);
  if (!skill) return;
  if (!skill->configSkill) {
    Log::Error("UIFormationBindingSkill: a bond skill without its skill row");
    return;
  }
  CrewUi::SetActive(imgIcon, true);
  CrewUi::SetSprite(imgIcon, skill->configSkill->iconName);
  const bool active = skill->IsActivate();
  // The mark and the count go together: both show for an inactive skill, neither for an active
  // one.
  CrewUi::SetActive(objNoActive, !active);
  CrewUi::SetActive(txtCount, !active);
}

}  // namespace tv
