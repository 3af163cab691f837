/*
 * Shows the crew's combined totals and folds their middle part in and out. InitPanel has to run
 * before the tag counters can appear, since RefreshLabel only walks the list made there. ShowPanel
 * then starts folded and fills in the values, using the static helpers of UITeamEffectWindow for
 * the totals and the counters. The arrow, the mask and the immediate hide all end in Fold, which
 * keeps m_bIsShowMiddle, the mask, the height and the arrow in step.
 */
#include "ship/UITeamEffectPanel.h"

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTween.h"
#include "framework/Log.h"
#include "ship/UITeamEffectWindow.h"

namespace tv {

engine::FieldList UITeamEffectPanel::Fields() {
  using P = UITeamEffectPanel;
  return engine::FieldsOf<P>()
      .Field("txtHp", &P::txtHp)
      .Field("txtAttack", &P::txtAttack)
      .Field("txtCritRate", &P::txtCritRate)
      .Field("txtAntiCritRate", &P::txtAntiCritRate)
      .Field("txtHit", &P::txtHit)
      .Field("txtAvd", &P::txtAvd)
      .Field("txtCritValue", &P::txtCritValue)
      .Field("txtAddDamage", &P::txtAddDamage)
      .Field("txtMinusDamage", &P::txtMinusDamage)
      .Field("txtBoatLevel", &P::txtBoatLevel)
      .Field("txtRoleCount", &P::txtRoleCount)
      .Field("middlePanel", &P::middlePanel)
      .Field("imgArrow", &P::imgArrow)
      .Field("powerMask", &P::powerMask)
      .Field("btnArrow", &P::btnArrow)
      .Field("labelPanel", &P::labelPanel)
      .Field("uiFormationLabelItem", &P::uiFormationLabelItem);
}

void UITeamEffectPanel::Awake() {
  if (btnArrow) btnArrow->onClick.Add(engine::Bind<&UITeamEffectPanel::OnClickArrow>(this));
  if (powerMask) powerMask->onClick.Add(engine::Bind<&UITeamEffectPanel::OnClickPowerMask>(this));
}

void UITeamEffectPanel::InitPanel() {
  // Without a label panel the counters are placed under this object itself.
  engine::Object* parent = labelPanel ? &labelPanel->GetObject() : &GetObject();
  lableItems = UITeamEffectWindow::MakeLableItems(uiFormationLabelItem.Get(), *parent, "UITeamEffectPanel");
}

void UITeamEffectPanel::ShowPanel() {
  HideMiddleImmediately();
  RefreshPanel();
}

void UITeamEffectPanel::RefreshPanel() {
  // On failure the counters are left alone as well, because RefreshLabel is reached only after the
  // totals succeed.
  if (!UITeamEffectWindow::RefreshTotals(UITeamEffectWindow::TotalsOf(*this))) {
    Log::Error("UITeamEffectPanel: no ship record to show");
    return;
  }
  RefreshLabel();
}

void UITeamEffectPanel::RefreshLabel() {
  for (const auto& item : lableItems)
    if (UIFormationLableItem* label = item.Get()) label->RefreshLable();
}

std::string UITeamEffectPanel::GetEffectValue(ESkillEffect effect) const {
  return UITeamEffectWindow::GetEffectValue(dicEffectVlaues, effect);
}

void UITeamEffectPanel::OnClickArrow() {
  if (m_bIsShowMiddle)
    HideMiddleBottom();
  else
    ShowMiddleBottom();
}

void UITeamEffectPanel::ShowMiddleBottom() {
  Fold(true, m_fAnimTime);
}

void UITeamEffectPanel::HideMiddleBottom() {
  Fold(false, m_fAnimTime);
}

void UITeamEffectPanel::HideMiddleImmediately() {
  // A duration of 0 makes Fold set the size and angle directly, so the panel opens folded with no
  // visible movement.
  Fold(false, 0);
}

void UITeamEffectPanel::OnClickPowerMask() {
  HideMiddleBottom();
}

// The mask and the flag change at the start of the fold, not at its end. A second arrow click
// during the 0.3 seconds therefore turns the movement round, and the mask stops catching clicks as
// soon as folding in begins.
void UITeamEffectPanel::Fold(bool show, float duration) {
  if (engine::Button* catcher = powerMask.Get()) catcher->GetObject().SetActive(show);
  m_bIsShowMiddle = show;
  const float height = show ? m_fMiddlePanelHeight : 0.0f;
  const engine::Vector3 angles{0, 0, show ? 180.0f : 0.0f};
  // A fold still under way would overwrite the new one.
  engine::TweenManager& tweens = engine::TweenManager::Of(GetRuntime());
  if (engine::RectTransform* middle = middlePanel.Get()) tweens.KillFor(*middle);
  if (engine::Transform* arrow = imgArrow.Get()) tweens.KillFor(*arrow);
  if (engine::RectTransform* middle = middlePanel.Get()) {
    // Only the height changes and the width is read back from the panel: one 600 wide goes to 600
    // by 431.7 when shown and to 600 by 0 when hidden.
    const engine::Vector2 size{middle->SizeDelta().x, height};
    if (duration > 0)
      engine::UiTween::Size(*middle, size, duration);
    else
      middle->SetSizeDelta(size);
  }
  // The arrow has its own null check, so the panel still folds without one. It turns to 180
  // degrees when unfolded and back to 0 when folded.
  if (engine::Transform* arrow = imgArrow.Get()) {
    if (duration > 0)
      engine::TransformTween::LocalRotate(*arrow, angles, duration);
    else
      arrow->SetLocalEulerAngles(angles);
  }
}

}  // namespace tv
