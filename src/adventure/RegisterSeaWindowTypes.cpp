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
  kinds.DeclareFields<UIExploreWindow>(UIExploreWindow::TemplateFields());
  kinds.DeclareFields<UISailingEventInfoWindow>(UISailingEventInfoWindow::TemplateFields());
  kinds.DeclareFields<SailInfoItem>(SailInfoItem::TemplateFields());
  kinds.DeclareFields<UISailingAreaWindow>(UISailingAreaWindow::TemplateFields());
  kinds.DeclareFields<UISailingAreaItem>(UISailingAreaItem::TemplateFields());
  kinds.DeclareFields<UISailingAreaNoteWindow>(UISailingAreaNoteWindow::TemplateFields());
  kinds.DeclareFields<UISailingAreaWarningWindow>(UISailingAreaWarningWindow::TemplateFields());
}

}  // namespace tv::adventure
