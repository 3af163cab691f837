#include "ship/RegisterTypes.h"

#include "data/DataCenter.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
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
#include "ship/UIFormationLableItem.h"
#include "ship/UIFormationRoomRoleItem.h"
#include "ship/UIFormationRoomWindow.h"
#include "ship/UIFormationWindow.h"
#include "ship/UIPowerChangeWindow.h"
#include "ship/UIPowerPanel.h"
#include "ship/UIRoomTagPanel.h"
#include "ship/UITeamEffectWindow.h"
#include "ui/UIWindow.h"

namespace tv::ship {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterClass<FormationManager, FrameworkModule>(registry);
  RegisterClass<BoatManager, engine::Behaviour, engine::Component>(registry);
  RegisterClass<Boat, engine::Behaviour, engine::Component>(registry);
  RegisterClass<BoatRoomManager, engine::Behaviour, engine::Component>(registry);
  RegisterClass<BoatRoleManager, engine::Behaviour, engine::Component>(registry);
  RegisterClass<BoatRoom, engine::Behaviour, engine::Component>(registry);
  RegisterClass<BoatRole, engine::Behaviour, engine::Component>(registry);
  RegisterClass<BoatRoleDragHandler, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIFormationRoomWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIFormationRoomRoleItem, engine::Behaviour, engine::Component>(registry);
  RegisterClass<BoatCamera, engine::Behaviour, engine::Component>(registry);
  RegisterClass<BoatCameraMove, engine::Behaviour, engine::Component>(registry);
  RegisterClass<BoatSceneManager, engine::Behaviour, engine::Component>(registry);
  RegisterClass<BoatSceneAnim, engine::Behaviour, engine::Component>(registry);
  RegisterClass<BoatTimePeriodManager, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIBoatChatWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIFormationWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIPowerChangeWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UITeamEffectWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIRoomTagPanel, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIPowerPanel, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIFormationLableItem, engine::Behaviour, engine::Component>(registry);

  engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  kinds.DeclareFields<BoatManager>(BoatManager::TemplateFields());
  kinds.DeclareFields<Boat>(Boat::TemplateFields());
  kinds.DeclareFields<BoatRoomManager>(BoatRoomManager::TemplateFields());
  kinds.DeclareFields<BoatRoleManager>(BoatRoleManager::TemplateFields());
  kinds.DeclareFields<BoatRoom>(BoatRoom::TemplateFields());
  kinds.DeclareFields<BoatRole>(BoatRole::TemplateFields());
  kinds.DeclareFields<BoatRoleDragHandler>(BoatRoleDragHandler::TemplateFields());
  kinds.DeclareFields<BoatCamera>(BoatCamera::TemplateFields());
  kinds.DeclareFields<BoatSceneManager>(BoatSceneManager::TemplateFields());
  kinds.DeclareFields<BoatSceneAnim>(BoatSceneAnim::TemplateFields());
  kinds.DeclareFields<BoatTimePeriodManager>(BoatTimePeriodManager::TemplateFields());
  kinds.DeclareFields<UIBoatChatWindow>(UIBoatChatWindow::TemplateFields());
  kinds.DeclareFields<UIPowerChangeWindow>(UIPowerChangeWindow::TemplateFields());
  kinds.DeclareFields<UITeamEffectWindow>(UITeamEffectWindow::TemplateFields());
  kinds.DeclareFields<UIRoomTagPanel>(UIRoomTagPanel::TemplateFields());
  kinds.DeclareFields<UIPowerPanel>(UIPowerPanel::TemplateFields());
  kinds.DeclareFields<UIFormationLableItem>(UIFormationLableItem::TemplateFields());

  DataCenter::makeBoatRecord = [](DataCenter& dataCenter) {
    dataCenter.SetBoatRecord(std::make_shared<DataCenterBoat>());
  };
}

}  // namespace tv::ship
