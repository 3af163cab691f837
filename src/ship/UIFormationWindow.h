#pragma once
// The ship's formation screen, laid over the lobby's ship in its formation view: one marker per room of
// the ship's stage, the total power, the crew's combined totals with a counter per crew tag, and the
// seated crew's bond skills. It opens the crew assignment, ship upgrade, team-effect and bond-skill
// windows, each with ShowImmediately as its back action, runs the quick formation, and closes on confirm.
//
// The content shows only when the ship view has arrived in the formation view (ShowPanel); until then,
// and from confirm or a sub-window's opening until Hide, the mask takes the taps. The three ship events
// are heard only between ShowPanel and Hide, and the lobby's tab bar is hidden from every opening to the
// next Hide. Without a ship scene (BoatManager::instance null) opening runs ShowPanel and confirm runs Hide
// at once; a ShowPanel that arrives once the window has hidden does nothing. Whatever the type, every seat
// belongs to the ship's main formation; the type decides only how confirm closes.
//
// Template fields (besides UIWindow's): content, mask, uiBoatInfoPanel, uiPowerPanel, uITeamEffectPanel,
// uIFormationBindingSkillsPanel, btnConfirm, btnFormate, btnBoat, btnPower (paths). The power panel
// carries no button of its own: btnPower is the power control.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/ClassName.h"
#include "framework/GameEnums.h"
#include "framework/GameEventArgs.h"
#include "ship/ShipSceneEnums.h"
#include "ship/UIBoatInfoPanel.h"
#include "ship/UIFormationBindingSkillsPanel.h"
#include "ship/UIPowerPanel.h"
#include "ship/UITeamEffectPanel.h"
#include "ui/UIWindow.h"

namespace tv {

class DataBoatRoom;

class UIFormationWindow : public UIWindow {
 public:
  TV_CLASS(UIFormationWindow, UIWindow);
  static engine::FieldList Fields();

  using CloseAction = std::function<void()>;  // empty: none
  using Parameters = std::vector<std::any>;

  static constexpr float kMoveTime = 0.6f;
  static constexpr const char* kQuickSound = "ui_team_fast";

  // Keeps the three (the close action for the final confirm), then ShowAnimation.
  void ShowWindow(EFormationType formationType, CloseAction closeCB, Parameters parameters = {});
  // The opening with the ship view moving over kMoveTime; ShowImmediately switches it at once (the back
  // action the sub-windows receive).
  void ShowAnimation();
  void ShowImmediately();
  // Content on, refresh, the three subscriptions; nothing unless an opening waits for it.
  void ShowPanel();
  // Back to the lobby view at once, before a sub-window opens.
  void HideImmediately();
  // The base hide, the subscriptions dropped, the closing event, the lobby's tab bar back.
  void Hide() override;

  void OnClickConfirm();
  // Quick formation: at most once per server second (a confirm counts too), it refills every room (the
  // running guide step's crew first) and only the crew seated anew play the appear effect on the ship.
  void OnClickFormate();
  void OnClickBoat();
  void OnClickPower();
  // A room marker: an open room leads to its crew assignment; a locked one, once the ship upgrade
  // feature is open, asks whether to go to the dock.
  void OnClickRoom(const std::shared_ptr<DataBoatRoom>& room);
  // The bond-skill panel's tap.
  void OnClickBindingSkills();

  // Room markers and power label; power label only.
  void RefreshShow();
  void RefreshTotalPower();
  void BoatRoomInfoChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void TotalPowerChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);

  // The ids seated now that origin does not hold, in seat order.
  static std::vector<int32_t> GetNewRoles(const std::vector<int32_t>& origin);
  // The crew the formation step of the beginner guide seats first; none while another step or no
  // guide runs.
  static std::vector<int32_t> GetGuideRoleIds();

  // --- template
  engine::Ref<engine::Object> content;
  engine::Ref<engine::Object> mask;
  engine::Ref<UIBoatInfoPanel> uiBoatInfoPanel;
  engine::Ref<UIPowerPanel> uiPowerPanel;
  engine::Ref<UITeamEffectPanel> uITeamEffectPanel;
  engine::Ref<UIFormationBindingSkillsPanel> uIFormationBindingSkillsPanel;
  engine::Ref<engine::Button> btnConfirm;
  engine::Ref<engine::Button> btnFormate;
  engine::Ref<engine::Button> btnBoat;
  engine::Ref<engine::Button> btnPower;
  // --- state
  EFormationType formationType = EFormationType::main;
  Parameters parameters;
  bool m_bInit = true;
  CloseAction m_HideCallBack;
  int32_t m_fLastClickTime = 0;  // server seconds of the last accepted quick formation or confirm
  float m_fInterval = 1.0f;
  // An opening has run and its ShowPanel has not yet.
  bool m_bPanelPending = false;

 protected:
  void Awake() override;

 private:
  void Open(bool immediately);
  // The ship view switched to the view (over moveTime, or at once when it is 0), then the step; the
  // step at once without a ship scene.
  void SwitchView(EBoatSceneType view, void (UIFormationWindow::*then)(), float moveTime);
  void Subscribe(bool on);
  void SetMasked(bool masked);
  static void SetLobbyBar(bool show);
  CloseAction BackHere();
};

}  // namespace tv
