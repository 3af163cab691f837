#include "ui/RegisterPopupTypes.h"

#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "ui/UIAlertWindow.h"
#include "ui/UILitAlertItem.h"
#include "ui/UILitAlertWindow.h"
#include "ui/UIWindow.h"

namespace tv::ui {

void RegisterPopupTypes(engine::TypeRegistry& registry) {
  using engine::Behaviour;
  using engine::Component;
  RegisterClass<UIAlertWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UILitAlertWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UILitAlertItem, Behaviour, Component>(registry);

  engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  kinds.DeclareFields<UIAlertWindow>(UIAlertWindow::Fields());
  kinds.DeclareFields<UILitAlertWindow>(UILitAlertWindow::Fields());
  kinds.DeclareFields<UILitAlertItem>(UILitAlertItem::Fields());
}

}  // namespace tv::ui
