/*
 * Makes the crew classes known to the type registry and connects the crew code to the player data
 * and the UI. After the registrations it lists the collection flags as a saved record and installs
 * three hooks: the reward item's crew detail, the factory of the roster record and the opener of
 * new-crew reveals. The hooks are static, so they apply to the whole program whichever registry is
 * passed.
 */
#include "crew/RegisterTypes.h"

#include "crew/DataCenterRole.h"
#include "crew/RegisterNewRoleRevealTypes.h"
#include "crew/RegisterRoleCollectTypes.h"
#include "crew/RoleCollectSave.h"
#include "crew/UIBindingSkillItem.h"
#include "crew/UIBindingSkillWindow.h"
#include "crew/UILevelUpConsumeItem.h"
#include "crew/UIOldNewRoleWindow.h"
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
#include "data/DataCenter.h"
#include "framework/Register.h"
#include "ui/UI.h"
#include "ui/UIRewardItem_Detail.h"

namespace tv::crew {

void RegisterTypes(engine::TypeRegistry& registry) {
  RegisterRoleCollectTypes(registry);
  RegisterNewRoleRevealTypes(registry);
  // The crew screens.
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

  UIRewardItem_Detail::showRoleDetail = [](int32_t roleId) {
    if (!UI::instance) return;
    if (auto* window = UI::instance->GetWindow<UIRoleDetailWindow>()) window->ShowWindow(roleId, {});
  };

  DataCenter::ListRecord(RoleCollectSave::self);
  // Each call builds a fresh roster and hands it to the data centre given, so no two data centres
  // share one through this factory.
  DataCenter::makeRoleRecord = [](DataCenter& dataCenter) {
    dataCenter.SetRoleRecord(std::make_shared<DataCenterRole>());
  };
  // Starts the reveal on a window that is a UIOldNewRoleWindow, which runs next when it closes.
  // With any other window no reveal will close later, so next runs at once; otherwise whatever
  // waits behind it would never continue.
  DataCenter::newRoleRevealOpener = [](UIWindow& window, const DataCenter::RewardList& rewards,
                                       DataCenter::CloseCallback next) {
    if (auto* reveal = dynamic_cast<UIOldNewRoleWindow*>(&window)) {
      reveal->ShowWindow(rewards, std::move(next));
      return;
    }
    if (next) next();
  };
}

}  // namespace tv::crew
