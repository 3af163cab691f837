/*
 * Drives the repeat reward row by layering its own labels, counts and masks over the base row.
 * InitItem must come first: it stores the row and pass through the base, and the refresh and click
 * handlers return early while either is missing. RefreshItem then redraws from the pass, and
 * clicks go to the window's module.
 */
#include "progression/UIBattlePassExtraItem.h"

#include <string>
#include <utility>

#include "crew/CrewUi.h"
#include "framework/UtilityText.h"
#include "progression/UIBattlePassWindow.h"
#include "ui/UIAlertWindow.h"

namespace tv {

namespace {

// "X" and the count, shown only for more than one earned copy.
void ShowCount(const engine::Ref<engine::Text>& text, int32_t count) {
  CrewUi::SetActive(text, count > 1);
  if (count > 1) CrewUi::SetText(text, "X" + std::to_string(count));
}

}  // namespace

engine::FieldList UIBattlePassExtraItem::Fields() {
  using E = UIBattlePassExtraItem;
  return engine::FieldsOf<E>()
      .Extend(UIBattlePassItem::Fields())
      .Field("txtExtraFree", &E::txtExtraFree)
      .Field("txtExtraPay", &E::txtExtraPay)
      .Field("txtDes", &E::txtDes)
      .Field("maskTop", &E::maskTop)
      .Field("maskBottom", &E::maskBottom);
}

void UIBattlePassExtraItem::InitItem(std::shared_ptr<DataBattlePass> pass, UIBattlePassWindow& window) {
  // The row and maxLevel are read before the moves below empty the locals; later code uses the
  // configReward member.
  std::shared_ptr<const ConfigBattlePassReward> row = pass ? pass->configRepeatReward : nullptr;
  GetObject().SetActive(row != nullptr);
  const int32_t maxLevel = pass ? pass->configBattlePassSeason->maxLevel : 0;
  UIBattlePassItem::InitItem(std::move(row), std::move(pass), window);
  if (!configReward) return;
  // Replaces the level number that the base InitItem has just written.
  CrewUi::SetText(txtLevel, "∞");
  CrewUi::SetText(txtDes, Utility::Text::Format(kDescription, maxLevel, configReward->exp));
}

void UIBattlePassExtraItem::RefreshItem() {
  if (!configReward || !dataBattlePass) return;
  RefreshRewards();
  const DataBattlePass& pass = *dataBattlePass;
  ShowCount(txtExtraFree, pass.extraFreeCount);
  ShowCount(txtExtraPay, pass.extraPayCount);
  const bool top = pass.IsMax();
  // Below the top level both masks show; at the top with nothing earned only maskBottom stays;
  // with a reward earned both go and the frame lights.
  const bool earned = top && pass.CanGetExtra();
  CrewUi::SetActive(maskTop, !top);
  CrewUi::SetActive(maskBottom, !earned);
  CrewUi::SetActive(frame, earned);
}

void UIBattlePassExtraItem::OnClickLeftButton() {
  UIBattlePassWindow* window = uiBattlePassWindow.Get();
  if (!configReward || !dataBattlePass || !window) return;
  if (!dataBattlePass->CanClaimRepeat(DataBattlePass::kFree)) return ShowNotReached();
  if (BattlePassManager* module = window->Module()) module->ClaimRepeatReward();
}

void UIBattlePassExtraItem::OnClickRightButton() {
  UIBattlePassWindow* window = uiBattlePassWindow.Get();
  if (!configReward || !dataBattlePass || !window) return;
  // Unlike an ordinary row, an unpaid pass gets the activation question even before the reward is
  // reached.
  if (dataBattlePass->CanClaimRepeat(DataBattlePass::kPay)) {
    if (BattlePassManager* module = window->Module()) module->ClaimRepeatReward();
    return;
  }
  if (dataBattlePass->isPay == 1) return ShowNotReached();
  UIAlertWindow::Open(
      kActivateAsk,
      [owner = uiBattlePassWindow] {
        if (UIBattlePassWindow* w = owner.Get()) w->StartActivation();
      },
      [] {});
}

}  // namespace tv
