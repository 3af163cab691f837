#pragma once
// The celebration of a new, bigger ship: a frame and a main animation whose events bring in the texts
// and the ship's picture. Until the animation's "click" the mask blocks the close; closing hides the
// window, then runs its action (the shipyard screen's room animations).
//
// Template fields (besides UIWindow's): skeletonDiKuang, skeletonUI, txtShips, txtClose, txtCongratulations,
// imgBoat, mask, btnClose (paths).
#include <functional>
#include <string_view>

#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "ui/UIWindow.h"

namespace tv {

class UIChangeBoatWindow : public UIWindow {
 public:
  TV_CLASS(UIChangeBoatWindow, UIWindow);
  static engine::FieldList Fields();

  using Action = std::function<void()>;  // empty: none

  static constexpr std::string_view kLargeBoat = "Boat/Texture/universal_img_boat.png";
  static constexpr std::string_view kMediumBoat = "Boat/Texture/universal_img_boat02.png";

  // Sets the action, then shows.
  void ShowWindow(Action callBack);
  void Show() override;
  // The picture and text of the current stage (2 and 3; other stages leave them), the mask up.
  void RefreshBoat();
  // Both skeletons "appear" once then "idle" looping; texts and picture hidden until their events.
  void PlayAnim();
  void SKGHandleEvent(std::string_view eventName);
  // Refused while the mask is up; else hides, then runs the action.
  void OnClickClose();

  // --- template
  engine::Ref<engine::UiSkeleton> skeletonDiKuang;
  engine::Ref<engine::UiSkeleton> skeletonUI;
  engine::Ref<engine::Text> txtShips;
  engine::Ref<engine::CanvasGroup> txtClose;
  engine::Ref<engine::Text> txtCongratulations;
  engine::Ref<engine::Image> imgBoat;
  engine::Ref<engine::Object> mask;
  engine::Ref<engine::Button> btnClose;
  // --- state
  Action action;

 protected:
  void Awake() override;
  // Listens to both skeletons (their states are made by then).
  void Start() override;
};

}  // namespace tv
