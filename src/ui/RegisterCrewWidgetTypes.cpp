#include "ui/RegisterCrewWidgetTypes.h"

#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "ui/UIHeadPanel.h"
#include "ui/UIRoleAnim.h"
#include "ui/UIRoleStar.h"
#include "ui/UIRoleTag.h"
#include "ui/UIRoomTag.h"
#include "ui/UITouch.h"
#include "ui/UIWindow.h"

namespace tv::ui {
namespace {

template <class T>
void RegisterWidget(engine::TypeRegistry& registry) {
  RegisterClass<T, engine::Behaviour, engine::Component>(registry);
  engine::ComponentKinds::Global().DeclareFields<T>(T::Fields());
}

}  // namespace

void RegisterCrewWidgetTypes(engine::TypeRegistry& registry) {
  RegisterWidget<UIRoleAnim>(registry);
  RegisterWidget<UIRoleStar>(registry);
  RegisterWidget<UIRoleTag>(registry);
  RegisterWidget<UIRoomTag>(registry);
  RegisterWidget<UIHeadPanel>(registry);
  RegisterWidget<UITouch>(registry);
}

}  // namespace tv::ui
