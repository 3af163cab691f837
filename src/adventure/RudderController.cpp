/*
 * Turns the rudder wheel under the player's finger and plays the draw in which a light runs round
 * the reward slots. A drag or a press on the compass calls the window, while StartLightAnim
 * receives a reward already decided and works backwards to the slot where braking must begin. From
 * then on Update drives the wheel and the light as two separate step machines. When the light
 * rests, one event goes out at once and a second after a delay, which the case machine's
 * CheckStart waits for. Further spins are refused until ResetInit.
 */
#include "adventure/RudderController.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

#include "adventure/UIRudderWindow.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Device.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectMath.h"
#include "framework/AdventureEventArgs.h"
#include "framework/EventComponent.h"
#include "ui/UIEnums.h"

namespace tv {
namespace {

constexpr float kRad2Deg = 57.29578f;
constexpr float kFullTurn = 360;

template <class C>
void SetActive(const engine::Ref<C>& ref, bool active) {
  if (C* c = ref.Get()) {
    if constexpr (std::is_same_v<C, engine::Object>)
      c->SetActive(active);
    else
      c->GetObject().SetActive(active);
  }
}

}  // namespace

engine::FieldList RudderController::Fields() {
  using R = RudderController;
  // The strings are the names under which the template holds the values, so a renamed member must
  // keep its string.
  return engine::FieldsOf<R>()
      .Field("checkSlide", &R::checkSlide)
      .Field("rotateSpeed", &R::rotateSpeed)
      .Field("rotateSpeedDec", &R::rotateSpeedDec)
      .Field("rotateBackSpeed", &R::rotateBackSpeed)
      .Field("rotateBackSpeedDec", &R::rotateBackSpeedDec)
      .Field("rotateBackWaitTime", &R::rotateBackWaitTime)
      .Field("rotateStopSpeed", &R::rotateStopSpeed)
      .Field("lightMaxSpeed", &R::lightMaxSpeed)
      .Field("lightMinSpeed", &R::lightMinSpeed)
      .Field("lightAddSpeed", &R::lightAddSpeed)
      .Field("lightDecSpeed", &R::lightDecSpeed)
      .Field("arrReward", &R::arrReward)
      .Field("lightDistance", &R::lightDistance)
      .Field("parentRect", &R::parentRect)
      .Field("imgRudder", &R::imgRudder)
      .Field("objGlowing", &R::objGlowing)
      .Field("btnCompess", &R::btnCompess)
      .Field("objReward", &R::objReward)
      .Field("imgQuality", &R::imgQuality)
      .Field("imgReward", &R::imgReward)
      .Field("isTest", &R::isTest);
}

void RudderController::Awake() {
  rudderWindow = GetObject().FindComponentAbove<UIRudderWindow>();
  if (engine::Button* compass = btnCompess.Get())
    compass->onClick.Add(engine::Bind<&RudderController::OnClickCompass>(this));
}

// ---------------------------------------------------------------- pointer

const engine::Projector* RudderController::ProjectorOf(const engine::PointerEvent& event) {
  return event.PressProjector();
}

void RudderController::OnPointerDown(engine::PointerEvent& /*event*/) {
  // Touching the wheel cuts its forward spin short and goes to the pause before it turns back. The
  // light is not affected.
  if (rudderRotateState == 1) rudderRotateState = 2;
}

void RudderController::OnBeginDrag(engine::PointerEvent& event) {
  drag = true;
  // GetAngle is called here for its side effect on currentPos, which then becomes the starting
  // point of the direction check in OnDrag.
  const engine::Projector* projector = ProjectorOf(event);
  // The step into the first drag frame starts where the pointer was in the frame before.
  GetAngle(event.position - event.delta, projector);
  lastPos = currentPos;
  originAngle = GetAngle(event.position, projector);
  currentAngle = originAngle;
  // The wheel's own angle at the start, so that it turns on from where it stands instead of
  // jumping to the pointer.
  selfAngle = imgRudder ? imgRudder->LocalEulerAngles().z : 0;
}

void RudderController::OnDrag(engine::PointerEvent& event) {
  // Noted even while turning is locked, because OnEndDrag measures the last step to tell a swing
  // from a slow release.
  lastDragStep = event.delta;
  if (!drag || !isCanRotate) return;
  lastAngle = currentAngle;
  currentAngle = GetAngle(event.position, ProjectorOf(event));
  isClockwise = TouchJudge(currentPos, lastPos, engine::Vector2::Zero()) > 0;
  // The turn is measured from the start of the drag. With the wheel at 0, a pointer going from
  // straight up (0) to the right (90) gives 0 - 90 + 0 = -90, a clockwise quarter turn, as
  // positive z runs counterclockwise.
  if (engine::RectTransform* wheel = imgRudder.Get())
    wheel->SetLocalEulerAngles({0, 0, originAngle - currentAngle + selfAngle});
}

void RudderController::OnEndDrag(engine::PointerEvent& /*event*/) {
  drag = false;
  if (!isCanRotate) return;
  // One axis is enough: with checkSlide at 5, a last step of (3, -6) counts as a swing and (3, -4)
  // does not. The draw then keeps the direction set by the drag.
  if (std::fabs(lastDragStep.x) < checkSlide && std::fabs(lastDragStep.y) < checkSlide) return;
  if (UIRudderWindow* window = rudderWindow.Get()) window->OnClickCompass();
}

// Stores the local point in currentPos and returns its angle. The swapped arguments of atan2 put 0
// at the top, 90 at the right and -90 at the left. If the point cannot be converted, currentPos
// stays as it was and its angle is returned again.
float RudderController::GetAngle(engine::Vector2 screenPoint, const engine::Projector* projector) {
  engine::Vector2 local;
  if (engine::RectTransform* area = parentRect.Get())
    if (engine::RectMath::ScreenPointToLocalPoint(*area, screenPoint, projector, local)) currentPos = local;
  return std::atan2(currentPos.x, currentPos.y) * kRad2Deg;
}

float RudderController::TouchJudge(engine::Vector2 current, engine::Vector2& last, engine::Vector2 anchor) {
  const auto angleOf = [anchor](engine::Vector2 point) {
    const engine::Vector2 direction = (point - anchor).Normalized();
    // Rounding can push the product just past 1, where acos gives no number.
    const float dot = std::clamp(engine::Vector2::Dot(direction, {1, 0}), -1.0f, 1.0f);
    const float angle = std::acos(dot) * kRad2Deg;
    return point.y >= anchor.y ? -angle : angle;
  };
  // Angles are negative above the anchor, so moving from the top (-90) to the right (0) gives +90,
  // and a positive change means clockwise.
  const float change = angleOf(current) - angleOf(last);
  last = current;
  return change;
}

// ---------------------------------------------------------------- spin

void RudderController::OnClickCompass() {
  // A press has no direction of its own, so it spins clockwise.
  isClockwise = true;
  if (UIRudderWindow* window = rudderWindow.Get()) window->OnClickCompass();
}

bool RudderController::StartLightAnim(int32_t rewardType, int32_t rewardQuality) {
  // Stays false from the start of a spin until ResetInit, so a second spin cannot disturb a
  // running one.
  if (!isCanRotate) return false;
  targetRewardType = rewardType;
  // The atlas holds the frames 1 to 4 only; a case row may name none of them.
  targetRewardQuality = std::clamp(rewardQuality, 1, MAX_QUALITY_NUM - 1);
  targetRewardIndex = GetRewardIndex(rewardType);

  rudderRotateState = 1;
  curRotateSpeedAbs = rotateSpeed;
  curRotateSpeed = isClockwise ? -rotateSpeed : rotateSpeed;

  SetGlowRotation(0);
  SetActive(objGlowing, true);
  SetActive(btnCompess, false);
  SetActive(objReward, true);

  // The steps of the light are 1 speeding up, 2 full speed, 3 braking and 4 at rest.
  curLightStep = 1;
  curLightIndex = 0;
  curLightSpeed = 0;
  curLightAngle = 0;
  curQualityIndex = 1;
  isLightRotate = true;
  // Needs the target slot and the direction, both settled above.
  startStopIndex = CalculateStopPos(isClockwise);
  ShowReward();

  isCanRotate = false;
  lightClockWise = isClockwise ? 1 : -1;
  if (EventComponent* events = EventComponent::instance)
    events->Fire(this, RudderRotateStartEventArgs::Create());
  GetRuntime().Service<engine::Device>().Vibrate();
  return true;
}

void RudderController::ResetInit() {
  isLightRotate = false;
  rudderRotateState = 0;
  SetActive(btnCompess, true);
  SetActive(objReward, false);
  SetActive(objGlowing, false);
  curLightStep = 0;
  curLightIndex = 0;
  curLightSpeed = 0;
  curLightAngle = 0;
  curQualityIndex = 0;
  isCanRotate = true;
}

void RudderController::OnFireEndCaseEvent() {
  if (EventComponent* events = EventComponent::instance)
    events->Fire(this, RudderRotateEndCaseEventArgs::Create());
}

// Searches from a randomly chosen end, so a reward held by several slots can land on its first or
// its last one. With slots 7, 8, 7 and type 7 the result is 0 or 2. A type found in no slot gives
// slot 0.
int32_t RudderController::GetRewardIndex(int32_t rewardType) {
  const int32_t slots = static_cast<int32_t>(arrReward.size());
  const bool downwards = GetRuntime().GetRandom().Range(0, 99) >= 50;
  for (int32_t step = 0; step < slots; ++step) {
    const int32_t slot = downwards ? slots - 1 - step : step;
    if (arrReward[static_cast<size_t>(slot)] == rewardType) return slot;
  }
  return 0;
}

int32_t RudderController::CalculateStopPos(bool clockwise) const {
  // Finds the slot where braking must begin by computing the braking distance. With a top speed of
  // 16, a minimum of 1 and a loss of 1, braking takes 15 frames and covers 15 * 16 - 15 * 15 / 2 =
  // 127.5 degrees. At 45 degrees a slot that is two whole slots, so of eight slots, target 5 needs
  // a start at 3 clockwise or at 7 counterclockwise.
  const float frames = std::ceil((lightMaxSpeed - lightMinSpeed) / lightDecSpeed);
  const float covered = frames * lightMaxSpeed - frames * frames * lightDecSpeed / 2;
  const int32_t d = static_cast<int32_t>(std::floor(std::fmod(covered, kFullTurn) / lightDistance));
  if (clockwise) return ((targetRewardIndex - d + kSlotCount) % kSlotCount + kSlotCount) % kSlotCount;
  const int32_t back = (kSlotCount - d) % kSlotCount;
  return ((targetRewardIndex - back + kSlotCount) % kSlotCount + kSlotCount) % kSlotCount;
}

// ---------------------------------------------------------------- per frame

void RudderController::Update() {
  UpdateRudder();
  if (isLightRotate) UpdateLight();
}

void RudderController::RotateWheel(float degrees) {
  if (engine::RectTransform* wheel = imgRudder.Get()) {
    engine::Vector3 euler = wheel->LocalEulerAngles();
    euler.z += degrees;
    wheel->SetLocalEulerAngles(euler);
  }
}

void RudderController::UpdateRudder() {
  switch (rudderRotateState) {
    case 1:
      // Speeds are degrees per update and not scaled by frame time; only the pause in the next
      // step is measured in seconds. Clockwise is a negative turn.
      RotateWheel(isClockwise ? -curRotateSpeedAbs : curRotateSpeedAbs);
      curRotateSpeedAbs -= rotateSpeedDec;
      if (curRotateSpeedAbs <= rotateStopSpeed) rudderRotateState = 2;
      break;
    case 2:
      iTime_Back += GetRuntime().DeltaTime();
      if (iTime_Back >= rotateBackWaitTime) {
        rudderRotateState = 3;
        iTime_Back = 0;
        curRotateSpeedAbs = rotateBackSpeed;
      }
      break;
    case 3:
      // Turns against the spin's direction, with its own speed and slowdown, until the speed falls
      // to rotateStopSpeed.
      RotateWheel(isClockwise ? curRotateSpeedAbs : -curRotateSpeedAbs);
      curRotateSpeedAbs -= rotateBackSpeedDec;
      if (curRotateSpeedAbs <= rotateStopSpeed) rudderRotateState = 0;
      break;
    default:
      break;
  }
  curRotateSpeed = isClockwise ? -curRotateSpeedAbs : curRotateSpeedAbs;
}

void RudderController::UpdateLight() {
  if (curLightStep == 1) {
    curLightSpeed += lightAddSpeed;
    if (curLightSpeed >= lightMaxSpeed) {
      curLightSpeed = lightMaxSpeed;
      curLightStep = 2;
    }
    // Adds the mean of the old and new speed: with a gain of 2, going from 0 to 2 moves the light
    // by 1.
    curLightAngle += curLightSpeed - lightAddSpeed / 2;
  } else if (curLightStep == 2) {
    curLightAngle += curLightSpeed;
  } else if (curLightStep == 3) {
    curLightSpeed -= lightDecSpeed;
    if (curLightSpeed <= lightMinSpeed) {
      curLightStep = 4;
      // Stops further updates, but the rest of this one still runs, so the last stretch of
      // movement and a last change of slot are carried out.
      isLightRotate = false;
      if (EventComponent* events = EventComponent::instance)
        events->Fire(this, RudderRotateEndEventArgs::Create());
      // The delayed call holds a reference that it checks when it runs, not a bare pointer to a
      // rudder that may be gone by then.
      const engine::Ref<RudderController> self(this);
      Invoke(
          "OnFireEndCaseEvent",
          [self] {
            if (RudderController* rudder = self.Get()) rudder->OnFireEndCaseEvent();
          },
          kEndCaseDelay);
    }
    // The half loss makes this the mean speed of the frame. CalculateStopPos sums the same
    // amounts, so changing one formula without the other would make the light miss its slot.
    curLightAngle += curLightSpeed + lightDecSpeed / 2;
  }
  if (curLightAngle >= lightDistance) {
    // The excess is carried into the next slot. At most one slot is passed per update.
    curLightAngle -= lightDistance;
    // Wraps both ways: with eight slots, going back from 0 gives 7. The glow angle below is
    // counted backwards because clockwise turns are negative, so slot 1 at 45 degrees a slot
    // stands at 315.
    curLightIndex = ((curLightIndex + lightClockWise + kSlotCount) % kSlotCount + kSlotCount) % kSlotCount;
    SetGlowRotation(std::fmod(lightDistance * static_cast<float>(kSlotCount - curLightIndex), kFullTurn));
    // Runs through the frames from 1 to MAX_QUALITY_NUM - 1 and never shows 0.
    curQualityIndex = curQualityIndex + 1 >= MAX_QUALITY_NUM ? 1 : curQualityIndex + 1;
    if (curLightIndex == targetRewardIndex) {
      const float frames = std::ceil((curLightSpeed - lightMinSpeed) / lightDecSpeed);
      // The light comes to rest inside this slot: show the drawn quality.
      if (curLightAngle + frames * curLightSpeed - frames * frames * lightDecSpeed / 2 < lightDistance)
        curQualityIndex = targetRewardQuality;
    }
    ShowReward();
  }
  // Braking starts only at full speed; if the light passes this slot while still speeding up, it
  // goes round again. The angle is set to 0 because the braking distance is counted from the
  // slot's edge.
  if (curLightIndex == startStopIndex && curLightStep == 2) {
    curLightStep = 3;
    curLightAngle = 0;
  }
}

void RudderController::SetGlowRotation(float degrees) {
  glowRotate = {0, 0, degrees};
  if (engine::Object* glow = objGlowing.Get()) glow->GetTransform().SetLocalEulerAngles(glowRotate);
}

void RudderController::ShowReward() {
  const UIRudderWindow* window = rudderWindow.Get();
  if (!window) return;
  if (engine::Image* quality = imgQuality.Get())
    quality->SetSprite(
        window->GetSprite(kQualitySprite + std::to_string(curQualityIndex), ESpriteAtlasType::Window));
  // A slot without an entry in arrReward keeps the icon shown before, while the quality frame
  // still changes.
  const bool known = curLightIndex >= 0 && curLightIndex < static_cast<int32_t>(arrReward.size());
  if (engine::Image* icon = imgReward.Get(); icon && known)
    icon->SetSprite(
        window->GetSprite(kIconSprite + std::to_string(arrReward[static_cast<size_t>(curLightIndex)]),
                          ESpriteAtlasType::Window));
}

}  // namespace tv
