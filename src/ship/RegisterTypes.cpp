#include "ship/RegisterTypes.h"

#include "data/DataCenter.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "ship/BoatManager.h"
#include "ship/DataCenterBoat.h"
#include "ship/FormationManager.h"
#include "ship/UIBoatChatWindow.h"
#include "ship/UIFormationLableItem.h"
#include "ship/UIFormationWindow.h"
#include "ship/UIPowerPanel.h"
#include "ship/UIRoomTagPanel.h"
#include "ship/UITeamEffectWindow.h"
#include "ui/UIWindow.h"

namespace tv::ship {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterClass<FormationManager, FrameworkModule>(registry);
  RegisterClass<BoatManager, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIBoatChatWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIFormationWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UITeamEffectWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIRoomTagPanel, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIPowerPanel, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIFormationLableItem, engine::Behaviour, engine::Component>(registry);

  engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  kinds.DeclareFields<UITeamEffectWindow>(UITeamEffectWindow::Fields());
  kinds.DeclareFields<UIRoomTagPanel>(UIRoomTagPanel::Fields());
  kinds.DeclareFields<UIPowerPanel>(UIPowerPanel::Fields());
  kinds.DeclareFields<UIFormationLableItem>(UIFormationLableItem::Fields());

  DataCenter::makeBoatRecord = [](DataCenter& dataCenter) {
    dataCenter.SetBoatRecord(std::make_shared<DataCenterBoat>());
  };
}

}  // namespace tv::ship
