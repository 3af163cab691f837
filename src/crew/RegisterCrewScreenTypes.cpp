/*
 * Registers the widgets and windows of the crew screens, then points the reward item's detail hook
 * at the crew detail window. The types go to the registry passed in, but the hook is static, so a
 * call with a separate registry still replaces it for the whole program.
 */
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
#include "crew/UIRoleSkillIcon.h"
#include "crew/UIRoleTagPanel.h"
#include "crew/UIRoleUpEffect.h"
#include "crew/UISkillLevelUpItem.h"
#include "framework/Register.h"
#include "ui/UI.h"
#include "ui/UIRewardItem_Detail.h"

namespace tv::crew {

void RegisterCrewScreenTypes(engine::TypeRegistry& registry) {
  Register<UIBindingSkillItem>(registry);
  Register<UIRoleDetailItem>(registry);
  Register<UIRoleSelectButton>(registry);
  Register<UILevelUpConsumeItem>(registry);
  Register<UISkillLevelUpItem>(registry);
  Register<UIRoleDetailInfoPanel>(registry);
  Register<UIRoleDetailLevelUpPanel>(registry);
  Register<UIRoleDetailStarUpPanel>(registry);
  Register<UIRoleUpEffect>(registry);
  Register<UIRoleMainItem>(registry);
  Register<UIRoleMainQualityBtn>(registry);
  Register<UIRoleSkillIcon>(registry);
  Register<UIRoleTagPanel>(registry);
  Register<UIBindingSkillWindow>(registry);
  Register<UIRoleDetailWindow>(registry);
  Register<UIRoleMainWindow>(registry);

  // The UI and the window are looked up when the hook is called, not when it is installed, so
  // neither has to exist during registration. When either is missing, the call does nothing.
  UIRewardItem_Detail::showRoleDetail = [](int32_t roleId) {
    if (!UI::instance) return;
    if (auto* window = UI::instance->GetWindow<UIRoleDetailWindow>()) window->ShowWindow(roleId, {});
  };
}

}  // namespace tv::crew
