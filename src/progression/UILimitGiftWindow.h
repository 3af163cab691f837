#pragma once
// The limited gifts offered once the new-player gift is bought, opened from the lobby's side panel: the
// develop gift (602, tab 1) and the crew gift (603, tab 2), with a tab bar while both are on sale. Each
// frame the time left is rewritten; when the shown gift's time is up the window switches to the other
// one or hides.
//
// The new-player purchase the times count from is read on every show: a login replaces the purchase
// history, and the panels set up on the first show are kept.
//
// Template fields (besides UIWindow's): objTabs, btnDevelop, btnCrew, objDevelopMark, objCrewMark,
// txtDevelop, txtCrew, txtTitle, objDevelopPanel, sgDevelopRole, developRoleAnim, txtDevelopName,
// objCrewPanel, sgCrewLeft, crewLeftAnim, txtCrewLeftName, sgCrewRight, crewRightAnim, txtCrewRightName,
// skillItem, rewardParent, rewardItem (the template tile, kept hidden), txtLastTime, txtPrice,
// txtOriginPrice, sgBannerUp, sgBannerDown, sgRibbon, btnBuy, btnClose.
#include <cstdint>
#include <vector>

#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "progression/UILimitGiftSkillItem.h"
#include "ui/UIEffect_OnceScale.h"
#include "ui/UIRewardItem_Simple.h"
#include "ui/UIRoleAnim.h"
#include "ui/UIWindow.h"

namespace tv {

class UILimitGiftWindow : public UIWindow {
 public:
  TV_CLASS(UILimitGiftWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr const char* SELECTCOLOR = "3B1A0C";
  static constexpr const char* UNSELECTCOLOR = "6D2D0D";
  static constexpr const char* kDevelopTitle = "大幅提升船员能力！";
  static constexpr const char* kCrewTitle = "立刻拥有顶级船员羁绊！";
  static constexpr int32_t kDevelopTab = 1;
  static constexpr int32_t kCrewTab = 2;

  void Show() override;
  void RefreshShow();
  // Which gift is shown; false (the window hidden) when neither is on sale or the shown gift has no row.
  bool RefreshConfig();
  void RefreshTop();
  void RefreshRewards();
  void RefreshTime();
  void RefreshButton();
  void OnClickDevelop();
  void OnClickCrew();
  void OnClickBuy();
  void OnClickClose() { Hide(); }
  // The seconds the shown gift has left.
  int64_t SecondsLeft() const;

  // --- template
  engine::Ref<engine::Object> objTabs;
  engine::Ref<engine::Button> btnDevelop;
  engine::Ref<engine::Button> btnCrew;
  engine::Ref<engine::Object> objDevelopMark;
  engine::Ref<engine::Object> objCrewMark;
  engine::Ref<engine::Text> txtDevelop;
  engine::Ref<engine::Text> txtCrew;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Object> objDevelopPanel;
  engine::Ref<engine::UiSkeleton> sgDevelopRole;
  engine::Ref<UIRoleAnim> developRoleAnim;
  engine::Ref<engine::Text> txtDevelopName;
  engine::Ref<engine::Object> objCrewPanel;
  engine::Ref<engine::UiSkeleton> sgCrewLeft;
  engine::Ref<UIRoleAnim> crewLeftAnim;
  engine::Ref<engine::Text> txtCrewLeftName;
  engine::Ref<engine::UiSkeleton> sgCrewRight;
  engine::Ref<UIRoleAnim> crewRightAnim;
  engine::Ref<engine::Text> txtCrewRightName;
  engine::Ref<UILimitGiftSkillItem> skillItem;
  engine::Ref<engine::Transform> rewardParent;
  engine::Ref<UIRewardItem_Simple> rewardItem;
  engine::Ref<engine::Text> txtLastTime;
  engine::Ref<engine::Text> txtPrice;
  engine::Ref<engine::Text> txtOriginPrice;
  engine::Ref<engine::UiSkeleton> sgBannerUp;
  engine::Ref<engine::UiSkeleton> sgBannerDown;
  engine::Ref<engine::UiSkeleton> sgRibbon;
  engine::Ref<engine::Button> btnBuy;
  engine::Ref<engine::Button> btnClose;
  // --- state
  int32_t m_tab = kDevelopTab;
  int32_t m_giftId = 0;
  // The new-player gift's purchase date, read on each show.
  int32_t m_newGiftBuyDate = 0;
  bool m_init = false;
  std::vector<engine::Ref<UIRewardItem_Simple>> m_rewardItems;
  std::vector<engine::Ref<UIEffect_OnceScale>> m_pops;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  void SetUpPanels();
};

}  // namespace tv
