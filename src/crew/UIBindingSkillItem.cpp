/*
 * Fills one entry of the bond-skill list and answers its two buttons. RefreshItem stores the skill
 * and the window showing it, then draws from the skill's rows and from the owned member, if there
 * is one. The click handlers work only from those two stored values: each takes a callback for the
 * way back from the window, hides the window and hands the callback to the screen it opens.
 */
#include "crew/UIBindingSkillItem.h"

#include <string>
#include <utility>

#include "crew/CrewUi.h"
#include "crew/DataCenterRole.h"
#include "crew/RoleCollectManager.h"
#include "crew/UIBindingSkillWindow.h"
#include "crew/UIRoleDetailWindow.h"
#include "data/DataCenter.h"
#include "data/RoleBindingSkill.h"
#include "data/UtilSpritePath.h"
#include "engine/core/Delegate.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "ui/UI.h"

namespace tv {
namespace {

// Null stands for no data centre, no roster or a member not owned; RefreshItem then falls back to
// level 1 in both level texts.
const BaseRole* OwnedRole(int32_t roleId) {
  const DataCenter* dataCenter = DataCenter::instance;
  return dataCenter && dataCenter->m_dataCenterRole ? dataCenter->m_dataCenterRole->GetRoleById(roleId)
                                                    : nullptr;
}

}  // namespace

engine::FieldList UIBindingSkillItem::Fields() {
  using I = UIBindingSkillItem;
  // The strings are the names the template uses, so they must stay as they are even if a member is
  // renamed.
  return engine::FieldsOf<I>()
      .Field("imgHead", &I::imgHead)
      .Field("imgQualityBg", &I::imgQualityBg)
      .Field("imgQuality", &I::imgQuality)
      .Field("imgSkillIcon", &I::imgSkillIcon)
      .Field("txtSkillName", &I::txtSkillName)
      .Field("txtSkillLevel", &I::txtSkillLevel)
      .Field("txtRoleLevel", &I::txtRoleLevel)
      .Field("txtProgress", &I::txtProgress)
      .Field("objActive", &I::objActive)
      .Field("imgPicture", &I::imgPicture)
      .Field("objLine", &I::objLine)
      .Field("btnOwner", &I::btnOwner)
      .Field("btnActivate", &I::btnActivate);
}

void UIBindingSkillItem::Awake() {
  if (btnOwner) btnOwner->onClick.Add(engine::Bind<&UIBindingSkillItem::OnClickOwner>(this));
  if (btnActivate) btnActivate->onClick.Add(engine::Bind<&UIBindingSkillItem::OnClickActivate>(this));
}

void UIBindingSkillItem::RefreshItem(std::shared_ptr<const RoleBindingSkill> skill, bool last,
                                     UIBindingSkillWindow* owner) {
  bindingSkill = std::move(skill);
  // Kept as a Ref instead of the raw pointer, so each click asks again whether the window is still
  // there.
  window = engine::Ref<UIBindingSkillWindow>(owner);
  CrewUi::SetActive(objLine, !last);
  // The skill is stored before this return, so an entry given none also ignores clicks: both
  // handlers stop on a null bindingSkill. Its pictures and texts stay as they were.
  if (!bindingSkill) return;
  // The lock keeps the crew row alive until the method returns, as the skill itself refers to it
  // only weakly.
  const std::shared_ptr<const ConfigRole> role = bindingSkill->configRole.lock();
  const std::shared_ptr<const ConfigSkill>& skillRow = bindingSkill->configSkill;
  if (!role || !skillRow) {
    Log::Error("UIBindingSkillItem: a bond skill without its crew or skill row");
    return;
  }
  const BaseRole* owned = OwnedRole(role->roleId);
  CrewUi::SetSprite(imgHead, UtilSpritePath::GetRoleHeadPath(role->roleId));
  CrewUi::SetSprite(imgQualityBg, role->GetQualityBottomPath(), true);
  CrewUi::SetSprite(imgQuality, role->GetQualityIconPath(), true);
  CrewUi::SetSprite(imgSkillIcon, skillRow->iconName);
  CrewUi::SetText(txtSkillName, skillRow->skillName);
  CrewUi::SetText(txtSkillLevel, "Lv." + std::to_string(owned ? owned->GetSkillLevel(skillRow->skillId) : 1));
  CrewUi::SetText(txtRoleLevel, "Lv." + std::to_string(owned ? owned->roleLevel : 1));
  const int32_t progress = bindingSkill->GetProgress();
  const int32_t target = bindingSkill->GetTarget();
  CrewUi::SetText(txtProgress, std::to_string(progress) + "/" + std::to_string(target));
  // Follows from the same two numbers the text shows: 2/3 is inactive, 3/3 is active, and a target
  // of 0 would count as active at once.
  const bool active = progress >= target;
  CrewUi::SetActive(objActive, active);
  // The sprite is loaded through the window, so without one the picture is set to null.
  if (engine::Image* picture = imgPicture.Get())
    picture->SetSprite(
        owner ? owner->GetSprite(active ? kActivePicture : kInactivePicture, ESpriteAtlasType::Window)
              : nullptr);
  CrewUi::SetColor(txtProgress, active ? kActiveColor : kInactiveColor);
}

void UIBindingSkillItem::OnClickOwner() {
  UIBindingSkillWindow* owner = window.Get();
  const std::shared_ptr<const ConfigRole> role = bindingSkill ? bindingSkill->configRole.lock() : nullptr;
  // Checked before the window is hidden, so a click on an incomplete entry leaves the list on
  // screen.
  if (!owner || !role || !UI::instance) return;
  UIBindingSkillWindow::BackAction back = owner->ReturnHere();
  owner->Hide();
  if (UIRoleDetailWindow* detail = UI::instance->GetWindow<UIRoleDetailWindow>())
    detail->ShowWindow(role->roleId, std::move(back));
}

void UIBindingSkillItem::OnClickActivate() {
  UIBindingSkillWindow* owner = window.Get();
  if (!owner || !bindingSkill || !bindingSkill->configSkill) return;
  UIBindingSkillWindow::BackAction back = owner->ReturnHere();
  owner->Hide();
  // Passes the skill's id, not the owner's, because a set is looked up by the bond skill it names.
  FrameworkEntry::GetModule<RoleCollectManager>()->JumpToRoleCollect(bindingSkill->configSkill->skillId,
                                                                     std::move(back));
}

}  // namespace tv
