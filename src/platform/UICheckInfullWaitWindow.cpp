/*
 * Turns the loading image by one fixed step on each update, after the base window's own update,
 * and hands the window's poll request straight to PayManager, keeping no state of its own.
 */
#include "platform/UICheckInfullWaitWindow.h"

#include "engine/core/Math.h"
#include "platform/PayManager.h"

namespace tv {

engine::FieldList UICheckInfullWaitWindow::Fields() {
  return engine::FieldsOf<UICheckInfullWaitWindow>()
      .Extend(UIWindow::Fields())
      .Field("imgLoading", &UICheckInfullWaitWindow::imgLoading);
}

void UICheckInfullWaitWindow::SendCheckInfullReq() {
  PayManager::SendCheckInfullReq();
}

void UICheckInfullWaitWindow::Update() {
  UIWindow::Update();
  if (engine::Transform* image = imgLoading.Get())
    image->SetLocalRotation(image->LocalRotation() * engine::Quaternion::Euler({0.0f, 0.0f, -SPEED}));
}

}  // namespace tv
