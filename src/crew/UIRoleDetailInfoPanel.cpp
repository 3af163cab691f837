#include "crew/UIRoleDetailInfoPanel.h"

#include <string>

#include "crew/BaseRole.h"
#include "crew/CrewUi.h"
#include "crew/UIRoleDetailWindow.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Delegate.h"

namespace tv {

engine::FieldList UIRoleDetailInfoPanel::TemplateFields() {
  using P = UIRoleDetailInfoPanel;
  return engine::FieldsOf<P>()
      .Extend(UIRoleLevelUpPart::TemplateFields())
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
  for (size_t i = 0; i < rows.size(); ++i) {
    if (skillItems.size() <= i) skillItems.emplace_back();
    if (!skillItems[i] && skillPrefab) {
      engine::Object* under = skillParent ? &skillParent->GetObject() : &GetObject();
      engine::Object* copy = engine::Instantiate(skillPrefab->GetObject(), under);
      skillItems[i] =
          engine::Ref<UISkillLevelUpItem>(copy ? copy->GetComponent<UISkillLevelUpItem>() : nullptr);
    }
    UISkillLevelUpItem* item = skillItems[i].Get();
    if (!item) continue;
    item->GetObject().SetActive(true);
    item->RefreshShow(role, rows[i], i + 1 == rows.size(), window.Get());
  }
  for (size_t i = rows.size(); i < skillItems.size(); ++i)
    if (UISkillLevelUpItem* item = skillItems[i].Get()) item->GetObject().SetActive(false);
  CrewUi::SetText(txtSkillPoint, std::to_string(role.roleSkillPoint));
  CrewUi::SetActive(objPointBlock, owned);
  RefreshLevel(role, owned);
}

void UIRoleDetailInfoPanel::OnClickReset() {
  UIRoleDetailWindow* owner = window.Get();
  if (owner && owner->IsOwned())
    if (BaseRole* role = owner->GetRole()) role->ReAssignSkillPoint();
}

}  // namespace tv
