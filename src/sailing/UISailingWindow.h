#pragma once
// The Sail tab's screen over the ship scene: the box that opens next as a skeleton chest with the count
// held against the ship's capacity, the production tips (countdown, cost short, full, boxes added), and
// the buttons for opening, automatic opening, bet settings, the log, the formation, the quick treasure
// hunt, the quick opening and the ship zoom. The sailing module drives it while it is set and visible.
// Its template marks it culling: shown after the lobby on the same layer, it is part of the lobby's Sail
// tab, so the window manager's top-window search passes over it and the module finds the lobby in front.
//
// The open sequence (one at a time, guarded by isSailing) asks the module to open the box, then plays the
// chest animation of the award quality, the new-crew reveals, the special-reward pop-up, the level-up
// window and the reward row; hiding the window stops it (rewards already granted stay granted).
//
// Template fields (besides UIWindow's): the layout references below, by path. Buttons are taken from the
// button fields (btnBox at "Content/boxContent/btnBox", the guide's target); the test buttons exist only
// in builds with the debug tools.
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/RewardEntry.h"
#include "engine/anim/StateAnimator.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineRecord.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/GameEnums.h"
#include "framework/GameEventArgs.h"
#include "framework/ModuleRef.h"
#include "sailing/SailingManager.h"
#include "ui/RepeatButton.h"
#include "ui/UIRewardItem_Simple.h"
#include "ui/UIWindow.h"

namespace tv {

class RedDotNode;

// One flying reward icon of the open sequence.
class UIBoxFlyRewardItem : public engine::Behaviour {
 public:
  TV_CLASS(UIBoxFlyRewardItem, engine::Behaviour);
  static engine::FieldList Fields();

  // Icon and "+" + num, transparent and active; after indexDelay × index s the cue of gold (1) or
  // experience (1003), the animation "box_reward_fly", and inactive 0.5 s later.
  void PlayShowAnim(int32_t propId, int32_t num, int32_t index);
  void PlayFlyAnim();
  void OnAnimFinish();

  engine::Ref<engine::Image> imgProp;
  engine::Ref<engine::Text> txtPropNum;
  engine::Ref<engine::StateAnimator> itemAnim;
  float indexDelay = 0.1f;
  int32_t propId = 0;
};

class UISailingWindow : public UIWindow {
 public:
  TV_CLASS(UISailingWindow, UIWindow);
  static engine::FieldList Fields();

  // The tip state the module asks for: 0 none, 1 cost short, 2 producing, 3 boxes added, 4 full. Written
  // by the module whether or not a window exists.
  static inline int32_t BOX_TIPS_STATE = 0;

  static constexpr std::array<const char*, 4> arrBoxOpenAnim{"open_blue", "open_purple", "open_orange",
                                                             "open_orange"};
  static constexpr std::array<const char*, 4> arrBoxIdleAnim{"idle_open_blue", "idle_open_purple",
                                                             "idle_open_orange", "idle_open_orange"};
  static constexpr std::array<const char*, 4> arrBoxSoundNames{"ui_box_blue", "ui_box_purple",
                                                               "ui_box_orange", "ui_box_orange"};
  static constexpr std::array<float, 4> arrBoxOpenAnimTime{2.36f, 2.36f, 3.1f, 2.93f};
  static constexpr float kBoxOriginX = 650;
  static constexpr float kBoxOriginY = 300;

#if TV_DEBUG_TOOLS
  // The story rows the test story plays.
  static constexpr int32_t kTestStoryStartId = 9900801;
  static constexpr int32_t kTestStoryEndId = 9900819;
  // The enemy side's name in the test battle.
  static constexpr const char* kTestEnemyName = "测试敌人";
#endif

  // The index of the four arrays for an award quality: quality − 1 kept within 0..3.
  static size_t AnimIndex(int32_t quality);

  // --- called by the lobby
  void ShowWindow();
  void Hide() override;
  void OnShowEffectObject() override;
  void OnHideEffectObject() override;
  bool IsShowAnimationPlaying() const override;

  // --- called by the module
  void RefreshAutoSailUI();
  void RefreshBoxNum();
  void RefreshBoxSkin();
  void RefreshBoxTipState();
  void RefreshCreateBoxCountTime(int32_t remainTime);
  void UpdateAutoSail();
  // Shows the level-up window when the module holds a pending level-up.
  void CheckUserLevelUp();

  // --- buttons
  void OnClickOpenBox();
  void OnClickAutoSail();
  void OnClickPlus();
  void OnClickMinus();
  void OnClickLongPlus();
  void OnClickLongMinus();
  void OnClickSailLog();
  void OnClickSetBet();
  void OnClickTeam();
  void OnClickQuickTreasureHunt();
  void OnClickQuickOpenBox();
  void OnClickBag() {}
#if TV_DEBUG_TOOLS
  void OnClickTestFgiht();
  void TestStory();
#endif

  // --- layout
  engine::Ref<engine::Image> autoSailImg1;
  engine::Ref<engine::Image> autoSailImg2;
  engine::Ref<engine::CanvasGroup> content;
  engine::Ref<engine::Text> txtBoxNum;
  engine::Ref<engine::Text> txtCurrBet;
  engine::Ref<engine::Text> txtCountTime;
  engine::Ref<engine::Text> txtAddBoxNum;
  engine::Ref<engine::Text> txtCostPropNum;
  engine::Ref<engine::Transform> imgLogRedPoint;
  engine::Ref<engine::Transform> transPropFather;
  engine::Ref<UIBoxFlyRewardItem> prefFlyRewardsItem;
  engine::Ref<engine::UiSkeleton> boxSkeletonAnim;
  engine::Ref<engine::RectTransform> rectBoxNumFather;
  engine::Ref<engine::RectTransform> create_boxFather;
  engine::Ref<engine::StateAnimator> create_boxAnimator;
  engine::Ref<engine::UiSkeleton> create_boxAnim;
  engine::Ref<engine::StateAnimator> addBoxAnim;
  engine::Ref<engine::Image> imgAddBox;
  engine::Ref<engine::Transform> objCostTip;
  engine::Ref<engine::Transform> objMaxTips;
  engine::Ref<engine::Transform> objAutoEff;
  engine::Ref<engine::ParticleEffect> objAutoPartical;
  engine::Ref<engine::Transform> imgFormationRedDot;
  engine::Ref<engine::Transform> imgQuickGetBoxRedPoint;
  engine::Ref<engine::StateAnimator> boxAwardAnim;
  engine::Ref<UIRewardItem_Simple> rewardItem;
  engine::Ref<engine::Transform> objTrail;
  engine::Ref<engine::Transform> trailStartPos;
  engine::Ref<engine::Transform> trailMiddlePos;
  engine::Ref<engine::Transform> trailEndPos;
  engine::Ref<engine::Transform> transBoxContent;
  engine::Ref<engine::RectTransform> btnTeam;
  engine::Ref<engine::RectTransform> btnBet;
  engine::Ref<engine::RectTransform> btnAutoSail;
  engine::Ref<engine::RectTransform> btnSailLog;
  // The buttons whose clicks the window takes.
  engine::Ref<engine::Button> btnBox;
  engine::Ref<engine::Button> btnAutoSailButton;
  engine::Ref<engine::Button> btnBetButton;
  engine::Ref<engine::Button> btnSailLogButton;
  engine::Ref<engine::Button> btnTeamButton;
  engine::Ref<engine::Button> btnQuickTreasureHunt;
  engine::Ref<engine::Button> btnQuickOpenBox;
  engine::Ref<engine::Button> btnBag;
  engine::Ref<RepeatButton> btnPlus;
  engine::Ref<RepeatButton> btnMinus;
  engine::Ref<engine::Button> btnTestFight;
  engine::Ref<engine::Button> btnTestStory;

  // --- state
  std::shared_ptr<RedDotNode> redDotNodeQuickGetBox;
  bool isSailing = false;
  ModuleRef<SailingManager> sailingManager;
  std::vector<engine::Ref<UIBoxFlyRewardItem>> listFlyRewardsItem;
  int32_t boxAnimState = 1;
  float idleTime = 6;
  float i_time = 0;
  engine::Vector2 boxOriginPos{kBoxOriginX, kBoxOriginY};
  std::vector<engine::Ref<UIRewardItem_Simple>> listRewardItem;
  bool isCreateBoxAniming = false;
  int32_t curBoxTipState = -1;
  bool isBoxTipsAniming = false;
  bool isPlayingShowAnim = false;
  float btnTeamPosX = 0;
  float btnBetPosX = 0;
  float btnAutoSailPosX = 0;
  float btnSailLogPosX = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void OnRoleFormation(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnBoxCreated(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnUserExp(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnRedDotEvent(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnRoleInfoChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnQuickGetBoxRedDot(int32_t count);
  void Subscribe(bool on);
  void RefreshRedDot();
  void ShowBoxTipByState(int32_t state);
  void SetContentShown(bool shown);
  void StopCreateBoxAnim();
  void StartOpenSequence();
  void ShowRewardFly(const std::vector<RewardEntry>& rewards);
  void ShowTrailFly();
  void ShowRewardRow(const std::vector<RewardEntry>& rewards);
  engine::Routine OpenSequence();
  engine::Routine CreateBoxAnim();
  engine::Routine BoxTipsAnim();

  engine::RoutineHandle openRoutine_;
  engine::RoutineHandle createBoxRoutine_;
  engine::RoutineHandle boxTipsRoutine_;
};

}  // namespace tv
