#pragma once
// One node of the main-stage strip: the stage's background by its place and state, the cleared mark,
// the boss mark, the name and, on the current stage, the marker skeleton playing "jian" again 3 s after
// each of its completions. The last node of a strip may stand for the stages still to come. Taking
// clicks from the button on its own object.
//
// Template fields: rootRectTrans, imgBg, completeNode, txtName, bossNode, mCurrentAnim (paths).
#include <array>
#include <cstdint>
#include <memory>

#include "engine/anim/TrackEntry.h"
#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/InterfaceRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "progression/IMainStageFunc.h"

namespace tv {

class UIMainStageNode : public engine::Behaviour {
 public:
  TV_CLASS(UIMainStageNode, engine::Behaviour);
  static engine::FieldList Fields();

  // Backgrounds by EMainStageState.
  static constexpr std::array<const char*, 6> STATE_BG_RES_NAMES{
      "main_battle_img_imaginary03", "main_battle_img_imaginary05", "main_battle_img_bottom02",
      "main_battle_img_bottom02",    "main_battle_img_imaginary02", "main_battle_img_imaginary04"};
  static constexpr const char* kBossBeside = "main_battle_img_boss_bottom";
  static constexpr const char* kBefore = "main_battle_img_bottom01";
  static constexpr const char* kAfter = "main_battle_img_bottom03";
  static constexpr const char* kComingSoon = "main_battle_img_bottom02";
  static constexpr const char* kCurrentAnim = "jian";
  static constexpr float kReplayDelay = 3;
  static constexpr float kMoveLeftTime = 0.6f;
  static constexpr const char* kComingSoonText = "敬请期待";

  // Fills the node with the stage (see the strip's rules); a null stage is logged and leaves it as it was.
  void RefreshShow(const std::shared_ptr<MainStage>& stage, IMainStageFunc* itemDelegate);
  // The node after the last stage.
  void RefreshComingSoon();
  // The coming-soon node tells the player to wait; any other asks the delegate's ClickItem.
  void OnClickItem();
  // The stage id; 0 for the coming-soon node (and before any fill).
  int32_t GetStageId() const;
  // Slides to the X over 0.6 s, then the delegate's MoveLeftFinished (hidden nodes slide too).
  void MoveLeftAnim(float targetX);
  void SetAnchorPosX(float x);
  float GetAnchorPosX() const;

  engine::Ref<engine::RectTransform> rootRectTrans;
  engine::Ref<engine::Image> imgBg;
  engine::Ref<engine::Transform> completeNode;
  engine::Ref<engine::Text> txtName;
  engine::Ref<engine::Transform> bossNode;
  engine::Ref<engine::UiSkeleton> mCurrentAnim;
  engine::InterfaceRef<IMainStageFunc> mDelegate;
  std::shared_ptr<MainStage> mMainStage;
  bool isComingSoon = false;

 protected:
  void Awake() override;

 private:
  engine::RectTransform* Root();
  void SetBackground(const char* spriteName);
  void SetNameY(float y);
  // The marker on with "jian" played once, or off with its handler and any replay gone.
  void ShowCurrentMarker(bool shown);
  void PlayCurrentAnim();
  void OnCurrentAnimComplete(engine::TrackEntry& entry);
  void ListenCurrentAnim(bool on);
};

}  // namespace tv
