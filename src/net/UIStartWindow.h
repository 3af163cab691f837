#pragma once
// The start window: covers the screen from launch until the lobby opens and shows the start-up progress
// as a bar, a percentage and a bird flying along the bar. Its target is the login node (set by
// LoginManager::SetLoginNode); each frame the shown value climbs towards it by 5 while the gap is more
// than 5, else by 1, and never moves down, so it is kept between shows (after an account change the bar
// stays full until the lobby opens again).
//
// Template fields (besides UIWindow's): progressFill, txtProgress, imgBird, txtVersion (paths),
// birdStartPos (the bird at 0 %, default (-400, 0)), birdTotalX (its travel to 100 %, default 800).
#include <cstdint>

#include "engine/assets/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIStartWindow : public UIWindow {
 public:
  TV_CLASS(UIStartWindow, UIWindow);
  static engine::FieldList Fields();

  // The window base's show, then the client version text.
  void Show() override;
  void SetTargetProgress(int32_t percentage) { mLoadTargetValue = percentage; }
  int32_t GetTargetProgress() const { return mLoadTargetValue; }
  int32_t GetCurProgress() const { return mCurProgress; }
  bool ReachTheTargetValue() const { return mCurProgress == mLoadTargetValue; }
  // Draws one value p: fill p / 100, the text p + "%", the bird's anchored x birdTotalX × fill + the x of
  // birdStartPos.
  void SetProgressUI(int32_t percentage);

  // --- template
  engine::Ref<engine::Image> progressFill;
  engine::Ref<engine::Text> txtProgress;
  engine::Ref<engine::RectTransform> imgBird;
  engine::Vector2 birdStartPos{-400.0f, 0.0f};
  float birdTotalX = 800.0f;
  engine::Ref<engine::Text> txtVersion;
  // --- state
  int32_t mCurProgress = 0;
  int32_t mLoadTargetValue = 0;

 protected:
  // The base hook, then one step towards the target (drawn) while below it.
  void Update() override;
};

}  // namespace tv
