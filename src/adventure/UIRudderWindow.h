#pragma once
// The window over the adventure map that holds the rudder, the cost of one spin and the way to the
// chapter list. The adventure map shows it when it opens and hides it when it closes. A spin request
// (the compass or a swipe) is refused while the captain room is empty or the rudder is locked; else the
// map screen pays and draws (UIAdventureWindow::OnClickRudder) and the rudder spins onto the drawn case.
// While the formation screen is open the content is transparent.
//
// Template fields (besides UIWindow's): rudderController, content, imgCost, txtCost and btnMap (the
// chapter-list button, whose click the window binds at creation).
#include <any>
#include <memory>

#include "adventure/RudderController.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"
#include "ui/UIWindow.h"

namespace tv {

class UIRudderWindow : public UIWindow {
 public:
  TV_CLASS(UIRudderWindow, UIWindow);
  static engine::FieldList Fields();

  static constexpr const char* kCaptainEmptyTips = "船长为空，请编队";
  static constexpr const char* kCostIconPrefix = "icon";

  // Shows the window with the current chapter's spin cost, resets the rudder and follows the formation
  // screen.
  void ShowWindow();
  void Hide() override;
  // The cost icon and count from the first entry of the current chapter's cost; shows the rudder.
  void RefreshOutSeaUI();

  // The loaded rudder window's rudder stops accepting spins (a case restarts without a spin); nothing
  // without one.
  static void LockRudder();

  // A spin request; the rudder's direction is set by the caller.
  void OnClickCompass();
  // Opens the chapter list while the rudder accepts spins.
  void OnClickMap();

  engine::Ref<RudderController> rudderController;
  engine::Ref<engine::CanvasGroup> content;
  bool isSwitching = false;
  engine::Ref<engine::Image> imgCost;
  engine::Ref<engine::Text> txtCost;
  engine::Ref<engine::Button> btnMap;

 protected:
  void Awake() override;

 private:
  void RoleFormation(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void ListenFormation(bool on);
};

}  // namespace tv
