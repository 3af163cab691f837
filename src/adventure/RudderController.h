#pragma once
// The ship's rudder on the rudder window: the wheel follows the player's finger and a swipe spins it,
// while a light runs around the eight reward slots of the wheel, accelerates, cruises, slows down and
// comes to rest on a slot holding the drawn case's icon type, showing the case's quality as it stops.
// It fires RudderRotateStartEventArgs when the spin starts, RudderRotateEndEventArgs when the light
// stops and RudderRotateEndCaseEventArgs 0.5 s of scaled time later (what the case machine waits for).
//
// Speeds are degrees per frame (the game targets 60 frames per second); positive wheel rotation is
// counter-clockwise. After a spin the rudder stays locked (isCanRotate false) until ResetInit.
//
// Template fields: the tuning values below and the references parentRect (the wheel's area, whose pivot
// is the wheel centre), imgRudder, objGlowing, btnCompess, objReward, imgQuality and imgReward. The
// owning window is the nearest UIRudderWindow above, found at creation; the compass button's click is
// bound at creation. The rudder's object takes the pointer events, so it needs a raycast target.
#include <cstdint>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ClassName.h"

namespace tv {

class UIRudderWindow;

class RudderController : public engine::Behaviour,
                         public engine::PointerDownHandler,
                         public engine::BeginDragHandler,
                         public engine::DragHandler,
                         public engine::EndDragHandler {
 public:
  TV_CLASS(RudderController, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr int32_t MAX_QUALITY_NUM = 5;
  static constexpr int32_t kSlotCount = 8;
  static constexpr float kEndCaseDelay = 0.5f;
  static constexpr const char* kQualitySprite = "universal_img_vessel_quality";
  static constexpr const char* kIconSprite = "universal_img_vessel_icon";

  // --- pointer handlers
  // A spinning wheel stops and waits to swing back.
  void OnPointerDown(engine::PointerEvent& event) override;
  void OnBeginDrag(engine::PointerEvent& event) override;
  // Turns the wheel with the pointer and takes the direction of this step (only while unlocked).
  void OnDrag(engine::PointerEvent& event) override;
  // A release whose last drag step moved checkSlide pixels or more on x or y is a spin request in the
  // drag's direction.
  void OnEndDrag(engine::PointerEvent& event) override;

  // The compass button: a clockwise spin request through the window.
  void OnClickCompass();
  // Starts a spin onto a slot of the icon type (slot 0 when no slot holds it), showing the quality when
  // the light comes to rest; false, and nothing changes, while the rudder is locked.
  bool StartLightAnim(int32_t rewardType, int32_t rewardQuality);
  // Stops the light and the wheel, shows the compass, hides the reward display and the light and
  // accepts spins again. A pending end-case event still fires.
  void ResetInit();
  void OnFireEndCaseEvent();

  // A slot holding the icon type (searched downwards when a draw of 0..98 is 50 or more, else upwards);
  // 0 when none does.
  int32_t GetRewardIndex(int32_t rewardType);
  // The slot at which the light starts to slow down so that it comes to rest on the target slot.
  int32_t CalculateStopPos(bool clockwise) const;
  // The screen point's angle around the wheel area's pivot, in degrees clockwise from up; keeps the
  // point in currentPos.
  float GetAngle(engine::Vector2 screenPoint, const engine::Projector* projector);
  // The signed angle from last to current around the anchor (positive: clockwise on screen); last
  // becomes current.
  static float TouchJudge(engine::Vector2 current, engine::Vector2& last, engine::Vector2 anchor);

  // --- wheel
  int32_t rudderRotateState = 0;  // 0 still, 1 spinning, 2 waiting to swing back, 3 swinging back
  float checkSlide = 20;
  float rotateSpeed = 30;
  float rotateSpeedDec = 2;
  float rotateBackSpeed = 2;
  float rotateBackSpeedDec = 0.2f;
  float rotateBackWaitTime = 0.3f;
  float rotateStopSpeed = 0;
  float curRotateSpeedAbs = 0;
  float curRotateSpeed = 0;
  float iTime_Back = 0;
  bool isClockwise = true;
  // --- light
  float lightMaxSpeed = 30;
  float lightMinSpeed = 1;
  float lightAddSpeed = 2;
  float lightDecSpeed = 0.25f;
  float curLightSpeed = 0;
  float curLightAngle = 0;
  int32_t curLightIndex = -1;
  bool isLightRotate = false;
  int32_t curLightStep = 0;  // 0 idle, 1 accelerating, 2 cruising, 3 slowing, 4 stopped
  int32_t startStopIndex = 0;
  // Icon type of each slot, slot 0 first; slot i lies i × lightDistance clockwise from slot 0.
  std::vector<int32_t> arrReward{7, 1, 6, 5, 1, 4, 2, 3};
  int32_t targetRewardType = 0;
  int32_t targetRewardIndex = 0;
  float lightDistance = 45;
  int32_t lightClockWise = -1;
  int32_t targetRewardQuality = 1;
  int32_t curQualityIndex = 1;
  // --- layout
  engine::Ref<engine::RectTransform> parentRect;
  engine::Ref<engine::RectTransform> imgRudder;
  engine::Ref<engine::Object> objGlowing;
  engine::Ref<engine::Button> btnCompess;
  engine::Ref<engine::Object> objReward;
  engine::Ref<engine::Image> imgQuality;
  engine::Ref<engine::Image> imgReward;
  // --- drag
  bool isCanRotate = true;
  bool drag = false;
  float originAngle = 0;
  float selfAngle = 0;
  float lastAngle = 0;
  float currentAngle = 0;
  engine::Vector2 currentPos;
  engine::Vector2 lastPos;
  // The pointer's movement in the last drag step, in screen pixels.
  engine::Vector2 lastDragStep;
  engine::Vector3 glowRotate;
  engine::Ref<UIRudderWindow> rudderWindow;
  // Test counters; nothing reads them.
  bool isTest = true;
  float test_totalAngle = 0;
  float test_totalFps = 0;

 protected:
  void Awake() override;
  void Update() override;

 private:
  void UpdateRudder();
  void UpdateLight();
  void RotateWheel(float degrees);
  // The quality frame and the icon of the current slot, from the window's atlas.
  void ShowReward();
  void SetGlowRotation(float degrees);
  static const engine::Projector* ProjectorOf(const engine::PointerEvent& event);
};

}  // namespace tv
