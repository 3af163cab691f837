#pragma once
// The ship's formation window. Its opening (the crew list's team button and the dungeon screens open
// it) and its quick formation exist; the formation screens' own work fills in the rest. Until then
// ShowWindow only forwards to showWindowHook (empty: nothing happens).
#include <any>
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/ClassName.h"
#include "framework/GameEnums.h"
#include "ui/UIWindow.h"

namespace tv {

class UIFormationWindow : public UIWindow {
 public:
  TV_CLASS(UIFormationWindow, UIWindow);

  using CloseAction = std::function<void()>;  // empty: none
  using Parameters = std::vector<std::any>;

  void ShowWindow(EFormationType formationType, CloseAction closeCB, Parameters parameters = {}) {
    if (showWindowHook) showWindowHook(*this, formationType, std::move(closeCB), std::move(parameters));
  }

  static inline std::function<void(UIFormationWindow&, EFormationType, CloseAction, Parameters)>
      showWindowHook;

  // Quick formation: at most once per server second, it refills every room (the running guide step's
  // crew first) and only the crew seated anew play the appear effect on the shown ship.
  void OnClickFormate();
  // The ids seated now that origin does not hold, in seat order.
  static std::vector<int32_t> GetNewRoles(const std::vector<int32_t>& origin);
  // The crew the formation step of the beginner guide seats first; none while another step or no
  // guide runs.
  static std::vector<int32_t> GetGuideRoleIds();

  int32_t m_fLastClickTime = 0;  // server seconds of the last accepted quick formation or confirm
  float m_fInterval = 1.0f;
};

}  // namespace tv
