#pragma once
// The player's level-up popup: shows the old and new level with the captain's picture and an animation
// (the level badge, a glow and sparkles), then closes itself autoCloseTime seconds after the badge's
// opening animation has finished (a countdown in whole seconds), or on its close button. While shown,
// the "music" category plays at 0.7; hiding restores it to 1 and clears the sailing module's pending
// level-up.
//
// Template fields (besides UIWindow's), paths: txtOrigin, txtCurrent, imgRole, txtAutoClose,
// skeletonBadge (its events "beijingguang", "diban" and "click_to_close" show bgGlow, imgBg and
// button), skeletonGlow, skeletonSparkles, bgGlow, imgBg, button; autoCloseTime (default 2 s).
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIUserLevelUpWindow : public UIWindow {
 public:
  TV_CLASS(UIUserLevelUpWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr std::string_view kMusicCategory = "music";
  static constexpr float kMusicVolumeWhileShown = 0.7f;

  // "<color=#FF1E2EFF>" + seconds + "秒</color>后自动关闭", the seconds as a plain number.
  static std::string CountDownText(float seconds);

  // Shows the rise from oldLevel to newLevel and starts its animation; the countdown starts when the
  // badge's opening animation completes.
  void ShowWindow(int32_t oldLevel, int32_t newLevel);
  void OnClickClose() { Hide(); }
  // The window base's hide, the "music" volume back to 1, the pending level-up cleared.
  void Hide() override;

  // --- template
  engine::Ref<engine::Text> txtOrigin;
  engine::Ref<engine::Text> txtCurrent;
  engine::Ref<engine::Image> imgRole;
  engine::Ref<engine::Text> txtAutoClose;
  engine::Ref<engine::UiSkeleton> skeletonBadge;
  engine::Ref<engine::UiSkeleton> skeletonGlow;
  engine::Ref<engine::UiSkeleton> skeletonSparkles;
  engine::Ref<engine::Object> bgGlow;
  engine::Ref<engine::Object> imgBg;
  engine::Ref<engine::Button> button;
  // --- state
  bool m_bCountDown = false;
  float autoCloseTime = 2.0f;
  float m_iCurrentCloseTime = 0.0f;
  float m_fDelta = 0.0f;

 protected:
  // The base hook, then the close button.
  void Awake() override;
  // The base hook, then the badge's three events: its animation state is made by the badge's own
  // Awake, which runs after the window's.
  void Start() override;
  // The base hook, then one countdown step per whole second of scaled time while the countdown runs.
  void Update() override;

 private:
  void PlayAnimation();
  void StartCountDown();
};

}  // namespace tv
