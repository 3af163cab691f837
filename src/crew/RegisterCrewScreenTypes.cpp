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
#include "crew/UIRoleSkillIcon.h"
#include "crew/UIRoleTagPanel.h"
#include "crew/UIRoleUpEffect.h"
#include "crew/UISkillLevelUpItem.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "ui/UI.h"
#include "ui/UIRewardItem_Detail.h"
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
  RegisterWidget<UIRoleSkillIcon>(registry);
  RegisterWidget<UIRoleTagPanel>(registry);
  RegisterScreen<UIBindingSkillWindow>(registry);
  RegisterScreen<UIRoleDetailWindow>(registry);
  RegisterScreen<UIRoleMainWindow>(registry);

  UIRewardItem_Detail::showRoleDetail = [](int32_t roleId) {
    if (!UI::instance) return;
    if (auto* window = UI::instance->GetWindow<UIRoleDetailWindow>()) window->ShowWindow(roleId, {});
  };
}

}  // namespace tv::crew
