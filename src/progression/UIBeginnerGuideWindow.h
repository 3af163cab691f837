#pragma once
// The beginner guide's overlay: shows one guide step (a darkening with a clear circle over the control
// it points at, the pulsing hand, the speaker's bubble) and turns the player's tap into a tap on the
// control. A forced step refuses taps outside the control with the ring; any other tap ends the step.
//
// Template fields (besides UIWindow's), paths: transImgBg (the full-screen backdrop that takes the taps,
// and the space all target geometry is worked out in; hidden while paused, so taps reach what lies
// under the overlay), transPanelDialog (the bubble), imgHead, txtDialogue, handPos (where
// the hand rests without a control), transHandAni (the hand, also the circle's centre), targetAni,
// transImgDialogBg (the bubble's background, for its size) and imgMask (the darkening). The window and its
// parts carry UIIgnoreRaycastAll, so a tap is never passed on to them.
#include <memory>

#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class GuideAction;
class UITargetAni;

class UIBeginnerGuideWindow : public UIWindow, public engine::PointerClickHandler {
 public:
  TV_CLASS(UIBeginnerGuideWindow, UIWindow);
  static engine::FieldList Fields();

  // Beyond the target's half diagonal, so the circle leaves a margin round it.
  static constexpr float kMaskMargin = 45.0f;
  // The bubble's distance from the hand, beyond its own half size.
  static constexpr float kDialogOffset = 150.0f;

  // Shows the step pointing at the control (null: none).
  void ShowWindow(std::shared_ptr<GuideAction> action, engine::Transform* control);
  // While the step is paused the backdrop hides.
  void OnPause();
  void OnResume();

  // Forced step: a tap outside the target plays the ring and changes nothing; inside it the control
  // itself is clicked. Otherwise the front unmarked element under the pointer gets the tap (none without
  // a control). Except when refused, the window hides and the step is done.
  void OnPointerClick(engine::PointerEvent& event) override;

  // --- template
  engine::Ref<engine::RectTransform> transImgBg;
  engine::Ref<engine::RectTransform> transPanelDialog;
  engine::Ref<engine::RawImage> imgHead;
  engine::Ref<engine::Text> txtDialogue;
  engine::Ref<engine::RectTransform> handPos;
  engine::Ref<engine::RectTransform> transHandAni;
  engine::Ref<UITargetAni> targetAni;
  engine::Ref<engine::RectTransform> transImgDialogBg;
  engine::Ref<engine::Image> imgMask;
  // --- state
  std::weak_ptr<GuideAction> m_action;
  engine::Ref<engine::Transform> m_clickTransform;
  float m_clickRectWidth = 0.0f;
  float m_clickRectHeight = 0.0f;

 protected:
  // The base hook, then the mask image's own copy of its material.
  void Awake() override;

 private:
  bool IsForced() const;
  void PlaceDialog(bool hasControl, int32_t notePos);
  void ShowHead(const std::string& modelName);
};

}  // namespace tv
