#pragma once
// The pointing hand that walks the player through a sequence of clicks after a jump: for each step it
// asks the guide's target finder (UtilGuide) for the click target, shows the highlight frame with the
// hand on it, passes a click inside the target on to the element under the pointer and advances; a
// click outside, the level-up popup or a running beginner guide ends it, as does the last step.
//
// Template fields (besides UIWindow's), paths: transImgBg (the highlight frame, also the space clicks
// are tested in) and transHandAni (the hand, a child of transImgBg). The window's own click catcher,
// frame and hand carry UIIgnoreRaycastAll, so a click is never forwarded to them.
//
// The finder may answer a step in a later frame; an answer for a step that is over (the guide advanced
// or was shown again meanwhile) is dropped.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIJumpGuideWindow : public UIWindow, public engine::PointerClickHandler {
 public:
  TV_CLASS(UIJumpGuideWindow, UIWindow);
  static engine::FieldList Fields();

  using ClickPath = std::vector<std::string>;

  // Starts the guide at step 0 with the frame hidden and no target, then opens the window.
  void ShowWindow(std::vector<ClickPath> clicks);
  // The next step: its target not yet found, the frame hidden.
  void Next();

  // No target: Hide. Else the click goes to the nearest click handler at or above the front element
  // under the pointer that lacks the marker (none: nothing more happens); then a pointer inside the
  // clickable rectangle centred on the hand (edges included) advances, outside it ends the guide.
  void OnPointerClick(engine::PointerEvent& event) override;

  // --- template
  engine::Ref<engine::RectTransform> transImgBg;
  engine::Ref<engine::RectTransform> transHandAni;
  // --- state
  std::vector<ClickPath> m_clicks;
  int32_t m_index = 0;
  bool m_success = false;
  engine::Ref<engine::Transform> m_clickTransform;
  float m_clickRectWidth = 0.0f;
  float m_clickRectHeight = 0.0f;

 protected:
  // The base hook, then the step's closing conditions and, until found, the request for its target.
  void Update() override;

 private:
  void OnTarget(engine::Transform* target);
  void SetFrameShown(bool shown);
  bool IsPointOnTarget(const engine::PointerEvent& event) const;

  // Tells the finder's answers for the current step from late ones.
  uint64_t m_request = 0;
  // Set while a click is being passed on, so one that comes back to this window is ignored.
  bool m_forwarding = false;
};

}  // namespace tv
