#pragma once
// The header of the crew assignment window while it dispatches crew to a port building: which building,
// which crew it offers and in what order, the one-tap dispatch, and the building's texts (output an hour
// and store, the active bonus and its condition, name and level) above its dispatch slots: the seats of
// the current level plus those of the next increase, which stay locked.
//
// Template fields: imgMoney, imgBread, uIPortBuildingDispatchRole (the slot template), content (the
// slots' parent), txtOutputSpeed, txtOutputLimit, txtBuildingName, txtEffect, txtConditon,
// transPanelActive (the layout rebuilt after the texts change) (paths).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "crew/RoleSortCamparator.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class BaseRole;
class ConfigPortBuilding;
class PortBuilding;
class UIPortBuildingDispathRole;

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

  static constexpr const char* conditonEnoughColor = "EDAF46";
  static constexpr const char* effectEnoughtColor = "18FF7A";
  static constexpr const char* shortColor = "83827D";
  static constexpr const char* noRoleColor = "CD8F63";
  static constexpr const char* roleColor = "3CF140";

  // The slots, the output texts, the bonus texts, then "{name}  Lv.{level}".
  void RefreshShow();
  // The current row's seats, or those of the next row along the chain with more.
  void SetMaxRoleCount();
  void RefreshRoleItems();
  void RefreshOutputCount();
  void RefreshEffects();
  void RefreshEffect();
  void RefreshCondition();
  // The effect rows joined with ";": kind 1 "生产效率+{0}", 2 "存储容量+{0}", 3 "战斗中{effect word}+{0}",
  // others empty.
  static std::string EffectText(const ConfigPortBuilding& row);

  engine::Ref<engine::Object> imgMoney;
  engine::Ref<engine::Object> imgBread;
  engine::Ref<UIPortBuildingDispathRole> uIPortBuildingDispatchRole;
  engine::Ref<engine::Object> content;
  engine::Ref<engine::Text> txtOutputSpeed;
  engine::Ref<engine::Text> txtOutputLimit;
  engine::Ref<engine::Text> txtBuildingName;
  engine::Ref<engine::Text> txtEffect;
  engine::Ref<engine::Text> txtConditon;
  engine::Ref<engine::RectTransform> transPanelActive;
  std::vector<engine::Ref<UIPortBuildingDispathRole>> m_listRoleItems;
  std::shared_ptr<PortBuilding> portBuilding;
  int32_t maxRoleCount = 0;
};

}  // namespace tv
