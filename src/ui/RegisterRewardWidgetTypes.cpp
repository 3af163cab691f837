#include "ui/RegisterRewardWidgetTypes.h"

#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "ui/UICurrencyLabel.h"
#include "ui/UIEarnRewardsItem.h"
#include "ui/UIEarnRewardsWindow.h"
#include "ui/UIFlyRewardsItem.h"
#include "ui/UIFlyRewardsWindow.h"
#include "ui/UIPropIcon.h"
#include "ui/UIRewardIcon.h"
#include "ui/UIRewardItem.h"
#include "ui/UIRewardItem_Detail.h"
#include "ui/UIRewardItem_Simple.h"
#include "ui/UIWindow.h"

namespace tv::ui {

void RegisterRewardWidgetTypes(engine::TypeRegistry& registry) {
  using engine::Behaviour;
  using engine::Component;
  RegisterClass<UIPropIcon, Behaviour, Component>(registry);
  RegisterClass<UIRewardIcon, Behaviour, Component>(registry);
  RegisterClass<UIRewardItem, Behaviour, Component>(registry);
  RegisterClass<UIRewardItem_Detail, Behaviour, Component>(registry);
  RegisterClass<UIRewardItem_Simple, Behaviour, Component>(registry);
  RegisterClass<UICurrencyLabel, Behaviour, Component>(registry);
  RegisterClass<UIEarnRewardsItem, Behaviour, Component>(registry);
  RegisterClass<UIFlyRewardsItem, Behaviour, Component>(registry);
  RegisterClass<UIEarnRewardsWindow, UIWindow, Behaviour, Component>(registry);
  RegisterClass<UIFlyRewardsWindow, UIWindow, Behaviour, Component>(registry);

  engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  kinds.DeclareFields<UIPropIcon>(UIPropIcon::Fields());
  kinds.DeclareFields<UIRewardIcon>(UIRewardIcon::Fields());
  kinds.DeclareFields<UIRewardItem>(UIRewardItem::Fields());
  kinds.DeclareFields<UIRewardItem_Detail>(UIRewardItem_Detail::Fields());
  kinds.DeclareFields<UIRewardItem_Simple>(UIRewardItem_Simple::Fields());
  kinds.DeclareFields<UICurrencyLabel>(UICurrencyLabel::Fields());
  kinds.DeclareFields<UIEarnRewardsItem>(UIEarnRewardsItem::Fields());
  kinds.DeclareFields<UIFlyRewardsItem>(UIFlyRewardsItem::Fields());
  kinds.DeclareFields<UIEarnRewardsWindow>(UIEarnRewardsWindow::Fields());
  kinds.DeclareFields<UIFlyRewardsWindow>(UIFlyRewardsWindow::Fields());
}

}  // namespace tv::ui
