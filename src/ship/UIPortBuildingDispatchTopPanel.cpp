#include "ship/UIPortBuildingDispatchTopPanel.h"

#include <algorithm>

#include "crew/BaseRole.h"
#include "crew/DataCenterRole.h"
#include "data/ConfigEnums.h"
#include "data/ConfigPort.h"
#include "data/PlayerRecords.h"
#include "port/PortBuilding.h"

namespace tv {

engine::FieldList UIPortBuildingDispatchTopPanel::Fields() {
  return engine::FieldsOf<UIPortBuildingDispatchTopPanel>()
      .Field("imgMoney", &UIPortBuildingDispatchTopPanel::imgMoney)
      .Field("imgBread", &UIPortBuildingDispatchTopPanel::imgBread);
}

void UIPortBuildingDispatchTopPanel::ShowPanel(std::shared_ptr<PortBuilding> building) {
  GetObject().SetActive(true);
  portBuilding = std::move(building);
  if (!portBuilding || !portBuilding->m_config) return;
  const auto kind = static_cast<EPortBuilding>(portBuilding->m_config->type);
  if (kind != EPortBuilding::Bank && kind != EPortBuilding::Bakery) return;
  if (engine::Object* money = imgMoney.Get()) money->SetActive(kind == EPortBuilding::Bank);
  if (engine::Object* bread = imgBread.Get()) bread->SetActive(kind == EPortBuilding::Bakery);
}

void UIPortBuildingDispatchTopPanel::HidePanel() {
  GetObject().SetActive(false);
}

std::vector<BaseRole*> UIPortBuildingDispatchTopPanel::GetAvailableRoles() const {
  const DataCenterRole* roster = records::Roster();
  if (!roster || !portBuilding || !portBuilding->m_config) return {};
  return roster->GetFreeRoles(portBuilding->m_config->roleType);
}

std::vector<BaseRole*> UIPortBuildingDispatchTopPanel::GetSortedRoles(std::vector<BaseRole*> roles,
                                                                      ERoleSortType sortType) const {
  roles = DataCenterRole::GetSortedRoles(std::move(roles), sortType);
  std::stable_partition(roles.begin(), roles.end(),
                        [this](const BaseRole* role) { return IsRoleMatch(*role); });
  return roles;
}

bool UIPortBuildingDispatchTopPanel::IsRoleMatch(const BaseRole& role) const {
  return portBuilding && portBuilding->IsRoleMatchCondition(role);
}

void UIPortBuildingDispatchTopPanel::FastFormation() {
  if (portBuilding) portBuilding->QuickAddRoles();
}

}  // namespace tv
