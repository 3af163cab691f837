#include "crew/RegisterCrewScreenTypes.h"

#include "crew/UIBindingSkillItem.h"
#include "crew/UIBindingSkillWindow.h"
#include "crew/UILevelUpConsumeItem.h"
#include "crew/UIRoleDetailInfoPanel.h"
#include "crew/UIRoleDetailItem.h"
#include "crew/UIRoleDetailLevelUpPanel.h"
#include "crew/UIRoleDetailStarUpPanel.h"
#include "crew/UIRoleDetailWindow.h"
#include "crew/UIRoleMainItem.h"
#include "crew/UIRoleMainQualityBtn.h"
#include "crew/UIRoleMainWindow.h"
#include "crew/UIRoleSelectButton.h"
#include "crew/UIRoleUpEffect.h"
#include "crew/UISkillLevelUpItem.h"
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
  RegisterWidget<UIRoleSelectButton>(registry);
  RegisterWidget<UILevelUpConsumeItem>(registry);
  RegisterWidget<UISkillLevelUpItem>(registry);
  RegisterWidget<UIRoleDetailInfoPanel>(registry);
  RegisterWidget<UIRoleDetailLevelUpPanel>(registry);
  RegisterWidget<UIRoleDetailStarUpPanel>(registry);
  RegisterWidget<UIRoleUpEffect>(registry);
  RegisterWidget<UIRoleMainItem>(registry);
  RegisterWidget<UIRoleMainQualityBtn>(registry);
  RegisterScreen<UIBindingSkillWindow>(registry);
  RegisterScreen<UIRoleDetailWindow>(registry);
  RegisterScreen<UIRoleMainWindow>(registry);
}

}  // namespace tv::crew
