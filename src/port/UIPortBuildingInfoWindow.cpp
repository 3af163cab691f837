/*
 * Fills a window with the facts of one port building. ShowWindow takes the building's current row
 * and hands it to shared helpers for the picture, stars and data rows. Nothing here follows the
 * building afterwards, so a level gained while the window is open appears only at the next
 * ShowWindow.
 */
#include "port/UIPortBuildingInfoWindow.h"

#include <string>
#include <utility>

#include "data/ConfigEnums.h"
#include "data/ConfigPort.h"
#include "data/ConfigTables.h"
#include "engine/core/Delegate.h"
#include "framework/EnumText.h"
#include "framework/FrameworkEntry.h"
#include "port/PortBuilding.h"
#include "port/PortManager.h"

namespace tv {

engine::FieldList UIPortBuildingInfoWindow::Fields() {
  using W = UIPortBuildingInfoWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("imgBuilding", &W::imgBuilding)
      .Field("txtLvBefore", &W::txtLvBefore)
      .Field("transPanelStar", &W::transPanelStar)
      .Field("prefStar", &W::prefStar)
      .Field("txtNote", &W::txtNote)
      .Field("btnClose", &W::btnClose)
      .Field("items", &W::items);
}

void UIPortBuildingInfoWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* close = btnClose.Get())
    close->onClick.Add(engine::Bind<&UIPortBuildingInfoWindow::OnClickClose>(this));
}

void UIPortBuildingInfoWindow::RefreshBuildingPicture(engine::Image* image, const ConfigPortBuilding& row) {
  const std::shared_ptr<PortManager> port = FrameworkEntry::GetModule<PortManager>();
  if (!image || !port) return;
  // The key uses the phase, not the level, so all levels of one phase share a picture.
  port->RefreshBuildingImage(*image, ToText(static_cast<EPortBuilding>(row.type)) + std::to_string(row.phase),
                             580, 530);
}

void UIPortBuildingInfoWindow::ShowWindow(std::shared_ptr<PortBuilding> building) {
  if (!building || !building->m_config) return;
  Show();
  m_portBuilding = std::move(building);
  // The parameter is empty after the move above, so the row has to be read through the member.
  const ConfigPortBuilding& row = *m_portBuilding->m_config;
  RefreshBuildingPicture(imgBuilding.Get(), row);
  if (engine::Text* text = txtLvBefore.Get()) text->SetText("Lv." + std::to_string(row.level));
  const ConfigTables* tables = ConfigTables::Current();
  const auto type = tables ? tables->portBuildingTypeList.GetConfig(row.type) : nullptr;
  // A type without a row writes an empty note, which clears the text of the building shown before.
  if (engine::Text* text = txtNote.Get()) text->SetText(type ? type->note : std::string());
  UIPortBuildingUpgradeStar::RefreshStars(m_starList, prefStar.Get(), transPanelStar.Get(), row.type,
                                          row.phase);
  // No next level is compared here, so the current row is passed in both places.
  UIPortBuildingUpgradeDataItem::RefreshRows(items, row, row, nullptr);
}

}  // namespace tv
