#pragma once
// The lobby hub window: the bottom bar with the four tabs (adventure, crew, sail, town). Only showing,
// hiding, the tab asked for and the bar's visibility exist yet; the lobby's own work adds the tab
// switch (until then the tab asked for is only kept in curLobbyBtn), the side panel and the rest.
//
// Template fields (besides UIWindow's), paths: objBottomBtns (the bar), btnAdventure, btnCrew, btnSail,
// btnTown (its tab buttons).
#include <functional>

#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"
#include "framework/ClassName.h"
#include "framework/GameEnums.h"
#include "ui/UIWindow.h"

namespace tv {

class UILobbyWindow : public UIWindow {
 public:
  TV_CLASS_NAME(UILobbyWindow);
  static engine::FieldList TemplateFields();

  // The show animation shared by the lobby's panels.
  static constexpr float SHOWANIM_TIME = 0.2f;
  static constexpr float SHOWANIM_DELAY = 0.0f;
  static constexpr engine::Ease SHOWANIM_EASE = engine::Ease::OutCubic;

  // No tab is current any more (None), then the window base's hide.
  void Hide() override;
  // Shows the window and, unless the tab is None, makes it the current tab.
  void ShowWindow(ELobbyBtnType lobbyBtnType);
  // Shows or hides the bottom tab bar.
  void SetBottomBtns(bool show);
  // A tab button's effect (other screens also switch the lobby's tab through it). The lobby's own work
  // fills it in; until then it only forwards to onClickBtnHook (empty: nothing happens).
  void OnClickBtn(ELobbyBtnType lobbyBtnType) {
    if (onClickBtnHook) onClickBtnHook(*this, lobbyBtnType);
  }
  static inline std::function<void(UILobbyWindow&, ELobbyBtnType)> onClickBtnHook;

  // --- template
  engine::Ref<engine::Object> objBottomBtns;
  engine::Ref<engine::Button> btnAdventure;
  engine::Ref<engine::Button> btnCrew;
  engine::Ref<engine::Button> btnSail;
  engine::Ref<engine::Button> btnTown;
  // --- state
  ELobbyBtnType curLobbyBtn = ELobbyBtnType::None;
};

}  // namespace tv
