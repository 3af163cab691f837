/*
 * Fills one skill row of a crew member's detail window and answers its two buttons. RefreshShow
 * has to run first: it stores the skill and a reference to the owning window, and both click
 * handlers start from those two. The role is not kept; a click on the raise button asks the window
 * for it again. Either handler does nothing when the window or the skill is gone.
 */
#include "crew/UISkillLevelUpItem.h"

#include <string>
#include <utility>

#include "crew/BaseRole.h"
#include "crew/CrewUi.h"
#include "crew/RoleCollectManager.h"
#include "crew/UIRoleDetailWindow.h"
#include "engine/core/Delegate.h"
#include "framework/FrameworkEntry.h"
#include "ui/UI.h"
#include "ui/UILitAlertWindow.h"

namespace tv {

engine::FieldList UISkillLevelUpItem::Fields() {
  using S = UISkillLevelUpItem;
  return engine::FieldsOf<S>()
      .Field("imgIcon", &S::imgIcon)
      .Field("txtName", &S::txtName)
      .Field("txtDesc", &S::txtDesc)
      .Field("txtLevel", &S::txtLevel)
      .Field("btnUp", &S::btnUp)
      .Field("imgUp", &S::imgUp)
      .Field("txtUp", &S::txtUp)
      .Field("objBond", &S::objBond)
      .Field("imgBg", &S::imgBg)
      .Field("objLine", &S::objLine)
      .Field("btnIcon", &S::btnIcon);
}

void UISkillLevelUpItem::Awake() {
  if (btnUp) btnUp->onClick.Add(engine::Bind<&UISkillLevelUpItem::OnClickUp>(this));
  if (btnIcon) btnIcon->onClick.Add(engine::Bind<&UISkillLevelUpItem::OnClickIcon>(this));
}

// Only the presence of an InFormation condition counts, whatever its value is.
bool UISkillLevelUpItem::IsBindingSkill(const ConfigSkill& skill) {
  return skill.GetCondition(ESkillCondition::InFormation).has_value();
}

void UISkillLevelUpItem::RefreshShow(const BaseRole& role, std::shared_ptr<const ConfigSkill> skill,
                                     bool last, UIRoleDetailWindow* owner) {
  configSkill = std::move(skill);
  window = engine::Ref<UIRoleDetailWindow>(owner);
  CrewUi::SetActive(objLine, !last);
  // A null skill leaves the earlier texts and icons on screen, but it has already replaced
  // configSkill, so both click handlers do nothing until the next refresh with a skill.
  if (!configSkill) return;
  const int32_t level = role.GetSkillLevel(configSkill->skillId);
  CrewUi::SetSprite(imgIcon, configSkill->iconName);
  CrewUi::SetText(txtName, configSkill->skillName);
  if (engine::Text* desc = txtDesc.Get()) {
    // The normal spacing has to be set again before measuring, since an earlier refresh may have
    // tightened it. A text exactly 90 high keeps 1.11; only one above 90 gets 0.85.
    desc->SetLineSpacing(kLineSpacing);
    desc->SetText(configSkill->GetSkillDes(level));
    if (desc->PreferredHeight() > kTallHeight) desc->SetLineSpacing(kTallLineSpacing);
  }
  CrewUi::SetText(txtLevel, "Lv." + std::to_string(level));
  CrewUi::SetButtonLook(imgUp, txtUp, role.CanSkillUp(configSkill->skillId));
  const bool bond = IsBindingSkill(*configSkill);
  CrewUi::SetActive(objBond, bond);
  CrewUi::SetSprite(imgBg, bond ? "universal_img_skill02" : "universal_img_skill");
}

void UISkillLevelUpItem::OnClickUp() {
  UIRoleDetailWindow* owner = window.Get();
  BaseRole* role = owner ? owner->GetRole() : nullptr;
  if (!role || !configSkill) return;
  const char* refusal = role->roleSkillPoint <= 0                ? kNoPoints
                        : role->IsSkillMax(configSkill->skillId) ? kMaxLevel
                                                                 : nullptr;
  if (refusal) {
    if (UI::instance)
      if (auto* toast = UI::instance->GetWindow<UILitAlertWindow>()) toast->ShowWindow(refusal, kTipTitle);
    return;
  }
  // A preview's skills are all at their maximum, so only an owned member gets here.
  role->SkillUp(configSkill->skillId);
}

void UISkillLevelUpItem::OnClickIcon() {
  UIRoleDetailWindow* owner = window.Get();
  if (!owner || !configSkill || !IsBindingSkill(*configSkill)) return;
  // The way back is taken before Hide, while the window is still as the player left it, and is
  // then moved into the jump.
  UIRoleDetailWindow::BackAction back = owner->ReturnHere();
  owner->Hide();
  FrameworkEntry::GetModule<RoleCollectManager>()->JumpToRoleCollect(configSkill->skillId, std::move(back));
}

}  // namespace tv
