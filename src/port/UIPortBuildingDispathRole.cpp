#include "port/UIPortBuildingDispathRole.h"

#include <utility>

#include "crew/BaseRole.h"
#include "crew/DataCenterRole.h"
#include "data/PlayerRecords.h"
#include "port/PortBuilding.h"

namespace tv {

engine::FieldList UIPortBuildingDispathRole::Fields() {
  return engine::FieldsOf<UIPortBuildingDispathRole>()
      .Field("uiFormationRoleDrag", &UIPortBuildingDispathRole::uiFormationRoleDrag)
      .Field("uIRoleTagPanel", &UIPortBuildingDispathRole::uIRoleTagPanel);
}

void UIPortBuildingDispathRole::InitShow(std::shared_ptr<PortBuilding> building, int32_t index) {
  portBuilding = std::move(building);
  m_iIndex = index;
  if (UIFormationRoleDrag* drag = uiFormationRoleDrag.Get()) drag->Init(index);
}

void UIPortBuildingDispathRole::RemoveRole() {
  if (!portBuilding || m_iIndex < 0 || m_iIndex >= static_cast<int32_t>(portBuilding->roleList.size()))
    return;
  const DataCenterRole* roster = records::Roster();
  if (BaseRole* role = roster ? roster->GetRoleById(portBuilding->roleList[m_iIndex]) : nullptr)
    portBuilding->RemoveRole(*role, true);
}

}  // namespace tv
