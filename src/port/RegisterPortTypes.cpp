/*
 * Makes the port's classes known to a type registry through one flat run of Register calls. The
 * behaviour states are not written out here: they come from the type list AllRoleStates, which a
 * small helper unpacks, so a state added to that list is registered without a change to this code.
 * Other new classes need their own line and include. Nothing is kept between calls; the result is
 * in the registry passed in.
 */
#include "port/RegisterPortTypes.h"

#include "framework/Register.h"
#include "port/ChartPath_Dijkstra.h"
#include "port/PathNode.h"
#include "port/PortManager.h"
#include "port/PortMap.h"
#include "port/PortMapBuilding.h"
#include "port/PortMapManifest.h"
#include "port/PortMapShip.h"
#include "port/PortMapTower.h"
#include "port/PortMapView.h"
#include "port/PortRole.h"
#include "port/PortRoleTouch.h"
#include "port/PortRole_Bird.h"
#include "port/PortRole_Cat.h"
#include "port/PortRole_Npc.h"
#include "port/Role.h"
#include "port/RoleAI.h"
#include "port/RoleAIState.h"
#include "port/RoleStates.h"
#include "port/TestAIManager.h"
#include "port/TradingManager.h"
#include "port/UICollectionActivatePanel.h"
#include "port/UICollectionAttribute.h"
#include "port/UICollectionDetailWindow.h"
#include "port/UICollectionGoods.h"
#include "port/UICollectionItem.h"
#include "port/UICollectionShopWindow.h"
#include "port/UICollectionStar.h"
#include "port/UICollectionStarUpPanel.h"
#include "port/UICollectionType.h"
#include "port/UICollectionWindow.h"
#include "port/UIPayOutputWindow.h"
#include "port/UIPortBuildingAppend.h"
#include "port/UIPortBuildingDispathRole.h"
#include "port/UIPortBuildingInfoWindow.h"
#include "port/UIPortBuildingMenuItem.h"
#include "port/UIPortBuildingMenuWindow.h"
#include "port/UIPortBuildingUpgradeConsume.h"
#include "port/UIPortBuildingUpgradeDataItem.h"
#include "port/UIPortBuildingUpgradeStar.h"
#include "port/UIPortBuildingUpgradeWindow.h"
#include "port/UIPortRoleChat.h"
#include "port/UIPortShipAppend.h"
#include "port/UIPortTradingGoods.h"
#include "port/UIPortTradingNoteItem.h"
#include "port/UIPortTradingNoteWindow.h"
#include "port/UIPortTradingWindow.h"

namespace tv::port {

namespace {

// The unnamed parameter's value is not used; it only lets the compiler deduce States from the list
// type. The fold over the comma operator then calls Register once per type, from left to right: a
// list of two states gives two calls, and an empty list gives none.
template <class... States>
void RegisterStates(engine::TypeRegistry& registry, RoleStateList<States...>) {
  (Register<States>(registry), ...);
}

}  // namespace

// Everything goes into the registry given by the caller, so lookups by name must use that same
// registry. The header's default is the global one.
void RegisterPortTypes(engine::TypeRegistry& registry) {
  Register<PortManager>(registry);
  Register<TradingManager>(registry);
  Register<PortMap>(registry);
  Register<PortMapView>(registry);
  Register<PortMapManifest>(registry);
  Register<PortMapBuilding>(registry);
  Register<PortMapShip>(registry);
  Register<PortMapTower>(registry);
  Register<UIPortBuildingAppend>(registry);
  Register<UIPortShipAppend>(registry);
  Register<PathNode>(registry);
  Register<ChartPath_Dijkstra>(registry);
  Register<UIPortRoleChat>(registry);
  Register<PortRoleTouch>(registry);
  Register<TestAIManager>(registry);
  Register<Role>(registry);
  Register<UIPortBuildingDispathRole>(registry);
  Register<UIPortTradingWindow>(registry);
  Register<UIPortTradingGoods>(registry);
  Register<UIPortTradingNoteWindow>(registry);
  Register<UIPortTradingNoteItem>(registry);
  Register<UICollectionWindow>(registry);
  Register<UICollectionType>(registry);
  Register<UICollectionItem>(registry);
  Register<UICollectionStar>(registry);
  Register<UICollectionAttribute>(registry);
  Register<UICollectionActivatePanel>(registry);
  Register<UICollectionStarUpPanel>(registry);
  Register<UICollectionDetailWindow>(registry);
  Register<UICollectionGoods>(registry);
  Register<UICollectionShopWindow>(registry);
  // The actor classes go from base to derived: Role is registered further up, then come PortRole,
  // PortRole_Npc and the two classes derived from it. The last three are the classes
  // PortRole_Npc::Create chooses from.
  Register<PortRole>(registry);
  Register<PortRole_Npc>(registry);
  Register<PortRole_Cat>(registry);
  Register<PortRole_Bird>(registry);
  Register<RoleAI>(registry);
  Register<RoleAIState>(registry);
  // The list object is made only for its type. RoleAIState, the states' common base, is registered
  // just before them.
  RegisterStates(registry, AllRoleStates{});
  Register<UIPortBuildingMenuWindow>(registry);
  Register<UIPortBuildingMenuItem>(registry);
  Register<UIPortBuildingInfoWindow>(registry);
  Register<UIPortBuildingUpgradeWindow>(registry);
  Register<UIPortBuildingUpgradeConsume>(registry);
  Register<UIPortBuildingUpgradeDataItem>(registry);
  Register<UIPortBuildingUpgradeStar>(registry);
  Register<UIPayOutputWindow>(registry);
}

}  // namespace tv::port
