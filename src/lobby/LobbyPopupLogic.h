#pragma once
// The lobby's queue of pop-ups shown in turn. Only the resume trigger exists so far, forwarding to a
// hook that the pop-up queue's own work fills in (empty: nothing happens). Main loop only.
#include <functional>

namespace tv {

class LobbyPopupLogic {
 public:
  LobbyPopupLogic() = delete;

  // Queues the offline-reward check after a long stay in the background.
  static void AppResumeTrigger() {
    if (appResumeTriggerHook) appResumeTriggerHook();
  }

  static inline std::function<void()> appResumeTriggerHook;
};

}  // namespace tv
