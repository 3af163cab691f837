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
  kinds.DeclareFields<UISailingWindow>(UISailingWindow::Fields());
  kinds.DeclareFields<UIBoxFlyRewardItem>(UIBoxFlyRewardItem::Fields());
  kinds.DeclareFields<UISailingSetWindow>(UISailingSetWindow::Fields());
  kinds.DeclareFields<UISailingSetBoxItem>(UISailingSetBoxItem::Fields());
  kinds.DeclareFields<UISailingLogWindow>(UISailingLogWindow::Fields());
  kinds.DeclareFields<UISailingDateItem>(UISailingDateItem::Fields());
  kinds.DeclareFields<UISailingLogItem>(UISailingLogItem::Fields());
  kinds.DeclareFields<UIOfflineRewardWindow>(UIOfflineRewardWindow::Fields());
  kinds.DeclareFields<UIQuickTreasureHuntWindow>(UIQuickTreasureHuntWindow::Fields());
  kinds.DeclareFields<UISailingRewardWindow>(UISailingRewardWindow::Fields());
}

}  // namespace tv::sailing
