#pragma once
// One stage cell of the trials window's recycling list, and the reward tile it shows per entry of the
// stage's first-win reward. The cell takes the clicks of its own challenge and star buttons; the tile
// those of the button on its own object.
//
// Template fields, UITrialsItem: trans_rewardContent, cloneRewardItem, txt_addEffect (not used),
// txt_effects (the bonus lines), txt_selfPower, txt_recommendPower, txt_levelName, btn_challenge,
// btn_star, img_gray (locked cover), txt_challenge, go_clearance (fully-cleared mark), img_redDot,
// starImageList. UITrialsRewardItem: img_frame, img_icon, txt_amount, btn_item.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class Trials;
class UITrialsFunc;
class UITrialsStarFunc;

// The frames of qualities 1 to 5, shared by the trials screens' reward tiles.
inline constexpr std::array<const char*, 5> kTrialsQualitySpName{
    "universal_img_role01", "universal_img_role02", "universal_img_role03", "universal_img_role04",
    "universal_img_role05"};

// Fills a reward tile: the count, then (only when the item has a row) its icon, its quality frame
// kTrialsQualitySpName[quality - 1 within 0..4] and its name. Without a row icon and frame are hidden.
void ShowTrialsReward(int32_t id, int32_t count, const UITrialsStarFunc* sprites, engine::Image* frame,
                      engine::Image* icon, engine::Text* amount, engine::Text* name);

class UITrialsRewardItem : public engine::Behaviour {
 public:
  TV_CLASS(UITrialsRewardItem, engine::Behaviour);
  static engine::FieldList Fields();

  // Shows the entry [id, count]; an entry shorter than two numbers shows nothing.
  void RefreshShow(const std::vector<int32_t>& propInfo, UITrialsFunc* owner);
  // The item details window with the id and count; its go-to action hides the trials window.
  void OnClickItem();

  engine::Ref<engine::Image> img_frame;
  engine::Ref<engine::Image> img_icon;
  engine::Ref<engine::Text> txt_amount;
  engine::Ref<engine::Button> btn_item;
  std::vector<int32_t> mPropInfo;

 protected:
  void Awake() override;
};

class UITrialsItem : public engine::RecyclingCell {
 public:
  TV_CLASS(UITrialsItem, engine::RecyclingCell);
  static engine::FieldList Fields();

  static constexpr const char* kEffectOnColor = "#EDAF46";
  static constexpr const char* kEffectOffColor = "#A97440";
  static constexpr float kStarStartAngle = -75.0f;
  static constexpr float kStarRotateTime = 0.3f;
  static constexpr float kStarGrowScale = 2.5f;
  static constexpr float kStarGrowTime = 0.2f;
  static constexpr float kStarSettleTime = 0.1f;
  static constexpr float kStarStagger = 0.3f;

  // Fills the cell from the stage (see the window's description of a cell).
  void RefreshShow(const std::shared_ptr<Trials>& trials, UITrialsFunc* owner);
  // Every star image from scale 0 at -75° turns back and grows in, star k after k × 0.3 s. Answers the
  // duration the window waits for: the largest k × 0.4 + 0.3.
  float PlayStarAppearAnim();

  void OnChallengeBtnClick();
  void OnStarBtnClick();

  const engine::Color lowerPowerColor{255.0f / 255.0f, 51.0f / 255.0f, 51.0f / 255.0f, 1.0f};
  const engine::Color highPowerColor{233.0f / 255.0f, 178.0f / 255.0f, 10.0f / 255.0f, 1.0f};
  const engine::Color canChallengeColor{75.0f / 255.0f, 84.0f / 255.0f, 143.0f / 255.0f, 1.0f};
  const engine::Color notChallengeColor{77.0f / 255.0f, 77.0f / 255.0f, 77.0f / 255.0f, 1.0f};
  engine::Ref<engine::Transform> trans_rewardContent;
  engine::Ref<UITrialsRewardItem> cloneRewardItem;
  engine::Ref<engine::Text> txt_addEffect;
  std::vector<engine::Ref<engine::Text>> txt_effects;
  engine::Ref<engine::Text> txt_selfPower;
  engine::Ref<engine::Text> txt_recommendPower;
  engine::Ref<engine::Text> txt_levelName;
  engine::Ref<engine::Button> btn_challenge;
  engine::Ref<engine::Button> btn_star;
  engine::Ref<engine::Image> img_gray;
  engine::Ref<engine::Text> txt_challenge;
  engine::Ref<engine::Object> go_clearance;
  engine::Ref<engine::Object> img_redDot;
  std::vector<engine::Ref<engine::Image>> starImageList;
  std::vector<engine::Ref<UITrialsRewardItem>> mRewardList;
  std::shared_ptr<Trials> mTrials;
  UITrialsFunc* mTrialsDelegate = nullptr;

 protected:
  void Awake() override;

 private:
  void ShowPower(const Trials& trials);
  void ShowRewards(const Trials& trials);
};

}  // namespace tv
