/*
 * Fills the skill list and skill points of the crew detail screen and passes the rest to the
 * inherited level part. RefreshShow draws the member it is given, while the reset button asks the
 * owning window for its current member.
 */
#include "crew/UIRoleDetailInfoPanel.h"

#include <string>

#include "crew/BaseRole.h"
#include "crew/CrewUi.h"
#include "crew/UIRoleDetailWindow.h"
#include "engine/core/Delegate.h"

namespace tv {

engine::FieldList UIRoleDetailInfoPanel::Fields() {
  using P = UIRoleDetailInfoPanel;
  return engine::FieldsOf<P>()
      .Extend(UIRoleLevelUpPart::Fields())
      .Field("skillParent", &P::skillParent)
      .Field("skillPrefab", &P::skillPrefab)
      .Field("txtSkillPoint", &P::txtSkillPoint)
      .Field("objPointBlock", &P::objPointBlock)
      .Field("btnReset", &P::btnReset);
}

void UIRoleDetailInfoPanel::Awake() {
  UIRoleLevelUpPart::Awake();
  if (btnReset) btnReset->onClick.Add(engine::Bind<&UIRoleDetailInfoPanel::OnClickReset>(this));
}

void UIRoleDetailInfoPanel::RefreshShow(const BaseRole& role, bool owned) {
  const auto& rows = role.listSkillConfig;
  engine::Object& parent = skillParent ? skillParent->GetObject() : GetObject();
  // The row number doubles as the pool index, so entry i shows skill i. With three rows, i = 2
  // gives 2 + 1 == 3 and marks the last entry.
  for (size_t i = 0; i < rows.size(); ++i)
    if (UISkillLevelUpItem* item = CrewUi::Pooled(skillItems, i, skillPrefab, parent))
      item->RefreshShow(role, rows[i], i + 1 == rows.size(), window.Get());
  // A member with fewer skills than the one shown before would otherwise keep the surplus entries.
  CrewUi::HideFrom(skillItems, rows.size());
  CrewUi::SetText(txtSkillPoint, std::to_string(role.roleSkillPoint));
  CrewUi::SetActive(objPointBlock, owned);
  RefreshLevel(role, owned);
}

void UIRoleDetailInfoPanel::OnClickReset() {
  UIRoleDetailWindow* owner = window.Get();
  // Ownership is checked at the press, so a previewed member is never reset.
  if (owner && owner->IsOwned())
    if (BaseRole* role = owner->GetRole()) role->ReAssignSkillPoint();
}

}  // namespace tv
