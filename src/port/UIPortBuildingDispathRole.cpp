#include "port/UIPortBuildingDispathRole.h"

#include "crew/BaseRole.h"
#include "crew/DataCenterRole.h"
#include "data/PlayerRecords.h"
#include "port/PortBuilding.h"

namespace tv {

void UIPortBuildingDispathRole::RemoveRole() {
  if (!portBuilding || m_iIndex < 0 || m_iIndex >= static_cast<int32_t>(portBuilding->roleList.size()))
    return;
  const DataCenterRole* roster = records::Roster();
  if (BaseRole* role = roster ? roster->GetRoleById(portBuilding->roleList[m_iIndex]) : nullptr)
    portBuilding->RemoveRole(*role, true);
}

}  // namespace tv
