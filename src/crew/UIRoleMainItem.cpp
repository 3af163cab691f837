/*
 * Fills one entry of the crew list and opens the detail screen when it is clicked. InitItem ties
 * the entry to a row and places or animates it, but draws nothing of the member; that takes a
 * RefreshItem call afterwards. The owned record is not stored: OwnedRole looks it up on each use,
 * so a newly gained member shows at the next refresh. Entries can be tied to another row later,
 * which is why both tweens are kept for stopping and every marker is set on each full draw.
 */
#include "crew/UIRoleMainItem.h"

#include <string>

#include "crew/BaseRole.h"
#include "crew/CrewUi.h"
#include "crew/DataCenterRole.h"
#include "crew/UIRoleDetailWindow.h"
#include "crew/UIRoleMainWindow.h"
#include "data/DataCenter.h"
#include "data/PlayerPrefsUtil.h"
#include "engine/core/Delegate.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/UiTween.h"
#include "ui/UI.h"

namespace tv {

engine::FieldList UIRoleMainItem::Fields() {
  using I = UIRoleMainItem;
  return engine::FieldsOf<I>()
      .Field("content", &I::content)
      .Field("canvasGroup", &I::canvasGroup)
      .Field("imgQuality", &I::imgQuality)
      .Field("imgQualityBg", &I::imgQualityBg)
      .Field("imgHead", &I::imgHead)
      .Field("txtLevel", &I::txtLevel)
      .Field("uiRoleStar", &I::uiRoleStar)
      .Field("objGrey", &I::objGrey)
      .Field("greyImages", &I::greyImages)
      .Field("greyMaterial", &I::greyMaterial)
      .Field("objNew", &I::objNew)
      .Field("objArrow", &I::objArrow)
      .Field("imgState", &I::imgState)
      .Field("btnItem", &I::btnItem);
}

void UIRoleMainItem::Awake() {
  if (btnItem) btnItem->onClick.Add(engine::Bind<&UIRoleMainItem::OnClickItem>(this));
}

BaseRole* UIRoleMainItem::OwnedRole() const {
  const DataCenter* dataCenter = DataCenter::instance;
  // Null covers a missing row, missing records and a member not owned alike; RefreshItem draws the
  // last as grey.
  return configRole && dataCenter && dataCenter->m_dataCenterRole
             ? dataCenter->m_dataCenterRole->GetRoleById(configRole->roleId)
             : nullptr;
}

void UIRoleMainItem::InitItem(const RoleRows& rows, int32_t itemIndex, bool animate, float delay,
                              float duration, UIRoleMainWindow* owner) {
  index = itemIndex;
  // An index outside the rows leaves no row, and RefreshItem then returns without drawing.
  configRole = itemIndex >= 0 && static_cast<size_t>(itemIndex) < rows.size()
                   ? rows[static_cast<size_t>(itemIndex)]
                   : nullptr;
  // A null owner keeps the window set earlier.
  if (owner) window = engine::Ref<UIRoleMainWindow>(owner);
  GetObject().SetName(kNamePrefix + std::to_string(index));
  ShowItem(animate, delay, duration);
}

void UIRoleMainItem::StopTweens() {
  fadeTween.Kill();
  moveTween.Kill();
}

void UIRoleMainItem::ShowItem(bool animate, float delay, float duration) {
  // A tween left from the previous entrance would go on overwriting the position and alpha set
  // below.
  StopTweens();
  engine::RectTransform* moved = content.Get();
  engine::CanvasGroup* faded = canvasGroup.Get();
  if (!animate) {
    // Puts the entry straight at its end state, which also completes an entrance that was cut off.
    // Only y is touched, so x stays as laid out.
    if (moved) moved->SetAnchoredPosition({moved->AnchoredPosition().x, 0});
    if (faded) faded->SetAlpha(1);
    return;
  }
  // Staggers the entries by index: with a delay of 0.05, entry 4 starts after 0.2 s.
  const float start = delay * static_cast<float>(index);
  if (moved) {
    // The offset and the zero alpha apply at once, not when the tween starts, so the entry stays
    // unseen while it waits its turn.
    moved->SetAnchoredPosition({moved->AnchoredPosition().x, -kEntranceOffset});
    moveTween = engine::UiTween::AnchorPosY(*moved, 0, duration).SetDelay(start);
  }
  if (faded) {
    faded->SetAlpha(0);
    fadeTween = engine::UiTween::Fade(*faded, 1, duration).SetDelay(start);
  }
}

void UIRoleMainItem::RefreshItem() {
  if (!configRole) return;
  CrewUi::SetSprite(imgQuality, configRole->GetQualityIconPath(), true);
  CrewUi::SetSprite(imgQualityBg, configRole->GetQualityBottomPath());
  CrewUi::SetSprite(imgHead, DataCenterRole::GetHeadIconPath(configRole->roleId, EHeadType::square));
  const BaseRole* role = OwnedRole();
  CrewUi::SetActive(txtLevel, role != nullptr);
  CrewUi::SetActive(uiRoleStar, role != nullptr);
  if (!role) {
    // The entry may have shown an owned member before, so each marker has to be switched off
    // explicitly.
    CrewUi::SetActive(objArrow, false);
    CrewUi::SetActive(objNew, false);
    CrewUi::SetActive(imgState, false);
    AddGrey();
    return;
  }
  CrewUi::SetText(txtLevel, "Lv." + std::to_string(role->roleLevel));
  if (UIRoleStar* stars = uiRoleStar.Get()) stars->RefreshShow(role->roleStarLevel);
  RemoveGrey();
  RefreshRedPoint();
  RefreshState();
}

void UIRoleMainItem::RefreshRedPoint() {
  const BaseRole* role = OwnedRole();
  if (!role) return;
  const bool isNew = PlayerPrefsUtil::GetBool(PlayerPrefsUtil::RoleNewRedPoint, role->Id);
  CrewUi::SetActive(objNew, isNew);
  // The new mark takes precedence: the arrow appears only once the flag is cleared, even if the
  // member could already grow.
  CrewUi::SetActive(objArrow, !isNew && role->HaveRedPoint());
}

void UIRoleMainItem::RefreshState() {
  const BaseRole* role = OwnedRole();
  // A free member and a missing one both give an empty name, which hides the icon and leaves its
  // sprite alone.
  const std::string sprite =
      role && !role->roleState.IsInState(ERoleState::free) ? role->GetMainStateSprite() : "";
  CrewUi::SetActive(imgState, !sprite.empty());
  if (!sprite.empty()) CrewUi::SetSprite(imgState, sprite);
}

void UIRoleMainItem::AddGrey() {
  CrewUi::SetActive(objGrey, true);
  CrewUi::SetMaterial(greyImages, greyMaterial);
}

void UIRoleMainItem::RemoveGrey() {
  CrewUi::SetActive(objGrey, false);
  // Undoes AddGrey by handing over no material; without it an entry reused for an owned member
  // would keep the grey one.
  CrewUi::SetMaterial(greyImages, nullptr);
}

void UIRoleMainItem::OnClickItem() {
  UIRoleMainWindow* list = window.Get();
  if (!list || !UI::instance) return;
  // Passes the whole list with this entry's index, so the detail arrows step in the same order and
  // the index it later refreshes by fits this list. The back action is empty, so going back just
  // hides the detail screen.
  if (UIRoleDetailWindow* detail = UI::instance->GetWindow<UIRoleDetailWindow>())
    detail->ShowWindow(list->m_RoleDatas, index, {});
}

}  // namespace tv
