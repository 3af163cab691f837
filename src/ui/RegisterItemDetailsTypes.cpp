#include "ui/RegisterItemDetailsTypes.h"

#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "ui/UIIgnoreRaycastAll.h"
#include "ui/UIItemDetailsAccessItem.h"
#include "ui/UIItemDetailsWindow.h"
#include "ui/UIWindow.h"

namespace tv::ui {

void RegisterItemDetailsTypes(engine::TypeRegistry& registry) {
  using engine::Behaviour;
  using engine::Component;
  RegisterClass<UIItemDetailsWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UIItemDetailsAccessItem, Behaviour, Component>(registry);
  RegisterClass<UIIgnoreRaycastAll, Behaviour, Component>(registry);

  engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  kinds.DeclareFields<UIItemDetailsWindow>(UIItemDetailsWindow::Fields());
  kinds.DeclareFields<UIItemDetailsAccessItem>(UIItemDetailsAccessItem::Fields());
}

}  // namespace tv::ui
