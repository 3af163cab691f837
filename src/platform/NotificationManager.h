#pragma once
// The daily local reminders. Only the data centre's call exists so far; the notifications' own work
// fills it in (UpdateWhenReturnGame forwards to s_updateWhenReturnGameHook; empty: nothing happens).
#include <functional>

namespace tv {

class NotificationManager {
 public:
  NotificationManager() = delete;

  // Clears every scheduled reminder and schedules the two daily ones again.
  static void UpdateWhenReturnGame() {
    if (s_updateWhenReturnGameHook) s_updateWhenReturnGameHook();
  }

  static inline std::function<void()> s_updateWhenReturnGameHook;
};

}  // namespace tv
