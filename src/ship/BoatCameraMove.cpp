/*
 * Turns touches on the ship view into pans and pinches. OnBeginDrag takes the pan limits, size
 * factor and damping once, and OnDrag applies them to each pointer step; Update compares the
 * finger distance from frame to frame and hands the change to BoatManager. enableOperation gates
 * both gestures, enableScale the pinch alone. Init needs BoatManager with its camera component in
 * place, since it copies the two camera references from there.
 */
#include "ship/BoatCameraMove.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "framework/EventComponent.h"
#include "framework/ShipEventArgs.h"
#include "ship/Boat.h"
#include "ship/BoatCamera.h"
#include "ship/BoatManager.h"

namespace tv {

namespace {

constexpr float kLobbyScale = 1.3f;
// 1.7 − 1.3 in single precision.
constexpr float kDampSpan = 0.4000001f;
constexpr float kPinchSeconds = 0.6f;

}  // namespace

void BoatCameraMove::Init() {
  if (EventComponent* bus = EventComponent::instance)
    bus->Subscribe(RoleFormationEventArgs::EventId, engine::Bind<&BoatCameraMove::OnRoleFormation>(this),
                   true);
  BoatManager* manager = BoatManager::instance;
  const BoatCamera* cameras = manager ? manager->boatCamera.Get() : nullptr;
  if (!cameras) return;
  cameraBoat = cameras->cameraBoat;
  cameraScene = cameras->cameraScene;
}

void BoatCameraMove::OnDestroy() {
  if (EventComponent* bus = EventComponent::instance)
    bus->Unsubscribe(RoleFormationEventArgs::EventId, engine::Bind<&BoatCameraMove::OnRoleFormation>(this));
}

void BoatCameraMove::OnRoleFormation(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& e) {
  const auto* formation = dynamic_cast<const RoleFormationEventArgs*>(e.get());
  if (!formation) return;
  if (formation->formationState == 1)
    enableOperation = false;
  else if (formation->formationState == 2)
    enableOperation = true;
}

void BoatCameraMove::OnPointerDown(engine::PointerEvent& /*event*/) {
  enableScale = true;
}

// Lifting one finger of a pinch ends it too; the next press on the area allows it again.
void BoatCameraMove::OnPointerUp(engine::PointerEvent& /*event*/) {
  enableScale = false;
}

engine::Vector3 BoatCameraMove::PointerPosition() const {
  const engine::Vector2 pointer = GetRuntime().Service<engine::Input>().PointerPosition();
  return {pointer.x, pointer.y, 0};
}

void BoatCameraMove::SetMoveDamp() {
  const Boat* boat = BoatManager::ShownBoat();
  const float s = boat ? boat->CurrentScale() : 1;
  if (s <= kLobbyScale) {
    MoveDamp = kLobbyScale;
    return;
  }
  const float maxScale = boat ? boat->maxScale : kLobbyScale;
  // A template whose maxScale does not lie above the lobby scale would divide by zero or less.
  const float damp = kLobbyScale + (s - kLobbyScale) * kDampSpan / (maxScale - kLobbyScale);
  // With maxScale 2, a scale of 1.65 gives 1.3 + 0.35 × 0.4 / 0.7 = 1.5. A maxScale equal to the
  // lobby scale gives infinity, which clamps to 8. NaN is caught first because std::clamp would
  // pass it through.
  MoveDamp = std::isnan(damp) ? kMaxMoveDamp : std::clamp(damp, kMinMoveDamp, kMaxMoveDamp);
}

void BoatCameraMove::OnBeginDrag(engine::PointerEvent& /*event*/) {
  if (GetRuntime().Service<engine::Input>().TouchCount() > 1) return;
  m_bIsDragging = true;
  if (const Boat* boat = BoatManager::ShownBoat()) moveRestriction = boat->GetMoveRestriction(0);
  // A size of 30 gives 1.5, so the same finger path moves the camera further the more it shows.
  if (const engine::Camera* camera = cameraBoat.Get()) scale = camera->OrthographicSize() / 20;
  SetMoveDamp();
  lastPoint = PointerPosition();
}

void BoatCameraMove::OnDrag(engine::PointerEvent& /*event*/) {
  engine::Runtime& runtime = GetRuntime();
  if (!enableOperation || !m_bIsDragging || runtime.Service<engine::Input>().TouchCount() > 1) return;
  engine::Camera* boatCamera = cameraBoat.Get();
  if (!boatCamera) return;
  currentPoint = PointerPosition();
  // Last minus current: the camera moves against the finger, so the ship appears to follow it.
  engine::Vector3 delta = lastPoint - currentPoint;
  delta.z = 0;
  if (delta.SqrMagnitude() < 1e-10f) return;
  engine::Transform& boatTransform = boatCamera->GetObject().GetTransform();
  // d is the view height at distance |z| for the field of view; pixels become a share of the
  // screen, then of that height. At 60 degrees and z -10, d is 11.55, so 108 of 1080 pixels make
  // 1.155, and with scale 1.5 and MoveDamp 1.3 a vertical move of 1.33.
  const float d = 2 * std::tan(boatCamera->FieldOfView() * 0.5f * engine::Mathf::kDeg2Rad) *
                  std::fabs(boatTransform.Position().z);
  const engine::Vector2Int screen = runtime.ScreenSize();
  if (screen.x > 0) delta.x = delta.x / static_cast<float>(screen.x) * boatCamera->Aspect() * d;
  if (screen.y > 0) delta.y = delta.y / static_cast<float>(screen.y) * d;
  delta.x = delta.x * scale / MoveDamp;
  delta.y = delta.y * scale / MoveDamp;
  const engine::Vector3 at = boatTransform.LocalPosition();
  // Keeps only the part of the step that ends inside the limits: at x 4 with a maximum of 5, a
  // delta of 3 becomes 1. The scene camera gets the same cut delta, so both stay in step.
  delta.x = std::clamp(at.x + delta.x, moveRestriction[0], moveRestriction[1]) - at.x;
  delta.y = std::clamp(at.y + delta.y, moveRestriction[2], moveRestriction[3]) - at.y;
  moveDir = delta;
  boatTransform.SetLocalPosition(at + delta);
  if (engine::Camera* sceneCamera = cameraScene.Get()) {
    engine::Transform& sceneTransform = sceneCamera->GetObject().GetTransform();
    sceneTransform.SetLocalPosition(sceneTransform.LocalPosition() + delta);
  }
  // Advances even when the limits swallowed the move, so the camera turns back as soon as the
  // finger does.
  lastPoint = currentPoint;
}

void BoatCameraMove::OnEndDrag(engine::PointerEvent& /*event*/) {
  m_bIsDragging = false;
}

void BoatCameraMove::Update() {
  if (!enableOperation || !enableScale) return;
  const engine::Input& input = GetRuntime().Service<engine::Input>();
  if (input.TouchCount() < 2) return;
  const engine::Touch t0 = input.GetTouch(0);
  const engine::Touch t1 = input.GetTouch(1);
  // In the second finger's first frame the stored touches are from before this pinch, so they are
  // only replaced. After that, 10 pixels of spread at zoomFactor 50 ask for 0.2 more scale.
  if (t1.phase != engine::TouchPhase::Began) {
    const float now = (t0.position - t1.position).Magnitude();
    const float before = (lastTouch1.position - lastTouch2.position).Magnitude();
    if (BoatManager* manager = BoatManager::instance)
      manager->BoatScaleChange((now - before) / zoomFactor, true, kPinchSeconds);
  }
  lastTouch1 = t0;
  lastTouch2 = t1;
}

}  // namespace tv
