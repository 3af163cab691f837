#pragma once
// The new-player gift window (pay id 601), opened from the lobby's side panel: its rewards, the crew it
// names, both prices and the purchase. The panels are set up on the first show and kept; the upper
// banner's event "moren" pops the reward cells.
//
// Template fields (besides UIWindow's): txtPrice, txtOriginPrice, rewardParent, rewardItem (the template
// cell, kept hidden), sgRole, roleAnim, txtName, sgBannerUp, sgBannerDown, sgRibbon, btnBuy, btnClose.
#include <vector>

#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "progression/UINewGiftReward.h"
#include "ui/UIEffect_OnceScale.h"
#include "ui/UIRoleAnim.h"
#include "ui/UIWindow.h"

namespace tv {

class UINewGiftWindow : public UIWindow {
 public:
  TV_CLASS(UINewGiftWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr const char* kPopEvent = "moren";

  // The base show; Init on the first show (a gift without its row hides the window at once); then the
  // figure, banners and ribbon play.
  void Show() override;
  // The gift's prices, one cell per reward entry and the first crew of the rewards; false without the
  // gift row.
  bool Init();
  void OnClickBuy();
  void OnClickClose() { Hide(); }

  // --- template
  engine::Ref<engine::Text> txtPrice;
  engine::Ref<engine::Text> txtOriginPrice;
  engine::Ref<engine::Transform> rewardParent;
  engine::Ref<UINewGiftReward> rewardItem;
  engine::Ref<engine::UiSkeleton> sgRole;
  engine::Ref<UIRoleAnim> roleAnim;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::UiSkeleton> sgBannerUp;
  engine::Ref<engine::UiSkeleton> sgBannerDown;
  engine::Ref<engine::UiSkeleton> sgRibbon;
  engine::Ref<engine::Button> btnBuy;
  engine::Ref<engine::Button> btnClose;
  // --- state
  bool m_init = false;
  std::vector<engine::Ref<UINewGiftReward>> m_rewardItems;
  std::vector<engine::Ref<UIEffect_OnceScale>> m_pops;

 protected:
  void Awake() override;
  // The banner's events: its animation state is made by its own Awake, after the window's.
  void Start() override;
};

}  // namespace tv
