#pragma once
// The main-stage details window: the stage's name, the player's and the enemy's power, the condition
// text, the effect note, the rewards and the challenge button, which plays the stage's story before its
// first challenge, starts the battle through the battle loading window and, after a win, records the
// progress and tells the strip. Opened from a strip node it zooms out of the node under the input lock;
// opened by a jump (no node) it just shows.
// A window is loaded active, so Preloading is what leaves this one hidden after the lobby login.
//
// Template fields (besides UIWindow's): animRoot ("root", the zooming panel), detailsTitleSkeleton,
// txtStageName, userHead, txtUserName, txtUserPower, enemyHead, txtEnemyName, txtEnemyPower,
// txtConditions, rewardScrollContent, txtEffect, imgChallengeGray, txtChallenge, mRewardClone (the
// reward cell template), btnChallenge ("root/btnChallenge", the guide's target), btnClose (paths).
#include <memory>
#include <vector>

#include "engine/anim/TrackEntry.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "progression/IMainStageFunc.h"
#include "ui/UIWindow.h"

namespace tv {

class BattleResult;
class MainStage;
class UIMainStageReward;

class UIMainStageDetailsWindow : public UIWindow {
 public:
  TV_CLASS(UIMainStageDetailsWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr engine::Color32 NOT_CHALLENGE_BTN_COLOR{77, 77, 77, 255};
  static constexpr engine::Color32 CAN_CHALLENGE_BTN_COLOR{152, 52, 2, 255};
  static constexpr const char* kFontWeaker = "Font/font04/font04.fontsettings";
  static constexpr const char* kFontStronger = "Font/font03/font03.fontsettings";
  static constexpr const char* kTitleAppear = "appear";
  static constexpr const char* kTitleIdle = "idle";
  static constexpr const char* kOpenCue = "ui_common_popup";
  static constexpr const char* kClearPreviousText = "请先通关上一关卡";
  static constexpr float kOpenStartScale = 0.2f;
  static constexpr float kOpenMoveTime = 0.3f;
  static constexpr float kOpenOvershoot = 1.1f;
  static constexpr float kOpenSettleTime = 0.1f;

  // Keeps the stage and the delegate (the strip, or null), fills the window, shows it, then zooms it out
  // of the clicked object when there is one. A null stage is logged and opens nothing.
  void ShowWindow(const std::shared_ptr<MainStage>& stage, IMainStageFunc* stageDelegate,
                  engine::Object* clickObject);
  void Hide() override;
  void OnClickClose() { Hide(); }
  // Prepares the window and leaves it loaded but hidden (its object inactive); the lobby login loads it
  // and calls this once.
  void Preloading() { GetObject().SetActive(false); }

  void RefreshUI();
  // Only with a clicked object: the panel zooms from it to the centre under the input lock (held under
  // the window object's name and released when the zoom has settled), with the cue "ui_common_popup".
  void OpenAnim(engine::Object* clickObject);
  // Nothing for a cleared stage; a stage that cannot be challenged, or an empty captain room, is
  // alerted; the story before the first challenge plays first when the row has one.
  void OnClickChallenge();
  // Records the first challenge when the row has a story before it, then starts the battle.
  void StartBattle();

  // --- template
  engine::Ref<engine::RectTransform> animRoot;
  engine::Ref<engine::UiSkeleton> detailsTitleSkeleton;
  engine::Ref<engine::Text> txtStageName;
  engine::Ref<engine::Image> userHead;
  engine::Ref<engine::Text> txtUserName;
  engine::Ref<engine::Text> txtUserPower;
  engine::Ref<engine::Image> enemyHead;
  engine::Ref<engine::Text> txtEnemyName;
  engine::Ref<engine::Text> txtEnemyPower;
  engine::Ref<engine::Text> txtConditions;
  engine::Ref<engine::RectTransform> rewardScrollContent;
  engine::Ref<engine::Text> txtEffect;
  engine::Ref<engine::Image> imgChallengeGray;
  engine::Ref<engine::Text> txtChallenge;
  engine::Ref<UIMainStageReward> mRewardClone;
  engine::Ref<engine::Button> btnChallenge;
  engine::Ref<engine::Button> btnClose;
  // --- state
  std::vector<engine::Ref<UIMainStageReward>> mRewardList;
  engine::InterfaceRef<IMainStageFunc> mDelegate;
  engine::Vector3 mSrcScale{1, 1, 1};
  std::shared_ptr<MainStage> mMainStage;

 protected:
  void Awake() override;

 private:
  void RefreshPower();
  void RefreshChallengeButton();
  void RefreshRewards();
  void ListenTitle(bool on);
  void OnTitleComplete(engine::TrackEntry& entry);
  // After the battle: the lobby on its Sail tab, then on a win the progress, the story after it and the
  // strip's BattleResult, and the report either way.
  static void OnBattleResult(const std::shared_ptr<MainStage>& stage,
                             engine::InterfaceRef<IMainStageFunc> owner, const BattleResult& result);
};

}  // namespace tv
