#include "ui/RegisterTypes.h"

#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "ui/DataCenterWindowHooks.h"
#include "ui/LockWindow.h"
#include "ui/RegisterButtonTypes.h"
#include "ui/RegisterCrewWidgetTypes.h"
#include "ui/RegisterItemDetailsTypes.h"
#include "ui/RegisterPopupTypes.h"
#include "ui/RegisterRedDotTypes.h"
#include "ui/RegisterRewardWidgetTypes.h"
#include "ui/RegisterRichTextTypes.h"
#include "ui/UI.h"
#include "ui/UIWindow.h"
#include "ui/WindowAnimation.h"
#include "ui/WindowAnimationFade.h"
#include "ui/WindowAnimationMove.h"
#include "ui/WindowAnimationPopupBelow.h"
#include "ui/WindowAnimationScale.h"
#include "ui/WindowAnimationTime.h"

namespace tv::ui {

void RegisterTypes(engine::TypeRegistry& registry) {
  using engine::Behaviour;
  using engine::Component;
  // Window manager, window base and input lock.
  RegisterClass<UI, Behaviour, Component>(registry);
  RegisterClass<UIWindow, Behaviour, Component>(registry);
  RegisterClass<LockWindow, Behaviour, Component>(registry);
  // Window animations.
  RegisterClass<WindowAnimation, Behaviour, Component>(registry);
  RegisterClass<WindowAnimationMove, WindowAnimation, Behaviour, Component>(registry);
  RegisterClass<WindowAnimationPopupBelow, WindowAnimation, Behaviour, Component>(registry);
  RegisterClass<WindowAnimationScale, WindowAnimation, Behaviour, Component>(registry);
  RegisterClass<WindowAnimationTime, WindowAnimation, Behaviour, Component>(registry);
  RegisterClass<WindowAnimationFade, WindowAnimationTime, WindowAnimation, Behaviour, Component>(registry);

  engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  kinds.DeclareFields<UI>(UI::Fields());
  kinds.DeclareFields<UIWindow>(UIWindow::Fields());
  kinds.DeclareFields<WindowAnimationMove>(WindowAnimationMove::Fields());
  kinds.DeclareFields<WindowAnimationPopupBelow>(WindowAnimationPopupBelow::Fields());
  kinds.DeclareFields<WindowAnimationScale>(WindowAnimationScale::Fields());
  kinds.DeclareFields<WindowAnimationTime>(WindowAnimationTime::Fields());

  RegisterRichTextTypes(registry);
  RegisterButtonTypes(registry);
  RegisterPopupTypes(registry);
  RegisterRedDotTypes(registry);
  RegisterCrewWidgetTypes(registry);
  RegisterRewardWidgetTypes(registry);
  // The item popup's template attaches CustomButton, so the buttons come first.
  RegisterItemDetailsTypes(registry);
  // The data centre reaches its reward pop-ups through these.
  InstallDataCenterWindowHooks();
}

}  // namespace tv::ui
