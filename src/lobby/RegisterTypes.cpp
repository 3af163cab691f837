#include "lobby/RegisterTypes.h"

#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "lobby/JumpManager.h"
#include "lobby/UIJumpGuideWindow.h"
#include "lobby/UILobbyWindow.h"
#include "lobby/UITopBanner.h"
#include "lobby/UITopCurrency.h"
#include "ui/UIItemDetailsAccessItem.h"
#include "ui/UIWindow.h"

namespace tv::lobby {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterClass<UILobbyWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIJumpGuideWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UITopBanner, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UITopCurrency, engine::Behaviour, engine::Component>(registry);

  engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  kinds.DeclareFields<UILobbyWindow>(UILobbyWindow::Fields());
  kinds.DeclareFields<UIJumpGuideWindow>(UIJumpGuideWindow::Fields());
  kinds.DeclareFields<UITopBanner>(UITopBanner::Fields());

  UIItemDetailsAccessItem::jumpTo = &JumpManager::JumpByAccess;
}

}  // namespace tv::lobby
