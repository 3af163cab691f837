#include "lobby/RegisterTypes.h"

#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "lobby/UILobbyWindow.h"
#include "ui/UIWindow.h"

namespace tv::lobby {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterClass<UILobbyWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  engine::ComponentKinds::Global().DeclareFields<UILobbyWindow>(UILobbyWindow::TemplateFields());
}

}  // namespace tv::lobby
