#include "crew/RegisterCrewScreenTypes.h"

#include "crew/CrewTypeRegistration.h"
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
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv::crew {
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
