#include "adventure/RegisterSeaWindowTypes.h"

#include "adventure/UIExploreWindow.h"
#include "adventure/UISailingAreaNoteWindow.h"
#include "adventure/UISailingAreaWarningWindow.h"
#include "adventure/UISailingAreaWindow.h"
#include "adventure/UISailingEventInfoWindow.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv::adventure {

void RegisterSeaWindowTypes(engine::TypeRegistry& registry) {
  using engine::Behaviour;
  using engine::Component;
  RegisterClass<UIExploreWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UISailingEventInfoWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<SailInfoItem, Behaviour, Component>(registry);
  RegisterClass<UISailingAreaWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UISailingAreaItem, Behaviour, Component>(registry);
  RegisterClass<UISailingAreaNoteWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UISailingAreaWarningWindow, UIWindow, Behaviour, Component>(registry);

  engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  kinds.DeclareFields<UIExploreWindow>(UIExploreWindow::Fields());
  kinds.DeclareFields<UISailingEventInfoWindow>(UISailingEventInfoWindow::Fields());
  kinds.DeclareFields<SailInfoItem>(SailInfoItem::Fields());
  kinds.DeclareFields<UISailingAreaWindow>(UISailingAreaWindow::Fields());
  kinds.DeclareFields<UISailingAreaItem>(UISailingAreaItem::Fields());
  kinds.DeclareFields<UISailingAreaNoteWindow>(UISailingAreaNoteWindow::Fields());
  kinds.DeclareFields<UISailingAreaWarningWindow>(UISailingAreaWarningWindow::Fields());
}

}  // namespace tv::adventure
