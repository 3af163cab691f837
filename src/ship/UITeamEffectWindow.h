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
