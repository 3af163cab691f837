#pragma once
// The lobby hub window: the bottom bar of four tabs (adventure, crew, sail, town) with its selection
// marker and labels, the shop button, the top banner, the main-task panel and the side panel of live
// activities. Switching a tab closes the old tab's screens, opens the new one's, sets the banner and
// announces the switch (LobbyBtnEventArgs, at the next event pass), which shows the two panels on the
// Sail and Town tabs only. Hiding forgets the tab but closes none of its screens.
//
// Red dots: the Adventure, Crew and Shop paths show on their tab or button; the Town tab's dot follows
// the port module, polled once a second by a routine that runs whenever the window object is active (the
// formation window deactivates the lobby while it is open), one at a time.
//
// Template fields (besides UIWindow's), paths: topBanner, objBottomBtns (the bar), imgMark, btnAdventure,
// btnCrew, btnSail, btnTown (the tab buttons, in ELobbyBtnType order), listBtnText (the
// four labels in the same order), mainTaskPanel, uiFunctionPanel, the dots objRedDotAdventure,
// imgCrewRedPoint, objImgPortRedDot, imgShopRedDot, and btnShop.
#include <any>
#include <memory>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"
#include "framework/GameEnums.h"
#include "framework/GameEventArgs.h"
#include "framework/IEventManager.h"
#include "lobby/UIFunctionPanel.h"
#include "lobby/UITopBanner.h"
#include "progression/UILobbyMainTaskPanel.h"
#include "ui/UIWindow.h"

namespace tv {

class UILobbyWindow : public UIWindow {
 public:
  TV_CLASS(UILobbyWindow, UIWindow);
  static engine::FieldList Fields();

  // The show animation shared by the lobby's panels.
  static constexpr float SHOWANIM_TIME = 0.2f;
  static constexpr float SHOWANIM_DELAY = 0.0f;
  static constexpr engine::Ease SHOWANIM_EASE = engine::Ease::OutCubic;
  // How often the Town tab's dot asks the port module, in seconds of game time.
  static constexpr double kPortRedDotSeconds = 1;

  // The base show, the main-task panel, the events and dots, the port poll, the sailing module's
  // registration, the side panel and the banner.
  void Show() override;
  // The base hide, the main-task panel and the events; no tab is current any more (None).
  void Hide() override;
  // Show, then ChangeMenuWindow with the tab unless it is None.
  void ShowWindow(ELobbyBtnType lobbyBtnType);
  // Shows or hides the bottom tab bar.
  void SetBottomBtns(bool show);
  // A tab button's effect (the crew details' home button too).
  void OnClickBtn(ELobbyBtnType lobbyBtnType);
  // The shop on its crew-box page, through the jump (which reports a locked shop).
  void OnClickShop();
  // Nothing for the current tab; otherwise the old tab's screens close, the new one's open, the banner
  // follows and LobbyBtnEventArgs announces the tab.
  void ChangeMenuWindow(ELobbyBtnType lobbyBtnType);
  // While the side panel or the main-task panel slides in.
  bool IsShowAnimationPlaying() const override;

  // The tabs on which the side panel and the main-task panel show: Sail and Town.
  static bool PanelsShownOn(ELobbyBtnType lobbyBtnType) {
    return lobbyBtnType == ELobbyBtnType::Sail || lobbyBtnType == ELobbyBtnType::Town;
  }
  // The tab's button, null for a value outside the four tabs.
  engine::Button* ListBtn(ELobbyBtnType lobbyBtnType) const;

  // --- template
  engine::Ref<UITopBanner> topBanner;
  engine::Ref<engine::Object> objBottomBtns;
  engine::Ref<engine::Image> imgMark;
  engine::Ref<engine::Button> btnAdventure;
  engine::Ref<engine::Button> btnCrew;
  engine::Ref<engine::Button> btnSail;
  engine::Ref<engine::Button> btnTown;
  std::vector<engine::Ref<engine::Text>> listBtnText;
  engine::Ref<UILobbyMainTaskPanel> mainTaskPanel;
  engine::Ref<UIFunctionPanel> uiFunctionPanel;
  engine::Ref<engine::Object> objRedDotAdventure;
  engine::Ref<engine::Object> imgCrewRedPoint;
  engine::Ref<engine::Object> objImgPortRedDot;
  engine::Ref<engine::Object> imgShopRedDot;
  engine::Ref<engine::Button> btnShop;
  // --- colours and state
  static constexpr engine::Color32 normalBtnColor{253, 249, 229, 255};
  static constexpr engine::Color32 selectBtnColor{255, 221, 60, 255};
  ELobbyBtnType curLobbyBtn = ELobbyBtnType::None;
  GameEventHandler formationHandler;

 protected:
  // Binds the tab and shop buttons and makes formationHandler.
  void Awake() override;
  // Starts the port poll: whatever made the window active again, its Town dot follows the port.
  void OnEnable() override;

 private:
  void RegisterEvent();
  void UnRegisterEvent();
  void RefreshRedDot();
  void StartPortRedDotPoll();
  engine::Routine PortRedDotPoll();
  void OnRoleFormation(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnAdventureRedDot(int32_t count);
  void OnCrewRedDot(int32_t count);
  void OnShopRedDot(int32_t count);
  void SetBtnTextColor(ELobbyBtnType lobbyBtnType, engine::Color32 color);
  void EnterTab(ELobbyBtnType lobbyBtnType);
  void LeaveTab(ELobbyBtnType lobbyBtnType);

  engine::RoutineHandle portRedDotRoutine_;
};

}  // namespace tv
