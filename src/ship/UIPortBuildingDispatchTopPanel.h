#pragma once
// The header of the crew assignment window while it dispatches crew to a port building: which building,
// which crew it offers and in what order, and the one-tap dispatch. The building's own texts and slots
// come with the building screens.
//
// Template fields: imgMoney, imgBread (paths).
#include <memory>
#include <vector>

#include "crew/RoleSortCamparator.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"

namespace tv {

class BaseRole;
class PortBuilding;

class UIPortBuildingDispatchTopPanel : public engine::Behaviour {
 public:
  TV_CLASS(UIPortBuildingDispatchTopPanel, engine::Behaviour);
  static engine::FieldList Fields();

  // Shows the panel for the building; the bank shows the money icon, the bakery the bread icon, other
  // kinds leave both.
  void ShowPanel(std::shared_ptr<PortBuilding> building);
  void HidePanel();
  const std::shared_ptr<PortBuilding>& GetPortBuilding() const { return portBuilding; }
  // The free crew carrying the building's tag.
  std::vector<BaseRole*> GetAvailableRoles() const;
  // A sorted copy: crew matching the building first, each group in the sort type's order.
  std::vector<BaseRole*> GetSortedRoles(std::vector<BaseRole*> roles, ERoleSortType sortType) const;
  bool IsRoleMatch(const BaseRole& role) const;
  bool IsRecommendRole(const BaseRole& /*role*/) const { return false; }
  void FastFormation();

  engine::Ref<engine::Object> imgMoney;
  engine::Ref<engine::Object> imgBread;
  std::shared_ptr<PortBuilding> portBuilding;
};

}  // namespace tv
