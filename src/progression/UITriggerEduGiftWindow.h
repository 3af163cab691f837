#pragma once
// The triggered gift window of an offer that names a crew member (701), opened from the lobby's side
// panel: the crew's fragments in the offer, the gift's rewards, the crew's figure and name, the prices
// and the time left. It hides itself when the offer ends while it is shown.
//
// Template fields (besides UIWindow's): txtName, sgRole, roleAnim, rewardParent, rewardItem (the template
// tile, kept hidden), txtRefreshTime, txtPrice, txtOriginPrice, btnBuy, btnClose.
#include <vector>

#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIEffect_OnceScale.h"
#include "ui/UIRewardItem_Simple.h"
#include "ui/UIRoleAnim.h"
#include "ui/UIWindow.h"

namespace tv {

class UITriggerEduGiftWindow : public UIWindow {
 public:
  TV_CLASS(UITriggerEduGiftWindow, UIWindow);
  static engine::FieldList Fields();

  // The base show, the offer, and the countdown (a window without the offer's row hides at once).
  void Show() override;
  bool RefreshShow();
  void OnClickBuy();
  void OnClickClose() { Hide(); }

  // --- template
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::UiSkeleton> sgRole;
  engine::Ref<UIRoleAnim> roleAnim;
  engine::Ref<engine::Transform> rewardParent;
  engine::Ref<UIRewardItem_Simple> rewardItem;
  engine::Ref<engine::Text> txtRefreshTime;
  engine::Ref<engine::Text> txtPrice;
  engine::Ref<engine::Text> txtOriginPrice;
  engine::Ref<engine::Button> btnBuy;
  engine::Ref<engine::Button> btnClose;
  // --- state
  std::vector<engine::Ref<UIRewardItem_Simple>> m_rewardItems;
  std::vector<engine::Ref<UIEffect_OnceScale>> m_pops;

 protected:
  void Awake() override;

 private:
  engine::RoutineHandle countdown_;
};

}  // namespace tv
