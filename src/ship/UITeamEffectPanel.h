#pragma once
// The crew's combined totals on the formation screen: ship level, seats taken, the nine team effects and
// one counter per crew tag (made once, on the first opening, in table order). The effects sit in a part
// that folds out under the arrow; the mask behind the unfolded part folds it again.
//
// Template fields: txtHp, txtAttack, txtCritRate, txtAntiCritRate, txtHit, txtAvd, txtCritValue,
// txtAddDamage, txtMinusDamage, txtBoatLevel, txtRoleCount, middlePanel, imgArrow, powerMask (its control),
// btnArrow, labelPanel, uiFormationLabelItem (the inactive counter copied per tag) (paths).
#include <cstdint>
#include <string>
#include <vector>

#include "data/ConfigEnums.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/OrderedMap.h"
#include "ship/UIFormationLableItem.h"

namespace tv {

class UITeamEffectPanel : public engine::Behaviour {
 public:
  TV_CLASS(UITeamEffectPanel, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr float m_fAnimTime = 0.3f;
  static constexpr float m_fMiddlePanelHeight = 431.7f;

  // One tag counter per crew tag row.
  void InitPanel();
  void ShowPanel();
  // Totals, ship level, seats and the nine effects, then RefreshLabel. Without a ship record: logged.
  void RefreshPanel();
  void RefreshLabel();
  std::string GetEffectValue(ESkillEffect effect) const;
  void OnClickArrow();
  void ShowMiddleBottom();
  void HideMiddleBottom();
  void HideMiddleImmediately();
  void OnClickPowerMask();

  engine::Ref<engine::Text> txtHp;
  engine::Ref<engine::Text> txtAttack;
  engine::Ref<engine::Text> txtCritRate;
  engine::Ref<engine::Text> txtAntiCritRate;
  engine::Ref<engine::Text> txtHit;
  engine::Ref<engine::Text> txtAvd;
  engine::Ref<engine::Text> txtCritValue;
  engine::Ref<engine::Text> txtAddDamage;
  engine::Ref<engine::Text> txtMinusDamage;
  engine::Ref<engine::Text> txtBoatLevel;
  engine::Ref<engine::Text> txtRoleCount;
  engine::Ref<engine::RectTransform> middlePanel;
  engine::Ref<engine::Transform> imgArrow;
  engine::Ref<engine::Button> powerMask;
  engine::Ref<engine::Button> btnArrow;
  engine::Ref<engine::Transform> labelPanel;
  engine::Ref<UIFormationLableItem> uiFormationLabelItem;

  OrderedMap<ESkillEffect, int32_t> dicEffectVlaues;
  bool m_bIsShowMiddle = false;
  std::vector<engine::Ref<UIFormationLableItem>> lableItems;

 protected:
  void Awake() override;

 private:
  void Fold(bool show, float duration);
};

}  // namespace tv
