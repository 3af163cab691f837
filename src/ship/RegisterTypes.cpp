/*
 * Enters the ship scene's managers, components and windows in a type registry and tells the data
 * center how to make its boat record. RegisterTypes does both in one call: first the
 * registrations, then the factory in DataCenter::makeBoatRecord. The registrations go to the
 * registry passed in, whereas the factory is static and so shared by the whole program, whichever
 * registry was used.
 */
#include "ship/RegisterTypes.h"

#include "data/DataCenter.h"
#include "framework/Register.h"
#include "ship/Boat.h"
#include "ship/BoatCamera.h"
#include "ship/BoatCameraMove.h"
#include "ship/BoatManager.h"
#include "ship/BoatRole.h"
#include "ship/BoatRoleDragHandler.h"
#include "ship/BoatRoleManager.h"
#include "ship/BoatRoom.h"
#include "ship/BoatRoomManager.h"
#include "ship/BoatSceneAnim.h"
#include "ship/BoatSceneManager.h"
#include "ship/BoatTimePeriodManager.h"
#include "ship/DataCenterBoat.h"
#include "ship/FormationManager.h"
#include "ship/UIBoatChatWindow.h"
#include "ship/UIBoatInfoPanel.h"
#include "ship/UIBoatLevelUpConsumptionItem.h"
#include "ship/UIBoatLevelUpRoom.h"
#include "ship/UIBoatRoom.h"
#include "ship/UIBoatRoomDetailInfo.h"
#include "ship/UIBoatRoomsPanel.h"
#include "ship/UIBoatWindow.h"
#include "ship/UIChangeBoatWindow.h"
#include "ship/UIFormationBindingSkill.h"
#include "ship/UIFormationBindingSkillsPanel.h"
#include "ship/UIFormationLableItem.h"
#include "ship/UIFormationRoleDrag.h"
#include "ship/UIFormationRoleItem.h"
#include "ship/UIFormationRoomRoleItem.h"
#include "ship/UIFormationRoomRoles.h"
#include "ship/UIFormationRoomTopPanel.h"
#include "ship/UIFormationRoomWindow.h"
#include "ship/UIFormationWindow.h"
#include "ship/UIPortBuildingDispatchTopPanel.h"
#include "ship/UIPowerChangeWindow.h"
#include "ship/UIPowerPanel.h"
#include "ship/UIRoomAttributeItem.h"
#include "ship/UIRoomTagPanel.h"
#include "ship/UITeamEffectPanel.h"
#include "ship/UITeamEffectWindow.h"

namespace tv::ship {

void RegisterTypes(engine::TypeRegistry& registry) {
  // A framework module rather than a part of the scene. Registering makes only the type known; the
  // module starts to listen to seat changes when its Init is called.
  Register<FormationManager>(registry);
  Register<BoatManager>(registry);
  Register<Boat>(registry);
  Register<BoatRoomManager>(registry);
  Register<BoatRoleManager>(registry);
  Register<BoatRoom>(registry);
  Register<BoatRole>(registry);
  Register<BoatRoleDragHandler>(registry);
  // Windows and the items and panels they are built from are entered one by one. A new class that
  // data refers to by name needs its include above and its own line here.
  Register<UIFormationRoomWindow>(registry);
  Register<UIFormationRoomRoleItem>(registry);
  Register<UIFormationRoomRoles>(registry);
  Register<UIFormationRoomTopPanel>(registry);
  Register<UIFormationRoleDrag>(registry);
  Register<UIFormationRoleItem>(registry);
  Register<UIRoomAttributeItem>(registry);
  Register<BoatCamera>(registry);
  Register<BoatCameraMove>(registry);
  Register<BoatSceneManager>(registry);
  Register<BoatSceneAnim>(registry);
  Register<BoatTimePeriodManager>(registry);
  Register<UIBoatChatWindow>(registry);
  Register<UIFormationWindow>(registry);
  Register<UIBoatInfoPanel>(registry);
  Register<UIBoatRoom>(registry);
  Register<UIFormationBindingSkillsPanel>(registry);
  Register<UIFormationBindingSkill>(registry);
  Register<UITeamEffectPanel>(registry);
  Register<UIPowerChangeWindow>(registry);
  Register<UITeamEffectWindow>(registry);
  Register<UIRoomTagPanel>(registry);
  Register<UIPowerPanel>(registry);
  Register<UIFormationLableItem>(registry);
  Register<UIPortBuildingDispatchTopPanel>(registry);
  Register<UIBoatWindow>(registry);
  Register<UIBoatRoomsPanel>(registry);
  Register<UIBoatLevelUpRoom>(registry);
  Register<UIBoatRoomDetailInfo>(registry);
  Register<UIBoatLevelUpConsumptionItem>(registry);
  Register<UIChangeBoatWindow>(registry);

  // The record is made when the factory is called, not here, and each call gives the data center
  // it receives a new DataCenterBoat. The lambda captures nothing, so it stays valid after this
  // function returns, and a second registration merely assigns the same function again.
  DataCenter::makeBoatRecord = [](DataCenter& dataCenter) {
    dataCenter.SetBoatRecord(std::make_shared<DataCenterBoat>());
  };
}

}  // namespace tv::ship
