/*
 * Paints one reward tile in two steps. Init stores the row, the pass and the side, then draws what
 * they fix: background, looping animations, star and reward entry. RefreshState works from those
 * stored values and sets the lock, the claimed panel and the claimable marks, so it returns early
 * until Init has supplied a row and a pass.
 */
#include "progression/UIBattlePassReward.h"

#include <string>
#include <utility>

#include "framework/Log.h"
#include "progression/UIBattlePassWindow.h"
#include "ui/DynamicEffectManager.h"
#include "ui/UIEnums.h"

namespace tv {

namespace {

void SetActive(const engine::Ref<engine::Object>& object, bool active) {
  if (engine::Object* o = object.Get()) o->SetActive(active);
}

}  // namespace

engine::FieldList UIBattlePassReward::Fields() {
  using R = UIBattlePassReward;
  return engine::FieldsOf<R>()
      .Field("rewardItem", &R::rewardItem)
      .Field("imgBg", &R::imgBg)
      .Field("imgLock", &R::imgLock)
      .Field("claimPanel", &R::claimPanel)
      .Field("imgMask", &R::imgMask)
      .Field("claimableObjects", &R::claimableObjects)
      .Field("sgBottomDown", &R::sgBottomDown)
      .Field("sgBottomUp", &R::sgBottomUp)
      .Field("objStar", &R::objStar);
}

void UIBattlePassReward::Init(std::shared_ptr<const ConfigBattlePassReward> row, int32_t index, bool isFree,
                              const UIBattlePassWindow& window, std::shared_ptr<DataBattlePass> pass) {
  config = std::move(row);
  data = std::move(pass);
  m_bIsFree = isFree;
  if (engine::Image* background = imgBg.Get())
    background->SetSprite(
        window.GetSprite(isFree ? kFreeBackground : kPayBackground, ESpriteAtlasType::Window));
  DynamicEffectManager::Play(sgBottomDown.Get(), isFree ? "icon1_down" : "icon2_down", true);
  DynamicEffectManager::Play(sgBottomUp.Get(), isFree ? "icon1_up" : "icon2_up", true);
  SetActive(objStar, !isFree);
  UIRewardItem_Simple* item = rewardItem.Get();
  if (!item || !config) return;
  const IntRows& rewards = isFree ? config->freeReward : config->payReward;
  // A null list, an index outside it and a null entry are treated alike. The row stays stored, so
  // RefreshState still sets the lock and marks of the emptied tile.
  if (!rewards || index < 0 || static_cast<size_t>(index) >= rewards->size() ||
      !(*rewards)[static_cast<size_t>(index)]) {
    Log::Error("Battle pass level " + std::to_string(config->level) + " has no " +
               (isFree ? "free" : "paid") + " reward at " + std::to_string(index));
    item->HideAll();
    return;
  }
  item->Refresh(*(*rewards)[static_cast<size_t>(index)], 1.0f, 0);
}

void UIBattlePassReward::RefreshState() {
  // The marks go dark before any return below, so a tile that was claimable earlier cannot stay
  // lit.
  for (const auto& mark : claimableObjects) SetActive(mark, false);
  if (!config || !data) return;
  const auto showMarks = [this](bool shown) {
    for (const auto& mark : claimableObjects) SetActive(mark, shown);
  };
  const int32_t type = m_bIsFree ? DataBattlePass::kFree : DataBattlePass::kPay;
  // The repeat row's level of 999 is a marker, not a level to reach, so it is tested before the
  // level comparison. At the top level with isPay 0 the free tile is unlocked and the paid one
  // stays locked.
  if (config->level == kRepeatLevel) {
    SetActive(claimPanel, false);
    const bool belowTop = !data->IsMax();
    SetActive(imgLock, m_bIsFree ? belowTop : belowTop || data->isPay != 1);
    showMarks(data->CanClaimRepeat(type));
    return;
  }
  if (data->level < config->level) {
    SetActive(imgLock, true);
    SetActive(claimPanel, false);
    return;
  }
  const bool claimed = data->IsClaim(type, *config);
  SetActive(imgLock, !m_bIsFree && data->isPay != 1);
  SetActive(claimPanel, claimed);
  // An unclaimed paid reward on a reached level gets no marks until the pass is activated; its
  // lock shows instead.
  if (!claimed && (m_bIsFree || data->isPay == 1)) showMarks(true);
}

}  // namespace tv
