#pragma once
// The battle pass track window, opened from the lobby's side panel: one row per level of the running
// season and the repeat row, the level and its experience bar, the buy-a-level strip drawn over a
// placeholder that follows the current level in the list, the remaining time, the season's top crew
// member and the activation, claim-all, detail and experience buttons. It only reads the pass module
// and calls it; the activation buys the season's pay id and acts only on a successful purchase.
//
// Every login replaces the module's pass and an account change re-creates the module: the window takes
// the module and its pass on each show and rebuilds its rows when the pass belongs to another season than
// the one they were built for. It hides itself once the season has ended (or when there is no pass).
//
// Template fields (besides UIWindow's): battlePassItem and battlePassExtraItem (the inactive row
// templates, outside the list), takePlace (the placeholder inside the list), buyLevelPanel, btnActivate,
// btnClaim, btnDetail, btnBuyLevel, btnExperience, btnClose, imgClaimed, objEffect, txtActivate,
// txtBuyCost, txtLevel, txtExperience, txtTitle, txtLeftTime, txtClaim, imgClaim, contentParent,
// imgProgressBottom, imgProgress, sgRole, scroll.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/ConfigTask.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"
#include "framework/ModuleRef.h"
#include "platform/PayManager.h"
#include "progression/BattlePassManager.h"
#include "progression/DataBattlePass.h"
#include "progression/UIBattlePassExtraItem.h"
#include "progression/UIBattlePassItem.h"
#include "ui/UIWindow.h"

namespace tv {

class UIBattlePassWindow : public UIWindow {
 public:
  TV_CLASS(UIBattlePassWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr const char* kActivateSuffix = " 激活";
  static constexpr const char* kTitlePaid = "提升冒险执照等级，领取强力SSR船员！";
  static constexpr const char* kTitleFree = "立即激活冒险执照，领取超多高级奖励！";
  static constexpr const char* kClaimOnButton = "universal_btn_bottom04";
  static constexpr const char* kClaimOnText = "4B548F";
  static constexpr const char* kClaimOffButton = "universal_btn_bottom02";
  static constexpr const char* kClaimOffText = "4D4D4D";
  static constexpr const char* kActivateAsk = "要激活冒险执照来解锁高级奖励吗？";
  static constexpr const char* kNoDiamonds = "钻石不足，是否立刻前往购买";
  static constexpr const char* kBuyLevelTitle = "快速解锁等级";
  static constexpr const char* kBuyLevelAsk = "是否立刻解锁下个等级？";

  // Takes the module and its pass, builds the rows when they are missing or of another season, jumps
  // to the level of interest and refreshes; subscribes to the pass's changes.
  void Show() override;
  void Hide() override;
  void OnClickClose() { Hide(); }

  // The level rows (the season's rows from the second on, none above the top level), the repeat row,
  // the final crew, its figure and the activation price.
  void InitShow();
  void SetFinalRoleId();
  void JumpTo();
  // The lowest level from 1 to the top with a claimable reward; -1 when none.
  int32_t GetClaimableLevel() const;
  void RefreshShow();
  // The level, "{0}/{1}" and the bar: inside a level against that level's row, at the top level against
  // the repeat row; a full bar when that row is missing or needs no experience.
  void RefreshLevel();
  // The placeholder after the current level's row with the strip over it; both hidden at the top level
  // or without the current level's row.
  void RefreshBuyLevel();
  void OnScroll();
  void RefreshButton();
  void RefreshRoleReward();
  // Hides the window once the season has ended (or without a pass); else the remaining time.
  void RefreshTime();

  void OnClickActivate();
  // Starts the purchase of the season's pay id, the result going to PayCallBack.
  void StartActivation();
  void PayCallBack(EPayResult result);
  void OnClickClaim();
  void OnClickBuyLevel();
  void OnClickDetail();
  void OnClickExperience();
  void OnShowEffectObject() override;
  void OnHideEffectObject() override;

  BattlePassManager* Module() { return m_battlePass.Resolve(); }

  // --- template
  engine::Ref<UIBattlePassItem> battlePassItem;
  engine::Ref<UIBattlePassExtraItem> battlePassExtraItem;
  engine::Ref<engine::RectTransform> takePlace;
  engine::Ref<engine::RectTransform> buyLevelPanel;
  engine::Ref<engine::Button> btnActivate;
  engine::Ref<engine::Button> btnClaim;
  engine::Ref<engine::Button> btnDetail;
  engine::Ref<engine::Button> btnBuyLevel;
  engine::Ref<engine::Button> btnExperience;
  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::Object> imgClaimed;
  engine::Ref<engine::Object> objEffect;
  engine::Ref<engine::Text> txtActivate;
  engine::Ref<engine::Text> txtBuyCost;
  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Text> txtExperience;
  engine::Ref<engine::Text> txtTitle;
  engine::Ref<engine::Text> txtLeftTime;
  engine::Ref<engine::Text> txtClaim;
  engine::Ref<engine::Image> imgClaim;
  engine::Ref<engine::RectTransform> contentParent;
  engine::Ref<engine::RectTransform> imgProgressBottom;
  engine::Ref<engine::RectTransform> imgProgress;
  engine::Ref<engine::UiSkeleton> sgRole;
  engine::Ref<engine::ScrollRect> scroll;
  // --- state
  bool m_bFirstInit = true;
  std::shared_ptr<DataBattlePass> dataBattlePass;
  std::vector<engine::Ref<UIBattlePassItem>> battlePassItems;
  engine::Ref<UIBattlePassExtraItem> uIBattlePassExtraItem;
  float m_fWidth = 0;
  int32_t finalRoleId = 0;
  std::shared_ptr<const ConfigBattlePassReward> finalRoleReward;
  int32_t finalRewardType = DataBattlePass::kFree;
  // The season the rows were built for (0: none yet).
  int32_t m_iSeasonId = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The season's rows the track shows, in table order: from the second on, none above the top level.
  std::vector<std::shared_ptr<const ConfigBattlePassReward>> TrackRows() const;
  // The current level's row; null (logged) when the season has none.
  std::shared_ptr<const ConfigBattlePassReward> CurrentRow() const;
  UIBattlePassItem* Row(size_t index);
  // The placeholder at the child index of the current level, just after that level's row.
  void PlacePlaceholder();
  void OnScrollChanged(engine::Vector2 position);
  void OnBattlePass(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);

  ModuleRef<BattlePassManager> m_battlePass;
  bool m_subscribed = false;
};

}  // namespace tv
