#pragma once
// The trials window: the ladder of stages in a recycling list (at most ten stages beyond the next one),
// the total stars on a star bar with reward boxes, and today's attempts or the time to the daily reset.
// It runs the stage challenge and its result, and the star-reward claim. The adventure hall opens it
// with its hall entry as delegate (refreshed when the window hides); the jump to the trials shows it
// without changing the stored delegate.
//
// Template fields (besides UIWindow's): txt_totalStar, trans_starRewardParent, img_barBg,
// img_starProgress, trans_trialParent, timeNode, txt_Times, countdownNode, txt_countdown,
// cloneStarReward, cloneTrialItem, scrollTrialList, btn_close, btn_formation, btn_rank.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "adventure/UITrialsFunc.h"
#include "adventure/UITrialsItem.h"
#include "adventure/UITrialsStarReward.h"
#include "battle/DataBattleParam.h"
#include "engine/assets/FieldList.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class IAdventureHallItem;

class UITrialsWindow : public UIWindow, public UITrialsFunc, public engine::RecyclingListSource {
 public:
  TV_CLASS(UITrialsWindow, UIWindow);
  static engine::FieldList Fields();

  // Cells listed beyond the current progress index.
  static constexpr int32_t kCellsAhead = 11;
  static constexpr float kBoxStartX = 190.0f;
  static constexpr float kBoxSpacing = 220.0f;
  static constexpr float kScrollDelay = 0.2f;
  static constexpr float kScrollTime = 0.3f;
  static constexpr std::string_view kCountdownInvoke = "CountDown";
  static constexpr std::string_view kJumpInvoke = "JumpCurProgress";

  // Stores the delegate (null allowed) and shows the window.
  void ShowWindow(IAdventureHallItem* hallItem);
  // The base's show, then the star bar, the list with its first-time jump and the attempts.
  void Show() override;
  // The base's hide; a pending scroll to the progress is cancelled and the delegate refreshes its
  // attempts.
  void Hide() override;

  // --- parts, public for the cells and for tests
  void RefreshList(bool firstTime);
  void RefreshTimes();
  void RefreshStarRewardList();
  // The list jumps to the stage, its cell animates its stars, and after their duration + 0.2 s the list
  // scrolls to the progress index (ease in-out sine over 0.3 s).
  void PlayStarAppearAnim(int32_t index);
  void JumpCurProgress();
  // Lobby on its Adventure tab, the ship scene and the adventure hall shown, this window active again.
  void ShowAllUI();
  void OnBattleResult(const BattleResult& result, int32_t index);

  void OnCloseBtnClick() { Hide(); }
  void OnFormationBtnClick();
  void OnRankBtnClick() {}

  // --- UITrialsFunc
  void OnChallenge(Trials& trials) override;
  void OnClickStarPreview(Trials& trials) override;
  void OnClickStarReward(const ConfigTrialsStarReward& config, int32_t position) override;
  std::shared_ptr<engine::Sprite> GetAtlasSprite(std::string_view spriteName) const override;

  // --- RecyclingListSource
  int32_t GetNumberOfCells(engine::RecyclingList& list) override;
  float GetCellViewSize(engine::RecyclingList& list, int32_t dataIndex) override;
  engine::RecyclingCell* GetCellView(engine::RecyclingList& list, int32_t dataIndex,
                                     int32_t cellIndex) override;

  IAdventureHallItem* Delegate() const;

  engine::Ref<engine::Text> txt_totalStar;
  engine::Ref<engine::Transform> trans_starRewardParent;
  engine::Ref<engine::Image> img_barBg;
  engine::Ref<engine::Image> img_starProgress;
  engine::Ref<engine::Transform> trans_trialParent;
  engine::Ref<engine::Object> timeNode;
  engine::Ref<engine::Text> txt_Times;
  engine::Ref<engine::Object> countdownNode;
  engine::Ref<engine::Text> txt_countdown;
  engine::Ref<UITrialsStarReward> cloneStarReward;
  engine::Ref<UITrialsItem> cloneTrialItem;
  engine::Ref<engine::RecyclingList> scrollTrialList;
  engine::Ref<engine::Button> btn_close;
  engine::Ref<engine::Button> btn_formation;
  engine::Ref<engine::Button> btn_rank;
  std::vector<engine::Ref<UITrialsStarReward>> mStarRewardList;
  std::vector<std::shared_ptr<Trials>> mTrialsList;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  engine::Routine JumpAtEndOfFrame();
  void CountDownTick();
  void ClaimStarRewards(int32_t position);
  void AfterStarRewardClaim();

  engine::InterfaceRef<IAdventureHallItem> mDelegate;
  // The reset moment the running countdown counts to.
  int32_t mCountdownEnd = 0;
};

}  // namespace tv
