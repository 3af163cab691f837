/*
 * Drives one entry of the folding crew collection list, from set-up through redraw to folding.
 * InitItem fills the detail part first and then reads its height, which gives the two heights that
 * every later fold or unfold moves between. RefreshShow copies the set's current state into the
 * header and detail. A header press only reports the entry's position to the owning list, which
 * decides what folds and unfolds.
 */
#include "crew/UIRoleCollectItem.h"

#include <string>

#include "crew/CrewUi.h"
#include "crew/DataRoleCollect.h"
#include "crew/UIRoleCollecFoldPanel.h"
#include "engine/core/Delegate.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTween.h"
#include "engine/ui/RectTransform.h"
#include "ui/RectTransformExtension.h"

namespace tv {

engine::FieldList UIRoleCollectItem::Fields() {
  using I = UIRoleCollectItem;
  return engine::FieldsOf<I>()
      .Field("txtTitle", &I::txtTitle)
      .Field("txtProgress", &I::txtProgress)
      .Field("objFinish", &I::objFinish)
      .Field("objRedDot", &I::objRedDot)
      .Field("imgArrow", &I::imgArrow)
      .Field("objHighlight", &I::objHighlight)
      .Field("btnHeader", &I::btnHeader)
      .Field("subItem", &I::subItem);
}

void UIRoleCollectItem::Awake() {
  if (btnHeader) btnHeader->onClick.Add(engine::Bind<&UIRoleCollectItem::OnClickHeader>(this));
}

void UIRoleCollectItem::InitItem(int32_t id, UIRoleCollecFoldPanel* owner) {
  collectId = id;
  panel = engine::Ref<UIRoleCollecFoldPanel>(owner);
  UIRoleCollectSubItem* detail = subItem.Get();
  if (detail) detail->InitItem(id);
  // The set is reached through the detail part, so an entry without one gets neither a title nor,
  // later, a progress.
  const DataRoleCollect* collect = detail ? detail->Collect() : nullptr;
  if (collect && collect->configRoleCollect)
    CrewUi::SetText(txtTitle, collect->configRoleCollect->collectName);
  // Measured once, before the first fold writes a height, because later the entry may already be
  // unfolded and its current height would be taken as the folded one. With a header of 120 and a
  // detail of 800, m_fStart is 120 and m_fEnd 920.
  if (!m_bMeasured) {
    m_bMeasured = true;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&GetTransform());
    m_fStart = rect ? rect->SizeDelta().y : 0.0f;
    m_fEnd = m_fStart + (detail ? detail->Height() : 0.0f);
  }
  HideImmediately();
}

void UIRoleCollectItem::RefreshShow(int32_t displayIndex) {
  index = displayIndex;
  UIRoleCollectSubItem* detail = subItem.Get();
  if (!detail) return;
  detail->RefreshShow();
  const DataRoleCollect* collect = detail->Collect();
  if (!collect) return;
  CrewUi::SetActive(objRedDot, collect->CanClaim());
  const int32_t progress = collect->GetProgress();
  const int32_t target = collect->GetTarget();
  // A progress of 3 with target 5 shows "3/5"; 5 of 5 or more shows the finished mark instead, and
  // so does a target of 0.
  const bool finished = progress >= target;
  CrewUi::SetActive(txtProgress, !finished);
  CrewUi::SetActive(objFinish, finished);
  if (!finished) CrewUi::SetText(txtProgress, std::to_string(progress) + "/" + std::to_string(target));
}

void UIRoleCollectItem::SetFolded(bool folded) {
  m_bIsFolder = folded;
  if (engine::Transform* arrow = imgArrow.Get()) {
    // Only y changes, so the arrow flips vertically and keeps the template's x and z scale.
    const engine::Vector3 scale = arrow->LocalScale();
    arrow->SetLocalScale({scale.x, folded ? -1.0f : 1.0f, scale.z});
  }
  CrewUi::SetActive(objHighlight, !folded);
}

void UIRoleCollectItem::HideImmediately() {
  SetFolded(true);
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform())) {
    // A height tween still running would go on writing its own values over the height set next, so
    // it is stopped first.
    engine::TweenManager::Of(GetRuntime()).KillFor(*rect);
    RectTransformExtension::SetSizeHeight(*rect, m_fStart);
  }
}

void UIRoleCollectItem::ShowImmediately() {
  SetFolded(false);
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform())) {
    engine::TweenManager::Of(GetRuntime()).KillFor(*rect);
    RectTransformExtension::SetSizeHeight(*rect, m_fEnd);
  }
}

void UIRoleCollectItem::ShowPanel() {
  // The flag, arrow and highlight switch at once while the height follows over 0.3 seconds, so
  // m_bIsFolder tells the target state and not the height on screen.
  SetFolded(false);
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform()))
    engine::UiTween::Height(*rect, m_fEnd, EleasticSpeed);
}

void UIRoleCollectItem::HidePanel() {
  SetFolded(true);
  if (auto* rect = dynamic_cast<engine::RectTransform*>(&GetTransform()))
    engine::UiTween::Height(*rect, m_fStart, EleasticSpeed);
}

void UIRoleCollectItem::OnClickHeader() {
  // index is the position from the last RefreshShow, not the set id, so it has to be refreshed
  // whenever the list's order changes.
  if (UIRoleCollecFoldPanel* list = panel.Get()) list->OnSelect(index);
}

}  // namespace tv
