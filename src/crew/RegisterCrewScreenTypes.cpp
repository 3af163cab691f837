#include "crew/RegisterCrewScreenTypes.h"

#include "crew/UIBindingSkillItem.h"
#include "crew/UIBindingSkillWindow.h"
#include "crew/UIRoleDetailItem.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv::crew {
namespace {

template <class T>
void RegisterWidget(engine::TypeRegistry& registry) {
  RegisterClass<T, engine::Behaviour, engine::Component>(registry);
  engine::ComponentKinds::Global().DeclareFields<T>(T::TemplateFields());
}

template <class T>
void RegisterScreen(engine::TypeRegistry& registry) {
  RegisterClass<T, UIWindow, engine::Behaviour, engine::Component>(registry);
  engine::ComponentKinds::Global().DeclareFields<T>(T::TemplateFields());
}

}  // namespace

void RegisterCrewScreenTypes(engine::TypeRegistry& registry) {
  RegisterWidget<UIBindingSkillItem>(registry);
  RegisterWidget<UIRoleDetailItem>(registry);
  RegisterScreen<UIBindingSkillWindow>(registry);
}

}  // namespace tv::crew
