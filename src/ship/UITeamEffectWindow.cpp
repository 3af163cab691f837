/*
 * Draws the ship level, seat count, team effects, formation power and tag counters of a crew
 * window, reading them from the player records and the config tables. ShowWindow stores a back
 * action and goes through Show, which builds the counters once and then has RefreshShow redraw the
 * texts. RefreshTotals, GetEffectValue and MakeLableItems are static and touch no window member
 * directly, so another screen can draw the same content. RefreshTotals reaches the window's effect
 * map and texts through the references that TotalsOf bundles.
 */
#include "ship/UITeamEffectWindow.h"

#include <string>
#include <utility>

#include "crew/DataCenterRole.h"
#include "data/ConfigTables.h"
#include "data/PlayerRecords.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "framework/Log.h"
#include "ship/DataCenterBoat.h"
#include "ui/RectTransformExtension.h"

namespace tv {
namespace {

// A label the template leaves unset is skipped, so a missing text costs only itself.
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (engine::Text* label = text.Get()) label->SetText(value);
}

}  // namespace

engine::FieldList UITeamEffectWindow::Fields() {
  using W = UITeamEffectWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("txtBoatLevel", &W::txtBoatLevel)
      .Field("txtRoleCount", &W::txtRoleCount)
      .Field("txtHp", &W::txtHp)
      .Field("txtAttack", &W::txtAttack)
      .Field("txtCritRate", &W::txtCritRate)
      .Field("txtAntiCritRate", &W::txtAntiCritRate)
      .Field("txtHit", &W::txtHit)
      .Field("txtAvd", &W::txtAvd)
      .Field("txtCritValue", &W::txtCritValue)
      .Field("txtAddDamage", &W::txtAddDamage)
      .Field("txtMinusDamage", &W::txtMinusDamage)
      .Field("txtPower", &W::txtPower)
      .Field("imgPowerBg", &W::imgPowerBg)
      .Field("labelPanel", &W::labelPanel)
      .Field("uiFormationLabelItem", &W::uiFormationLabelItem)
      .Field("btnClose", &W::btnClose);
}

void UITeamEffectWindow::Awake() {
  UIWindow::Awake();
  if (btnClose) btnClose->onClick.Add(engine::Bind<&UITeamEffectWindow::OnClickClose>(this));
}

void UITeamEffectWindow::ShowWindow(BackAction back) {
  backCallBack = std::move(back);
  Show();
}

void UITeamEffectWindow::Show() {
  UIWindow::Show();
  if (!m_bInitLabels) InitLabels();
  RefreshShow();
}

void UITeamEffectWindow::InitLabels() {
  // Set before the build and kept even when it yields no counters, so a failed build is neither
  // retried nor logged again on the next show.
  m_bInitLabels = true;
  // Without a panel the counters go under the window's own object.
  engine::Object* parent = labelPanel ? &labelPanel->GetObject() : &GetObject();
  lableItems = MakeLableItems(uiFormationLabelItem.Get(), *parent, "UITeamEffectWindow");
}

std::vector<engine::Ref<UIFormationLableItem>> UITeamEffectWindow::MakeLableItems(
    const UIFormationLableItem* prototype, engine::Object& parent, const std::string& owner) {
  std::vector<engine::Ref<UIFormationLableItem>> items;
  const ConfigTables* tables = ConfigTables::Current();
  if (!tables || !prototype) {
    Log::Error(owner + ": no tag table or no tag counter template; no tag counts shown");
    return items;
  }
  for (const auto& tag : tables->roleTagList.values()) {
    engine::Object* copy = engine::Instantiate(prototype->GetObject(), &parent);
    UIFormationLableItem* item = copy ? copy->GetComponent<UIFormationLableItem>() : nullptr;
    // A copy without the component adds nothing, so positions in the list need not match table
    // rows.
    if (!item) continue;
    copy->SetActive(true);
    item->Init(tag);
    items.emplace_back(item);
  }
  return items;
}

std::string UITeamEffectWindow::GetEffectValue(const OrderedMap<ESkillEffect, int32_t>& effects,
                                               ESkillEffect effect) {
  const auto found = effects.find(effect);
  const bool plain = effect == ESkillEffect::Attack || effect == ESkillEffect::Hp;
  // An Attack entry of 1200 gives "1200" and a CritRate entry of 15 gives "15%"; the stored number
  // is not scaled.
  if (found == effects.end()) return plain ? "0" : "0%";
  return std::to_string(found->second) + (plain ? "" : "%");
}

bool UITeamEffectWindow::RefreshTotals(const TotalsView& view) {
  const DataCenterBoat* boat = records::Boat();
  if (!boat) return false;
  // The view is const but its effects member is a reference, so this replaces the caller's own
  // map, which the texts below then read.
  view.effects = boat->GetTeamEffects();
  SetText(view.boatLevel, std::to_string(boat->m_iBoatLevel));
  SetText(view.roleCount,
          std::to_string(boat->GetRolesCount()) + "/" + std::to_string(boat->GetMaxRoleCount()));
  const std::pair<const engine::Ref<engine::Text>*, ESkillEffect> texts[] = {
      {&view.hp, ESkillEffect::Hp},
      {&view.attack, ESkillEffect::Attack},
      {&view.critRate, ESkillEffect::CritRate},
      {&view.antiCritRate, ESkillEffect::AntiCritRate},
      {&view.hit, ESkillEffect::HitRate},
      {&view.avd, ESkillEffect::DodgeRate},
      {&view.critValue, ESkillEffect::CritDamage},
      {&view.addDamage, ESkillEffect::DamageUp},
      {&view.minusDamage, ESkillEffect::DamageDown}};
  for (const auto& [text, effect] : texts) SetText(*text, GetEffectValue(view.effects, effect));
  return true;
}

void UITeamEffectWindow::RefreshShow() {
  if (!RefreshTotals(TotalsOf(*this))) {
    Log::Error("UITeamEffectWindow: no ship record to show");
    return;
  }
  const DataCenterRole* roster = records::Roster();
  // Without a roster the power reads 0, while the totals drawn above stay.
  const int32_t power = roster ? roster->GetFormationTotalPower() : 0;
  SetText(txtPower, std::to_string(power));
  // A power of 99999 keeps the width of 540; 100000 already takes 500.
  if (engine::RectTransform* backing = imgPowerBg.Get())
    RectTransformExtension::SetSizeWidth(*backing, power < kLargePower ? kPowerBgWidth : kPowerBgWidthLarge);
  for (const auto& item : lableItems)
    if (UIFormationLableItem* label = item.Get()) label->RefreshLable();
}

void UITeamEffectWindow::OnClickClose() {
  // The check matters because calling an empty std::function throws. The action runs before this
  // window is hidden.
  if (backCallBack) backCallBack();
  Hide();
}

}  // namespace tv
