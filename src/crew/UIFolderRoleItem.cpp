/*
 * Fills one card from a shared config row and keeps that row, so that a later click can open the
 * detail for the same id. Until Refresh has supplied a row, a click does nothing.
 */
#include "crew/UIFolderRoleItem.h"

#include <utility>

#include "crew/CrewUi.h"
#include "crew/DataCenterRole.h"
#include "crew/UIRoleDetailWindow.h"
#include "data/DataCenter.h"
#include "engine/core/Delegate.h"
#include "ui/UI.h"

namespace tv {

engine::FieldList UIFolderRoleItem::Fields() {
  using F = UIFolderRoleItem;
  return engine::FieldsOf<F>()
      .Field("imgQualityBg", &F::imgQualityBg)
      .Field("imgQuality", &F::imgQuality)
      .Field("imgHead", &F::imgHead)
      .Field("txtName", &F::txtName)
      .Field("objMask", &F::objMask)
      .Field("greyImages", &F::greyImages)
      .Field("greyMaterial", &F::greyMaterial)
      .Field("btnItem", &F::btnItem);
}

void UIFolderRoleItem::Awake() {
  if (btnItem) btnItem->onClick.Add(engine::Bind<&UIFolderRoleItem::OnClickItem>(this));
}

void UIFolderRoleItem::Refresh(std::shared_ptr<const ConfigRole> role) {
  configRole = std::move(role);
  // A null row is still stored, which turns the click off, but the card goes on displaying its
  // earlier contents.
  if (!configRole) return;
  const DataCenter* dataCenter = DataCenter::instance;
  // Without a data centre or its role part the member counts as not owned, so the card comes out
  // greyed.
  const bool owned = dataCenter && dataCenter->m_dataCenterRole &&
                     dataCenter->m_dataCenterRole->HaveRole(configRole->roleId);
  // Passing null for an owned member takes the grey off a card that showed an unowned one before.
  CrewUi::SetMaterial(greyImages, owned ? nullptr : greyMaterial);
  CrewUi::SetActive(objMask, !owned);
  CrewUi::SetSprite(imgQualityBg, configRole->GetQualityBottomPath());
  CrewUi::SetSprite(imgQuality, configRole->GetQualityIconPath(), true);
  CrewUi::SetSprite(imgHead, DataCenterRole::GetHeadIconPath(configRole->roleId, EHeadType::square), true);
  CrewUi::SetText(txtName, configRole->roleName);
}

void UIFolderRoleItem::OnClickItem() {
  if (!configRole || !UI::instance) return;
  if (UIRoleDetailWindow* detail = UI::instance->GetWindow<UIRoleDetailWindow>())
    detail->ShowWindow(configRole->roleId, {});
}

}  // namespace tv
