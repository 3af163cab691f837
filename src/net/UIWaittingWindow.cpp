/*
 * Hides the content on each show and lets the per-frame update reveal it once enough frame time
 * has added up.
 */
#include "net/UIWaittingWindow.h"

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"

namespace tv {

engine::FieldList UIWaittingWindow::Fields() {
  return engine::FieldsOf<UIWaittingWindow>()
      .Extend(UIWindow::Fields())
      .Field("content", &UIWaittingWindow::content)
      .Field("imgLoading", &UIWaittingWindow::imgLoading);
}

void UIWaittingWindow::Show() {
  // The base show may destroy this window, so a reference is taken first and tested before any
  // field is touched.
  const engine::Ref<UIWaittingWindow> self(this);
  UIWindow::Show();
  if (!self) return;
  m_showTime = 0.0f;
  if (content) content->SetActive(false);
}

void UIWaittingWindow::Update() {
  UIWindow::Update();
  m_showTime += GetRuntime().DeltaTime();
  if (m_showTime < kShowDelaySeconds) return;
  if (content) content->SetActive(true);
  if (imgLoading)
    imgLoading->SetLocalRotation(imgLoading->LocalRotation() *
                                 engine::Quaternion::Euler({0.0f, 0.0f, kTurnDegreesPerFrame}));
}

}  // namespace tv
