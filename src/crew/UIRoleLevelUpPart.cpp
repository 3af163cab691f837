/*
 * Draws what the next crew level gives and costs, and runs the two level-up buttons. RefreshLevel
 * works purely from the record its caller passes, while the click handlers fetch the member
 * through window, so without SetWindow the buttons do nothing. A click goes through OwnedRole and
 * CheckCap to the roster, which does the growing, and then to the window for the effect. The
 * handlers do not redraw this part themselves; that takes another RefreshLevel call.
 */
#include "crew/UIRoleLevelUpPart.h"

#include <string>

#include "crew/BaseRole.h"
#include "crew/CrewUi.h"
#include "crew/DataCenterRole.h"
#include "crew/UIRoleDetailWindow.h"
#include "data/ConfigTables.h"
#include "data/DataCenterUser.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "framework/UtilityText.h"

namespace tv {
namespace {

int32_t CaptainLevel() {
  // Without a user record the level counts as 0, which both the captain line and CheckCap then
  // work with.
  const DataCenterUser* user = records::User();
  return user ? user->m_iLevel : 0;
}

}  // namespace

engine::FieldList UIRoleLevelUpPart::Fields() {
  using P = UIRoleLevelUpPart;
  return engine::FieldsOf<P>()
      .Field("txtAttack", &P::txtAttack)
      .Field("txtHp", &P::txtHp)
      .Field("objNormal", &P::objNormal)
      .Field("objMax", &P::objMax)
      .Field("txtMax", &P::txtMax)
      .Field("imgMaxBg", &P::imgMaxBg)
      .Field("imgMaxArrow", &P::imgMaxArrow)
      .Field("txtNextAttack", &P::txtNextAttack)
      .Field("txtNextHp", &P::txtNextHp)
      .Field("consumeParent", &P::consumeParent)
      .Field("consumePrefab", &P::consumePrefab)
      .Field("btnLevelUp", &P::btnLevelUp)
      .Field("imgLevelUp", &P::imgLevelUp)
      .Field("txtLevelUp", &P::txtLevelUp)
      .Field("btnLevelUp5", &P::btnLevelUp5)
      .Field("imgLevelUp5", &P::imgLevelUp5)
      .Field("txtLevelUp5", &P::txtLevelUp5)
      .Field("redDots", &P::redDots)
      .Field("txtNeed", &P::txtNeed);
}

void UIRoleLevelUpPart::Awake() {
  if (btnLevelUp) btnLevelUp->onClick.Add(engine::Bind<&UIRoleLevelUpPart::OnClickLevelUpOne>(this));
  if (btnLevelUp5) btnLevelUp5->onClick.Add(engine::Bind<&UIRoleLevelUpPart::OnClickLevelUpMax>(this));
}

void UIRoleLevelUpPart::SetWindow(UIRoleDetailWindow* owner) {
  window = engine::Ref<UIRoleDetailWindow>(owner);
}

void UIRoleLevelUpPart::ShowPrices(std::vector<engine::Ref<UILevelUpConsumeItem>>& pool,
                                   const engine::Ref<UILevelUpConsumeItem>& prototype,
                                   const engine::Ref<engine::Transform>& parent, engine::Object& fallback,
                                   int32_t roleId, const IntRows& price) {
  // Counts the entries drawn and doubles as the next pool slot, so a skipped row leaves no gap:
  // with the second of three rows too short, the first and third take slots 0 and 1.
  size_t shown = 0;
  engine::Object& under = parent ? parent->GetObject() : fallback;
  if (price)
    for (const IntArray& entry : *price) {
      if (!entry || entry->size() < 2) continue;
      UILevelUpConsumeItem* item = CrewUi::Pooled(pool, shown, prototype, under);
      // Stops when no entry can be had; the call after the loop still hides what an earlier,
      // longer price left over.
      if (!item) break;
      item->RefreshShow(roleId, (*entry)[0], (*entry)[1]);
      ++shown;
    }
  // A null price arrives here with 0, so the whole pool is hidden.
  CrewUi::HideFrom(pool, shown);
}

void UIRoleLevelUpPart::RefreshLevel(const BaseRole& role, bool owned) {
  CrewUi::SetText(txtAttack, std::to_string(role.GetAttackValue()));
  CrewUi::SetText(txtHp, std::to_string(role.GetHPValue()));
  const bool max = role.IsMaxLevel();
  CrewUi::SetActive(objMax, max);
  CrewUi::SetActive(objNormal, !max);
  // Called before the early return below, so a derived class hears of both forms on each refresh.
  OnLayout(max);
  if (max) {
    CrewUi::SetText(txtMax, owned ? kMaxOwned : kMaxPreview);
    engine::RectTransform* backing = imgMaxBg.Get();
    if (backing && txtMax) {
      // The text has to be set before it is measured, and the backing sized before the arrow reads
      // it. A text 300 wide gives 300 + 139 = 439; with the backing at x 0 the arrow goes to
      // -219.5 - 2.5 = -222.
      backing->SetSizeDelta({txtMax->PreferredWidth() + kMaxBgPadding, backing->SizeDelta().y});
      if (engine::RectTransform* arrow = imgMaxArrow.Get())
        arrow->SetAnchoredPosition({backing->AnchoredPosition().x - backing->SizeDelta().x / 2 - kMaxArrowGap,
                                    arrow->AnchoredPosition().y});
    }
    return;
  }
  // Only the level moves by one; the star stays, so the preview shows this step alone.
  CrewUi::SetText(txtNextAttack, std::to_string(role.GetAttackValue(role.roleLevel + 1, role.roleStarLevel)));
  CrewUi::SetText(txtNextHp, std::to_string(role.GetHPValue(role.roleLevel + 1, role.roleStarLevel)));
  const ConfigTables* tables = ConfigTables::Current();
  // The price sits in the row of the level being left: going from 7 to 8 reads row 7. A missing
  // row yields a null price and no entries.
  const auto levelRow = tables ? tables->roleLevelList.GetConfigByLevel(role.roleLevel) : nullptr;
  ShowPrices(consumeItems, consumePrefab, consumeParent, GetObject(), role.Id,
             levelRow ? levelRow->needProp : IntRows());
  const DataCenterRole* roster = records::Roster();
  // A preview is never affordable. The test covers a single level and drives both buttons, so the
  // five-level one lights up as soon as one step can be paid.
  const bool affordable = owned && roster && roster->CanLevelUpOne(role);
  if (affordable) {
    CrewUi::SetSprite(imgLevelUp, "universal_btn_bottom04");
    CrewUi::SetSprite(imgLevelUp5, CrewUi::kEnabledButton);
    CrewUi::SetColor(txtLevelUp, "4B548F");
    CrewUi::SetColor(txtLevelUp5, CrewUi::kEnabledText);
  } else {
    CrewUi::SetButtonLook(imgLevelUp, txtLevelUp, false);
    CrewUi::SetButtonLook(imgLevelUp5, txtLevelUp5, false);
  }
  for (const auto& dot : redDots) CrewUi::SetActive(dot, affordable);
  const int32_t nextStage = tables ? tables->userLevelList.GetNextStageUserLevel(role.roleLevel) : 0;
  // The captain line explains an unlit button, so it is off whenever the step is affordable. With
  // a next stage of 20, captain level 18 shows it and 20 does not. Without tables the stage is 0
  // and the line stays hidden.
  const bool needCaptain = !affordable && CaptainLevel() < nextStage;
  CrewUi::SetActive(txtNeed, needCaptain);
  if (needCaptain) CrewUi::SetText(txtNeed, Utility::Text::Format(kNeedCaptain, nextStage));
}

bool UIRoleLevelUpPart::CheckCap(const BaseRole& role) {
  const ConfigTables* tables = ConfigTables::Current();
  // Without tables there is no stage to name, so this refusal comes without a tip.
  if (!tables) return false;
  const auto captain = tables->userLevelList.GetConfig(CaptainLevel());
  // Tests only the very next level: a member at 9 needs a captain row allowing at least 10. The
  // five-level button passes the same test, so any cap on later steps is up to LevelUpToMax.
  if (captain && captain->roleLevel >= role.roleLevel + 1) return true;
  if (UIRoleDetailWindow* owner = window.Get())
    owner->ShowTipsPanel(
        Utility::Text::Format(kCapTip, tables->userLevelList.GetNextStageUserLevel(role.roleLevel)));
  return false;
}

BaseRole* UIRoleLevelUpPart::OwnedRole() const {
  UIRoleDetailWindow* owner = window.Get();
  return owner && owner->IsOwned() ? owner->GetRole() : nullptr;
}

void UIRoleLevelUpPart::OnClickLevelUpOne() {
  BaseRole* role = OwnedRole();
  DataCenterRole* roster = records::Roster();
  // CheckCap stands last because it may show a tip; a click on a preview ends before it, silently.
  if (!role || !roster || !CheckCap(*role)) return;
  if (roster->LevelUpOne(*role))
    if (UIRoleDetailWindow* owner = window.Get()) owner->PlayLevelUpAnim();
}

void UIRoleLevelUpPart::OnClickLevelUpMax() {
  BaseRole* role = OwnedRole();
  DataCenterRole* roster = records::Roster();
  if (!role || !roster || !CheckCap(*role)) return;
  // The limit of five is an upper bound handed to the roster, and the effect plays only when the
  // roster reports success.
  if (roster->LevelUpToMax(*role, kLevelUpLimit))
    if (UIRoleDetailWindow* owner = window.Get()) owner->PlayLevelUpMaxAnim();
}

}  // namespace tv
