#include "ui/RegisterCrewWidgetTypes.h"

#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "platform/UIUserDetailWindow.h"
#include "progression/FunctionManager.h"
#include "ship/UIFormationLableItem.h"
#include "ship/UIFormationWindow.h"
#include "ship/UITeamEffectWindow.h"
#include "ui/UIFunction.h"
#include "ui/UIHeadPanel.h"
#include "ui/UIPowerPanel.h"
#include "ui/UIRoleAnim.h"
#include "ui/UIRoleSkillIcon.h"
#include "ui/UIRoleStar.h"
#include "ui/UIRoleTag.h"
#include "ui/UIRoleTagPanel.h"
#include "ui/UIRoomTag.h"
#include "ui/UIRoomTagPanel.h"
#include "ui/UITopBanner.h"
#include "ui/UITouch.h"
#include "ui/UIWindow.h"

namespace tv::ui {
namespace {

template <class T>
void RegisterWidget(engine::TypeRegistry& registry) {
  RegisterClass<T, engine::Behaviour, engine::Component>(registry);
  engine::ComponentKinds::Global().DeclareFields<T>(T::TemplateFields());
}

}  // namespace

void RegisterCrewWidgetTypes(engine::TypeRegistry& registry) {
  RegisterWidget<UIRoleAnim>(registry);
  RegisterWidget<UIRoleSkillIcon>(registry);
  RegisterWidget<UIRoleStar>(registry);
  RegisterWidget<UIRoleTag>(registry);
  RegisterWidget<UIRoomTag>(registry);
  RegisterWidget<UIRoleTagPanel>(registry);
  RegisterWidget<UIRoomTagPanel>(registry);
  RegisterWidget<UIPowerPanel>(registry);
  RegisterWidget<UIHeadPanel>(registry);
  RegisterWidget<UIFunction>(registry);
  RegisterWidget<UITopBanner>(registry);
  RegisterWidget<UITouch>(registry);
  RegisterWidget<UIFormationLableItem>(registry);

  // Windows take over UIWindow's fields.
  RegisterClass<UITeamEffectWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  engine::ComponentKinds::Global().DeclareFields<UITeamEffectWindow>(UITeamEffectWindow::TemplateFields());
  RegisterClass<UIUserDetailWindow, UIWindow, engine::Behaviour, engine::Component>(registry);
  engine::ComponentKinds::Global().DeclareFields<UIUserDetailWindow>(UIUserDetailWindow::TemplateFields());
  RegisterClass<UIFormationWindow, UIWindow, engine::Behaviour, engine::Component>(registry);

  RegisterClass<FunctionManager, FrameworkModule>(registry);
}

}  // namespace tv::ui
