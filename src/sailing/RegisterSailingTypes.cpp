#include "sailing/RegisterSailingTypes.h"

#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "sailing/SailingManager.h"
#include "sailing/UIOfflineRewardWindow.h"
#include "sailing/UIQuickTreasureHuntWindow.h"
#include "sailing/UISailingLogWindow.h"
#include "sailing/UISailingRewardWindow.h"
#include "sailing/UISailingSetWindow.h"
#include "sailing/UISailingWindow.h"
#include "ui/UIWindow.h"

namespace tv::sailing {

void RegisterSailingTypes(engine::TypeRegistry& registry) {
  using engine::Behaviour;
  using engine::Component;
  RegisterClass<SailingManager, FrameworkModule>(registry);
  RegisterClass<UISailingWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UIBoxFlyRewardItem, Behaviour, Component>(registry);
  RegisterClass<UISailingSetWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UISailingSetBoxItem, Behaviour, Component>(registry);
  RegisterClass<UISailingLogWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UISailingDateItem, engine::RecyclingCell, Behaviour, Component>(registry);
  RegisterClass<UISailingLogItem, Behaviour, Component>(registry);
  RegisterClass<UIOfflineRewardWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UIQuickTreasureHuntWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UISailingRewardWindow, UIWindow, Behaviour, Component>(registry);

  engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  kinds.DeclareFields<UISailingWindow>(UISailingWindow::TemplateFields());
  kinds.DeclareFields<UIBoxFlyRewardItem>(UIBoxFlyRewardItem::TemplateFields());
  kinds.DeclareFields<UISailingSetWindow>(UISailingSetWindow::TemplateFields());
  kinds.DeclareFields<UISailingSetBoxItem>(UISailingSetBoxItem::TemplateFields());
  kinds.DeclareFields<UISailingLogWindow>(UISailingLogWindow::TemplateFields());
  kinds.DeclareFields<UISailingDateItem>(UISailingDateItem::TemplateFields());
  kinds.DeclareFields<UISailingLogItem>(UISailingLogItem::TemplateFields());
  kinds.DeclareFields<UIOfflineRewardWindow>(UIOfflineRewardWindow::TemplateFields());
  kinds.DeclareFields<UIQuickTreasureHuntWindow>(UIQuickTreasureHuntWindow::TemplateFields());
  kinds.DeclareFields<UISailingRewardWindow>(UISailingRewardWindow::TemplateFields());
}

}  // namespace tv::sailing
