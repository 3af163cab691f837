#pragma once
// The screen that closes every battle, after the playback or a skip: it turns the record into the
// outcome the caller receives, shows victory (reward tiles, the trial's stars) or defeat (a gift offer),
// grants the win reward at once (PropSource MainStage for every kind of battle, so a skip grants it too),
// counts the battle, fires BattleResultEventArgs and leaves to the lobby, optionally on to a jump.
//
// The outcome object and the tiles are made once and reused by later battles. The note shows the
// request's effectNote only when the reward has entries and is empty otherwise.
//
// Template fields (besides UIWindow's): winBg, objWin, objLose, rewardScrollRectTransform, rewardItem (the
// inactive tile copied for new tiles), transItemFather, txtEffect, winAnim, loseAnim, btnConfirm,
// maskClose, btnAdventure, btnCrew, btnPort, btnSailing, bgGlow, objTitle, objTxtTip, objSplitLine,
// objStarList, objStarNoteList, starImageList, starNoteImages, starNoteTexts, and the layout tables (one
// entry per reward line count 0–4; the ...PosY pairs are height and y).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/DataBattle.h"
#include "battle/DataBattleParam.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIRewardItem.h"
#include "ui/UIWindow.h"

namespace tv {

class UIBattleResultWindow : public UIWindow {
 public:
  TV_CLASS(UIBattleResultWindow, UIWindow);
  static engine::FieldList Fields();

  using JumpAction = std::function<void()>;  // empty: none

  static constexpr int32_t SCROLL_LINE_COUNT = 5;
  static constexpr int32_t SCROLL_SCREEN_COUNT = 15;
  static constexpr int32_t kMaxRevealTiles = 12;
  static constexpr int32_t kMaxLines = 4;

  // Response by winner, Round = recorded half-rounds, RemainHp from the last one, TotalHp, ShipCrewIds,
  // isHaveJump false.
  static void FillResult(const DataBattle& record, BattleResult& result);
  // Reward entries / 5 rounded up, at most 4; 0 without a reward.
  static int32_t RewardLines(const DataBattle& record);

  void ShowWindow(const DataBattle& record);
  // Hides and scrolls the rewards back to the top.
  void Hide() override;

  void OnClickSure();
  void OnClickAdventure();
  void OnClickCrew();
  void OnClickPort();
  void OnClickSailing();
  // Hides this window and the HUD, then the loading window returns to the lobby with the outcome.
  void QuitBattle(JumpAction jump);

  const BattleResult& Result() const { return mBattleResult; }
  // The button and close area are back.
  bool CanLeave() const;

  // --- template
  engine::Ref<engine::RectTransform> winBg;
  engine::Ref<engine::Object> objWin;
  engine::Ref<engine::Object> objLose;
  engine::Ref<engine::RectTransform> rewardScrollRectTransform;
  engine::Ref<UIRewardItem> rewardItem;
  engine::Ref<engine::Transform> transItemFather;
  engine::Ref<engine::Text> txtEffect;
  engine::Ref<engine::UiSkeleton> winAnim;
  engine::Ref<engine::UiSkeleton> loseAnim;
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::Button> maskClose;
  engine::Ref<engine::Button> btnAdventure;
  engine::Ref<engine::Button> btnCrew;
  engine::Ref<engine::Button> btnPort;
  engine::Ref<engine::Button> btnSailing;
  engine::Ref<engine::RectTransform> bgGlow;
  engine::Ref<engine::RectTransform> objTitle;
  engine::Ref<engine::RectTransform> objTxtTip;
  engine::Ref<engine::RectTransform> objSplitLine;
  engine::Ref<engine::RectTransform> objStarList;
  engine::Ref<engine::RectTransform> objStarNoteList;
  std::vector<engine::Ref<engine::Image>> starImageList;
  std::vector<engine::Ref<engine::Image>> starNoteImages;
  std::vector<engine::Ref<engine::Text>> starNoteTexts;
  std::vector<float> glowPosY;
  std::vector<float> titlePosY;
  std::vector<float> txtTipPosY;
  std::vector<engine::Vector2> scorllPosY;
  std::vector<engine::Vector2> bgPosY;
  std::vector<float> btnConfirmPosY;
  std::vector<float> splitLinePosY;
  std::vector<float> txtEffectPosY;
  std::vector<float> txtEffectH_limit;
  std::vector<engine::Vector2> starScrollPosY;
  std::vector<float> starSplitLinePosY;
  std::vector<float> starListPosY;
  std::vector<float> starNoteListPosY;
  // --- state
  std::vector<engine::Ref<UIRewardItem>> listRewardItem;
  const std::array<std::string, 2> arrShowAnim{"appear_lose", "appear_win"};
  const std::array<std::string, 2> arrIdleAnim{"idle_lose", "idle_win"};
  DataBattle dataBattle;
  BattleResult mBattleResult;

 protected:
  void Awake() override;

 private:
  void ShowVictory();
  void ShowDefeat();
  void NormalLayout(int32_t lines);
  void TrialLayout(int32_t lines);
  void GrantAndShowReward();
  void Reveal();
  void SetLeaveShown(bool shown);
  void PlayTitle(engine::UiSkeleton* title, int32_t index);
  void Jump(JumpAction jump);
};

}  // namespace tv
