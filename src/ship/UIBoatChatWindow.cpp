/*
 * Keeps a speech bubble above a figure while it talks. SetContent claims the bubble and fills in
 * the line, Update carries it along by turning the figure's world position into a screen point and
 * then into canvas units, and HideChat or the loss of the figure releases it through Clear. Awake
 * must have run first, as it caches the transform and ratios Update works with.
 */
#include "ship/UIBoatChatWindow.h"

#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "port/Role.h"
#include "ship/BoatCamera.h"
#include "ship/BoatManager.h"
#include "ui/UI.h"

namespace tv {

engine::FieldList UIBoatChatWindow::Fields() {
  return engine::FieldsOf<UIBoatChatWindow>()
      .Extend(UIWindow::Fields())
      .Field("chatContent", &UIBoatChatWindow::chatContent)
      .Field("chatText", &UIBoatChatWindow::chatText);
}

void UIBoatChatWindow::SetContent(engine::Object* go, Role* newOwner, const std::string& content) {
  // A line given without an owner leaves the bubble unclaimed, so the next call may replace it.
  if (GetOwner()) return;
  owner = newOwner;
  targetGo = go;
  // Remembers that a target was given, so Update can tell a destroyed figure from none at all.
  following_ = go != nullptr;
  if (engine::Text* text = chatText.Get()) text->SetText(content);
  if (engine::Object* bubble = chatContent.Get()) bubble->SetActive(true);
}

void UIBoatChatWindow::HideChat(const Role* role) {
  const Role* holder = GetOwner();
  // A late call from a role that lost the bubble must not close another's line.
  if (!holder || holder != role) return;
  Clear();
}

void UIBoatChatWindow::Clear() {
  if (engine::Object* bubble = chatContent.Get()) bubble->SetActive(false);
  targetGo.Reset();
  owner.Reset();
  following_ = false;
}

void UIBoatChatWindow::Awake() {
  UIWindow::Awake();
  engine::Object* bubble = chatContent.Get();
  if (bubble) {
    bubble->SetActive(false);
    rectTrans = engine::RectTransform::Of(*bubble);
  }
  engine::Canvas* top = UI::instance ? UI::instance->topCanvas.Get() : nullptr;
  canvasRt = top ? engine::RectTransform::Of(top->GetObject()) : nullptr;
  const engine::RectTransform* canvas = canvasRt.Get();
  if (!canvas) return;
  const engine::Rect size = canvas->GetRect();
  resolutionRatioWidth = size.width;
  resolutionRatioHeight = size.height;
  const engine::Vector2Int screen = GetRuntime().ScreenSize();
  // Canvas units per pixel: a canvas 1920 wide on a 960 pixel screen gives 2. A screen size of
  // zero keeps the default 1 and avoids the division.
  if (screen.x > 0) widthRatio = size.width / static_cast<float>(screen.x);
  if (screen.y > 0) heightRatio = size.height / static_cast<float>(screen.y);
}

void UIBoatChatWindow::ResetOffsetY() {
  const float s = BoatManager::instance ? BoatManager::instance->GetBoatScale() : 1;
  offsetY = s > 1 ? (s - 1) * 40 : 0;
}

void UIBoatChatWindow::Update() {
  if (!following_) return;
  const engine::Object* target = targetGo.Get();
  if (!target) {
    // Only the ship's teardown destroys a figure: the bubble must not stay over nothing.
    Clear();
    return;
  }
  const BoatManager* view = BoatManager::instance;
  const BoatCamera* cameras = view ? view->boatCamera.Get() : nullptr;
  const engine::Camera* camera = cameras ? cameras->cameraBoat.Get() : nullptr;
  engine::RectTransform* bubble = rectTrans.Get();
  if (!camera || !bubble) return;
  const engine::Vector3 screen = camera->WorldToScreenPoint(target->GetTransform().Position());
  ResetOffsetY();
  // Half the canvas is taken off to count from its centre: pixel 480 at ratio 2 on a width of 1920
  // gives 960 - 960 = 0.
  targetPos = {screen.x * widthRatio - resolutionRatioWidth * 0.5f,
               screen.y * heightRatio - resolutionRatioHeight * 0.5f + (110 + offsetY), 0};
  bubble->SetLocalPosition(targetPos);
}

void UIBoatChatWindow::SetOwner(Role* newOwner) {
  owner = newOwner;
}

Role* UIBoatChatWindow::GetOwner() const {
  return owner.Get();
}

}  // namespace tv
