#include "ui/RegisterTypes.h"

#include "engine/core/Behaviour.h"
#include "framework/Register.h"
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
  // Window manager, window base and input lock.
  Register<UI>(registry);
  Register<UIWindow>(registry);
  Register<LockWindow>(registry);
  // Window animations.
  Register<WindowAnimation>(registry);
  Register<WindowAnimationMove>(registry);
  Register<WindowAnimationPopupBelow>(registry);
  Register<WindowAnimationScale>(registry);
  Register<WindowAnimationTime>(registry);
  Register<WindowAnimationFade>(registry);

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
