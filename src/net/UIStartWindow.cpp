#include "net/UIStartWindow.h"

#include <string>

#include "data/DataGameParam.h"

namespace tv {

namespace {

// The step while the gap to the target is larger than this; 1 for the last of it.
constexpr int32_t kFastStep = 5;

}  // namespace

engine::FieldList UIStartWindow::Fields() {
  return engine::FieldsOf<UIStartWindow>()
      .Extend(UIWindow::Fields())
      .Field("progressFill", &UIStartWindow::progressFill)
      .Field("txtProgress", &UIStartWindow::txtProgress)
      .Field("imgBird", &UIStartWindow::imgBird)
      .Field("birdStartPos", &UIStartWindow::birdStartPos)
      .Field("birdTotalX", &UIStartWindow::birdTotalX)
      .Field("txtVersion", &UIStartWindow::txtVersion);
}

void UIStartWindow::Show() {
  const engine::Ref<UIStartWindow> self(this);
  UIWindow::Show();
  if (!self) return;
  if (txtVersion) txtVersion->SetText(std::string(DataGameParam::BUNDLE_VERSION_NUMBER));
}

void UIStartWindow::Update() {
  UIWindow::Update();
  if (mCurProgress >= mLoadTargetValue) return;
  // The gap is computed wide: a target far below zero must not overflow it.
  const int64_t gap = int64_t{mLoadTargetValue} - mCurProgress;
  mCurProgress += gap > kFastStep ? kFastStep : 1;
  SetProgressUI(mCurProgress);
}

void UIStartWindow::SetProgressUI(int32_t percentage) {
  const float fill = static_cast<float>(percentage) / 100.0f;
  if (progressFill) progressFill->SetFillAmount(fill);
  if (txtProgress) txtProgress->SetText(std::to_string(percentage) + "%");
  if (imgBird) {
    const engine::Vector2 position = imgBird->AnchoredPosition();
    imgBird->SetAnchoredPosition({birdTotalX * fill + birdStartPos.x, position.y});
  }
}

}  // namespace tv
