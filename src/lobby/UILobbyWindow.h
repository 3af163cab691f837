#pragma once
// The lobby hub window: the bottom bar with the four tabs (adventure, crew, sail, town) and the top
// banner. Showing registers the lobby with the sailing module. Only the Sail and Adventure tabs' entries
// and exits exist yet (the ship scene with the sailing window or the adventure hall shown, and hidden when
// another tab is asked for); the lobby's own work adds the full tab switch, the side panel and the rest.
//
// Template fields (besides UIWindow's), paths: objBottomBtns (the bar), btnAdventure, btnCrew, btnSail,
// btnTown (its tab buttons), topBanner.
#include <functional>

#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "framework/ClassName.h"
#include "framework/GameEnums.h"
#include "lobby/UITopBanner.h"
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

  // Registers the lobby with the sailing module, then the window base's show.
  void Show() override;
  // No tab is current any more (None), then the window base's hide.
  void Hide() override;
  // Shows the window and, unless the tab is None, makes it the current tab: leaving the Sail tab hides
  // the ship scene and the sailing window, entering it shows both; the Adventure tab does the same with
  // the adventure hall.
  void ShowWindow(ELobbyBtnType lobbyBtnType);
  // Shows or hides the bottom tab bar.
  void SetBottomBtns(bool show);
  // Binds the four tab buttons to OnClickBtn.
  void Awake() override;
  // A tab button's effect (other screens also switch the lobby's tab through it). The lobby's own work
  // fills it in; until then it forwards to onClickBtnHook when one is set, and otherwise switches to the
  // Sail and Adventure tabs through ShowWindow (the other tabs do nothing yet).
  void OnClickBtn(ELobbyBtnType lobbyBtnType);
  static inline std::function<void(UILobbyWindow&, ELobbyBtnType)> onClickBtnHook;

  // --- template
  engine::Ref<engine::Object> objBottomBtns;
  engine::Ref<engine::Button> btnAdventure;
  engine::Ref<engine::Button> btnCrew;
  engine::Ref<engine::Button> btnSail;
  engine::Ref<engine::Button> btnTown;
  engine::Ref<UITopBanner> topBanner;
  // --- state
  ELobbyBtnType curLobbyBtn = ELobbyBtnType::None;
};

}  // namespace tv
