/*
 * Shows what the next star brings a crew member and what it costs, and carries out the star-up.
 * RefreshShow draws either the highest-star state or the next values, price and button. A press
 * checks the conditions again, asks for confirmation when universal material would be used, and
 * ends in StarUp, which spends and then plays the effects. Between press and confirmation only the
 * member's id is carried along.
 */
#include "crew/UIRoleDetailStarUpPanel.h"

#include <string>

#include "crew/BaseRole.h"
#include "crew/CrewUi.h"
#include "crew/DataCenterRole.h"
#include "crew/UIRoleDetailWindow.h"
#include "crew/UIRoleLevelUpPart.h"
#include "data/ConfigTables.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/media/AudioManager.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"

namespace tv {
engine::FieldList UIRoleDetailStarUpPanel::Fields() {
  using P = UIRoleDetailStarUpPanel;
  return engine::FieldsOf<P>()
      .Field("attrBlock", &P::attrBlock)
      .Field("txtAttack", &P::txtAttack)
      .Field("txtHp", &P::txtHp)
      .Field("objBottom", &P::objBottom)
      .Field("objMax", &P::objMax)
      .Field("txtMax", &P::txtMax)
      .Field("txtNextAttack", &P::txtNextAttack)
      .Field("txtNextHp", &P::txtNextHp)
      .Field("txtSkillPoint", &P::txtSkillPoint)
      .Field("consumeParent", &P::consumeParent)
      .Field("consumePrefab", &P::consumePrefab)
      .Field("btnStarUp", &P::btnStarUp)
      .Field("imgStarUp", &P::imgStarUp)
      .Field("txtStarUp", &P::txtStarUp)
      .Field("redDots", &P::redDots);
}

void UIRoleDetailStarUpPanel::Awake() {
  if (btnStarUp) btnStarUp->onClick.Add(engine::Bind<&UIRoleDetailStarUpPanel::OnClickStarUp>(this));
}

void UIRoleDetailStarUpPanel::RefreshShow(const BaseRole& role, bool owned) {
  CrewUi::SetText(txtAttack, std::to_string(role.GetAttackValue()));
  CrewUi::SetText(txtHp, std::to_string(role.GetHPValue()));
  const bool max = role.IsMaxStarLevel();
  CrewUi::SetActive(objMax, max);
  CrewUi::SetActive(objBottom, !max);
  if (engine::RectTransform* block = attrBlock.Get())
    block->SetAnchoredPosition({block->AnchoredPosition().x, max ? maxOffsetY : normalOffsetY});
  if (max) {
    CrewUi::SetText(txtMax, owned ? kMaxOwned : kMaxPreview);
    // At the highest star there is no next star to show values or prices for, so the lines below
    // may assume roleStarLevel + 1 is a real step.
    return;
  }
  // Level stays the same and only the star is raised, so the figures show the gain from the star
  // alone.
  CrewUi::SetText(txtNextAttack, std::to_string(role.GetAttackValue(role.roleLevel, role.roleStarLevel + 1)));
  CrewUi::SetText(txtNextHp, std::to_string(role.GetHPValue(role.roleLevel, role.roleStarLevel + 1)));
  const ConfigTables* tables = ConfigTables::Current();
  // The points gained stand in the row of the star being reached, but the price in the row of the
  // star being left: going from 3 to 4 reads skillPoint from row 4 and needProp from row 3. A
  // missing next row shows "+0".
  const auto next = tables ? tables->roleStarList.GetStarConfigByLevel(role.roleStarLevel + 1) : nullptr;
  CrewUi::SetText(txtSkillPoint, "+" + std::to_string(next ? next->skillPoint : 0));
  const auto current = tables ? tables->roleStarList.GetStarConfigByLevel(role.roleStarLevel) : nullptr;
  UIRoleLevelUpPart::ShowPrices(consumeItems, consumePrefab, consumeParent, GetObject(), role.Id,
                                current ? current->needProp : IntRows());
  const DataCenterRole* roster = records::Roster();
  // A previewed member is not owned, so its button and red dots stay in the unavailable state
  // whatever the player has in stock.
  const bool affordable = owned && roster && roster->CanRoleStarUp(role);
  CrewUi::SetButtonLook(imgStarUp, txtStarUp, affordable);
  for (const auto& dot : redDots) CrewUi::SetActive(dot, affordable);
}

void UIRoleDetailStarUpPanel::OnClickStarUp() {
  UIRoleDetailWindow* owner = window.Get();
  const DataCenterRole* roster = records::Roster();
  if (!owner || !owner->IsOwned() || !roster) return;
  const BaseRole* role = owner->GetRole();
  // The button can be pressed even when drawn as unavailable, so the condition is tested here and
  // a failing press does nothing.
  if (!role || !roster->CanRoleStarUp(*role)) return;
  // The member pressed for, whatever the window shows by the time the dialog is confirmed.
  const int32_t roleId = role->Id;
  if (roster->NeedUseNormalStarUpProp(*role)) {
    UIAlertWindow* alert = UI::instance ? UI::instance->GetWindow<UIAlertWindow>() : nullptr;
    // Without the dialog the star-up is dropped, so universal material is not spent unconfirmed.
    if (!alert) return;
    // The dialog can outlive this panel, so the callback holds a reference it can test instead of
    // a bare this.
    const engine::Ref<UIRoleDetailStarUpPanel> self(this);
    alert->ShowWindow(kConfirmUniversal,
                      [self, roleId] {
                        if (UIRoleDetailStarUpPanel* panel = self.Get()) panel->StarUp(roleId);
                      },
                      {});
    return;
  }
  StarUp(roleId);
}

void UIRoleDetailStarUpPanel::StarUp(int32_t roleId) {
  DataCenterRole* roster = records::Roster();
  // Found again by id because the roster may have changed while the dialog was open; a member no
  // longer there ends the call.
  BaseRole* role = roster ? roster->GetRoleById(roleId) : nullptr;
  // Animation and sound come only after the spending has succeeded. The sound does not depend on
  // the window, so it plays even without one.
  if (!role || !roster->ConsumeAndStarUp(*role)) return;
  if (UIRoleDetailWindow* owner = window.Get()) owner->PlayStarUpAnim();
  GetRuntime().Service<engine::AudioManager>().PlaySound("ui_hero_upstar");
}

}  // namespace tv
