#pragma once
// The crew effect summary of the formation: ship level, seats taken, the seated crew's team effects,
// their power and the tag counts. It rebuilds its content on every Show (so a plain UI::ShowWindow
// without a back action shows it current too) and does not follow changes while open. The tag counters
// are made once, on the first show, one per tag row in table order.
//
// Template fields (besides UIWindow's): txtBoatLevel, txtRoleCount, txtHp, txtAttack, txtCritRate,
// txtAntiCritRate, txtHit, txtAvd, txtCritValue, txtAddDamage, txtMinusDamage, txtPower, imgPowerBg,
// labelPanel, uiFormationLabelItem (the inactive counter copied for every tag), btnClose (paths).
#include <functional>
#include <string>
#include <vector>

#include "data/ConfigEnums.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/OrderedMap.h"
#include "ship/UIFormationLableItem.h"
#include "ui/UIWindow.h"

namespace tv {

class UITeamEffectWindow : public UIWindow {
 public:
  TV_CLASS(UITeamEffectWindow, UIWindow);
  static engine::FieldList Fields();

  using BackAction = std::function<void()>;  // empty: none

  // Backing widths of the power label below and from kLargePower.
  static constexpr float kPowerBgWidth = 540;
  static constexpr float kPowerBgWidthLarge = 500;
  static constexpr int32_t kLargePower = 100000;

  // Keeps the action and shows.
  void ShowWindow(BackAction back);
  // The window shows; on the first show the tag counters are made; then every text is rebuilt.
  void Show() override;
  // Attack and HP as the plain number (0 when absent); any other effect as the number + "%", "0%" when
  // absent.
  static std::string GetEffectValue(const OrderedMap<ESkillEffect, int32_t>& effects, ESkillEffect effect);
  // The back action first, then Hide.
  void OnClickClose();

  // What the totals are drawn into (this window and the formation screen's totals panel).
  struct TotalsView {
    OrderedMap<ESkillEffect, int32_t>& effects;
    const engine::Ref<engine::Text>& boatLevel;
    const engine::Ref<engine::Text>& roleCount;
    const engine::Ref<engine::Text>& hp;
    const engine::Ref<engine::Text>& attack;
    const engine::Ref<engine::Text>& critRate;
    const engine::Ref<engine::Text>& antiCritRate;
    const engine::Ref<engine::Text>& hit;
    const engine::Ref<engine::Text>& avd;
    const engine::Ref<engine::Text>& critValue;
    const engine::Ref<engine::Text>& addDamage;
    const engine::Ref<engine::Text>& minusDamage;
  };
  template <class V>
  static TotalsView TotalsOf(V& view) {
    return {view.dicEffectVlaues, view.txtBoatLevel, view.txtRoleCount,    view.txtHp,
            view.txtAttack,       view.txtCritRate,  view.txtAntiCritRate, view.txtHit,
            view.txtAvd,          view.txtCritValue, view.txtAddDamage,    view.txtMinusDamage};
  }
  // The seated crew's team effects into effects, then the ship level, "seated/seats" and the nine effect
  // texts; false (nothing changed) without a ship record.
  static bool RefreshTotals(const TotalsView& view);
  // One counter per crew tag row (table order), copied from the prototype under the parent and shown.
  // Without the tag table or a prototype: logged under owner, none.
  static std::vector<engine::Ref<UIFormationLableItem>> MakeLableItems(const UIFormationLableItem* prototype,
                                                                       engine::Object& parent,
                                                                       const std::string& owner);

  // --- template
  engine::Ref<engine::Text> txtBoatLevel;
  engine::Ref<engine::Text> txtRoleCount;
  engine::Ref<engine::Text> txtHp;
  engine::Ref<engine::Text> txtAttack;
  engine::Ref<engine::Text> txtCritRate;
  engine::Ref<engine::Text> txtAntiCritRate;
  engine::Ref<engine::Text> txtHit;
  engine::Ref<engine::Text> txtAvd;
  engine::Ref<engine::Text> txtCritValue;
  engine::Ref<engine::Text> txtAddDamage;
  engine::Ref<engine::Text> txtMinusDamage;
  engine::Ref<engine::Text> txtPower;
  engine::Ref<engine::RectTransform> imgPowerBg;
  engine::Ref<engine::Transform> labelPanel;
  engine::Ref<UIFormationLableItem> uiFormationLabelItem;
  engine::Ref<engine::Button> btnClose;
  // --- state
  OrderedMap<ESkillEffect, int32_t> dicEffectVlaues;
  std::vector<engine::Ref<UIFormationLableItem>> lableItems;
  bool m_bInitLabels = false;
  BackAction backCallBack;

 protected:
  void Awake() override;

 private:
  void InitLabels();
  void RefreshShow();
};

}  // namespace tv
