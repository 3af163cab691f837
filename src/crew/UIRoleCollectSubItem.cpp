/*
 * Shows the contents of one crew collection and handles its claim button. InitItem stores the set
 * id, fills the reward tiles and description and fixes the height; RefreshShow redraws only what
 * can change later, the member cards and the button. Each step looks the set up again by its id,
 * so no pointer to it is kept between calls. Cards and tiles are pooled: they are refilled from
 * the front and the surplus is hidden.
 */
#include "crew/UIRoleCollectSubItem.h"

#include <string>

#include "crew/CrewUi.h"
#include "crew/DataRoleCollect.h"
#include "crew/RoleCollectManager.h"
#include "data/ConfigTables.h"
#include "engine/core/Delegate.h"
#include "engine/ui/RectTransform.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "ui/RectTransformExtension.h"
#include "ui/UI.h"
#include "ui/UILitAlertWindow.h"

namespace tv {
engine::FieldList UIRoleCollectSubItem::Fields() {
  using S = UIRoleCollectSubItem;
  return engine::FieldsOf<S>()
      .Field("roleParent", &S::roleParent)
      .Field("rolePrefab", &S::rolePrefab)
      .Field("rewardParent", &S::rewardParent)
      .Field("rewardPrefab", &S::rewardPrefab)
      .Field("txtDesc", &S::txtDesc)
      .Field("btnClaim", &S::btnClaim)
      .Field("imgClaim", &S::imgClaim)
      .Field("txtClaim", &S::txtClaim)
      .Field("objClaimPanel", &S::objClaimPanel)
      .Field("objFinishPanel", &S::objFinishPanel);
}

void UIRoleCollectSubItem::Awake() {
  if (btnClaim) btnClaim->onClick.Add(engine::Bind<&UIRoleCollectSubItem::OnClickClaim>(this));
}

// Looked up on each call, so a changed collectId takes effect at once; callers must handle null.
DataRoleCollect* UIRoleCollectSubItem::Collect() const {
  return FrameworkEntry::GetModule<RoleCollectManager>()->GetRoleCollect(collectId);
}

void UIRoleCollectSubItem::InitItem(int32_t id) {
  collectId = id;
  const DataRoleCollect* collect = Collect();
  if (!collect || !collect->configRoleCollect) {
    Log::Error("UIRoleCollectSubItem: no crew set " + std::to_string(id));
    // Leaving here keeps the height as it was, 0 on a fresh part, so the owning entry measures no
    // extra space for it.
    return;
  }
  const ConfigRoleCollect& row = *collect->configRoleCollect;
  size_t reward = 0;
  if (row.reward)
    for (const IntArray& entry : *row.reward) {
      // The tile index moves on only after a tile is filled, so a skipped row leaves no gap: of
      // three rows with the second null, tiles 0 and 1 are used.
      if (!entry) continue;
      if (UIRoleCollectReward* tile = CrewUi::Pooled(
              rewardItems, reward, rewardPrefab, rewardParent ? rewardParent->GetObject() : GetObject())) {
        tile->Refresh(*entry);
        ++reward;
      }
    }
  // Hides the tiles left from an earlier set-up with more rewards.
  CrewUi::HideFrom(rewardItems, reward);
  RefreshShow();
  CrewUi::SetText(txtDesc, row.desc);
  // The text must be set before this, since the preferred height depends on it. A description 93
  // high gives 93 + 707 = 800.
  const float descHeight = txtDesc ? txtDesc->PreferredHeight() : 0.0f;
  m_fHeight = descHeight + heightOff;
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform()))
    RectTransformExtension::SetSizeHeight(*rect, m_fHeight);
}

void UIRoleCollectSubItem::RefreshShow() {
  const DataRoleCollect* collect = Collect();
  if (!collect || !collect->configRoleCollect) return;
  const ConfigTables* tables = ConfigTables::Current();
  size_t shown = 0;
  for (const int32_t roleId : collect->configRoleCollect->roles) {
    const auto role = tables ? tables->roleList.GetRoleById(roleId) : nullptr;
    if (!role) {
      Log::Error("UIRoleCollectSubItem: set " + std::to_string(collectId) + " names crew " +
                 std::to_string(roleId) + " without a crew row");
      // shown is not advanced, so the next valid member takes this card's place.
      continue;
    }
    if (UIFolderRoleItem* card = CrewUi::Pooled(roleItems, shown, rolePrefab,
                                                roleParent ? roleParent->GetObject() : GetObject())) {
      card->Refresh(role);
      ++shown;
    }
  }
  CrewUi::HideFrom(roleItems, shown);
  RefreshButton();
}

void UIRoleCollectSubItem::RefreshButton() {
  const DataRoleCollect* collect = Collect();
  if (!collect) return;
  if (engine::Image* claim = imgClaim.Get()) claim->SetColor(engine::Color::White());
  // A claimed set swaps the claim panel for the finish panel, so the button's look matters only
  // while the set is unclaimed.
  const bool claimed = collect->IsGet();
  CrewUi::SetActive(objFinishPanel, claimed);
  CrewUi::SetActive(objClaimPanel, !claimed);
  if (!claimed) CrewUi::SetButtonLook(imgClaim, txtClaim, collect->IsFinish());
}

void UIRoleCollectSubItem::OnClickClaim() {
  DataRoleCollect* collect = Collect();
  // State is read again at the press rather than taken from the last redraw.
  if (!collect || collect->IsGet()) return;
  if (collect->IsFinish()) {
    // Nothing is redrawn here; the collection window redraws the list when a RoleCollectEventArgs
    // arrives.
    collect->CalimReward();
    return;
  }
  if (!UI::instance) return;
  if (auto* toast = UI::instance->GetWindow<UILitAlertWindow>())
    toast->ShowWindow(kIncompleteTip, kIncompleteTitle);
}

}  // namespace tv
