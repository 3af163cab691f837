/*
 * Shows one level's free and paid rewards as pooled tiles and handles its two claim buttons.
 * InitItem stores the row, pass and window and fills the tiles; RefreshItem then redraws claim
 * state from the pass, and SetPass replaces that pass without rebuilding. Subclasses reuse the
 * tile code and override the refresh and the clicks.
 */
#include "progression/UIBattlePassItem.h"

#include <string>
#include <utility>

#include "crew/CrewUi.h"
#include "engine/core/Delegate.h"
#include "progression/UIBattlePassWindow.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"
#include "ui/UILitAlertWindow.h"

namespace tv {

engine::FieldList UIBattlePassItem::Fields() {
  using I = UIBattlePassItem;
  return engine::FieldsOf<I>()
      .Field("txtLevel", &I::txtLevel)
      .Field("rewardTemplate", &I::rewardTemplate)
      .Field("freeParent", &I::freeParent)
      .Field("payParent", &I::payParent)
      .Field("mask", &I::mask)
      .Field("frame", &I::frame)
      .Field("imgLine", &I::imgLine)
      .Field("btnLeft", &I::btnLeft)
      .Field("btnRight", &I::btnRight);
}

void UIBattlePassItem::Awake() {
  // The click handlers are virtual, so binding the base methods still reaches a subclass's
  // override.
  if (btnLeft) btnLeft->onClick.Add(engine::Bind<&UIBattlePassItem::OnClickLeftButton>(this));
  if (btnRight) btnRight->onClick.Add(engine::Bind<&UIBattlePassItem::OnClickRightButton>(this));
}

void UIBattlePassItem::InitItem(std::shared_ptr<const ConfigBattlePassReward> row,
                                std::shared_ptr<DataBattlePass> pass, UIBattlePassWindow& window) {
  // The members must be set before InitRewards, which reads them. A null row is accepted: it
  // blanks the level text and hides the tiles.
  configReward = std::move(row);
  dataBattlePass = std::move(pass);
  uiBattlePassWindow = engine::Ref<UIBattlePassWindow>(&window);
  CrewUi::SetText(txtLevel, configReward ? std::to_string(configReward->level) : "");
  InitRewards(window);
}

void UIBattlePassItem::InitRewards(UIBattlePassWindow& window) {
  const auto fill = [&](std::vector<engine::Ref<UIBattlePassReward>>& tiles,
                        const engine::Ref<engine::Transform>& parent, bool isFree) {
    size_t shown = 0;
    // The empty IntRows makes this expression a temporary, which the const reference keeps alive
    // until fill returns.
    const IntRows& rewards = !configReward ? IntRows{}
                             : isFree      ? configReward->freeReward
                                           : configReward->payReward;
    engine::Object& under = parent ? parent->GetObject() : GetObject();
    for (size_t i = 0; rewards && i < rewards->size(); ++i)
      if (UIBattlePassReward* tile = CrewUi::Pooled(tiles, shown, rewardTemplate, under)) {
        // The tile gets i, its place in the configured list, while shown counts tiles obtained, so
        // a failed Pooled call doesn't shift later reward indexes.
        tile->Init(configReward, static_cast<int32_t>(i), isFree, window, dataBattlePass);
        ++shown;
      }
    // Hides tiles left from a longer row: going from three rewards to one leaves shown at 1, so
    // tiles 1 and 2 are hidden.
    CrewUi::HideFrom(tiles, shown);
  };
  fill(freeItems, freeParent, true);
  fill(payItems, payParent, false);
}

// Hidden tiles get the new pass too. Nothing is redrawn here; that takes a RefreshItem call.
void UIBattlePassItem::SetPass(std::shared_ptr<DataBattlePass> pass) {
  dataBattlePass = std::move(pass);
  for (auto* tiles : {&freeItems, &payItems})
    for (const auto& tile : *tiles)
      if (UIBattlePassReward* t = tile.Get()) t->data = dataBattlePass;
}

void UIBattlePassItem::RefreshRewards() {
  for (auto* tiles : {&freeItems, &payItems})
    for (const auto& tile : *tiles)
      if (UIBattlePassReward* t = tile.Get(); t && t->GetObject().IsActiveSelf()) t->RefreshState();
}

void UIBattlePassItem::RefreshItem() {
  RefreshRewards();
  if (!configReward || !dataBattlePass) return;
  const int32_t level = configReward->level;
  CrewUi::SetActive(frame, dataBattlePass->CanClaimFree(level) || dataBattlePass->CanClaimePay(level));
  // For a level 5 row, a pass at level 4 shows the mask and no line; at level 5 they swap.
  const bool reached = dataBattlePass->level >= level;
  CrewUi::SetActive(mask, !reached);
  CrewUi::SetActive(imgLine, reached);
}

void UIBattlePassItem::ShowNotReached() {
  if (UI* ui = UI::instance)
    if (auto* toast = ui->GetWindow<UILitAlertWindow>()) toast->ShowWindow(kNotReached, kNotReachedTitle);
}

void UIBattlePassItem::OnClickLeftButton() {
  UIBattlePassWindow* window = uiBattlePassWindow.Get();
  if (!configReward || !dataBattlePass || !window) return;
  if (dataBattlePass->level < configReward->level) return ShowNotReached();
  if (BattlePassManager* module = window->Module()) module->ClaimReward(configReward->level);
}

void UIBattlePassItem::OnClickRightButton() {
  UIBattlePassWindow* window = uiBattlePassWindow.Get();
  if (!configReward || !dataBattlePass || !window) return;
  // Level is tested before payment, so an unreached row shows the notice even when the pass is
  // unpaid.
  if (dataBattlePass->level < configReward->level) return ShowNotReached();
  if (dataBattlePass->isPay == 1) {
    if (BattlePassManager* module = window->Module()) module->ClaimReward(configReward->level);
    return;
  }
  // The paid row's ask has no cancel button: the back key is the way out.
  UIAlertWindow::Open(kActivateAsk, [owner = uiBattlePassWindow] {
    // The answer comes later, so the window is looked up again through the Ref and a missing one
    // is ignored.
    if (UIBattlePassWindow* w = owner.Get()) w->StartActivation();
  });
}

}  // namespace tv
