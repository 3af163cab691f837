/*
 * Registers the lobby's window and panel classes and fills the jumpTo hook of
 * UIItemDetailsAccessItem.
 */
#include "lobby/RegisterTypes.h"

#include "framework/Register.h"
#include "lobby/JumpManager.h"
#include "lobby/UIFunctionPanel.h"
#include "lobby/UIJumpGuideWindow.h"
#include "lobby/UILobbyWindow.h"
#include "lobby/UITopBanner.h"
#include "lobby/UITopCurrency.h"
#include "ui/UIItemDetailsAccessItem.h"

namespace tv::lobby {

void RegisterTypes(engine::TypeRegistry& registry) {
  Register<UILobbyWindow>(registry);
  Register<UIJumpGuideWindow>(registry);
  Register<UITopBanner>(registry);
  Register<UIFunctionPanel>(registry);
  Register<UITopCurrency>(registry);

  // The hook is static, so one assignment serves every access item and repeating it changes
  // nothing.
  UIItemDetailsAccessItem::jumpTo = &JumpManager::JumpByAccess;
}

}  // namespace tv::lobby
