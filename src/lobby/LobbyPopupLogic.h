#pragma once
// The lobby's queue of pop-ups shown in turn: each step shows its window with Next as the window's
// closing action, or goes on with Next at once when it has nothing to show. The queue is one for the
// whole run. Only the captain creation step is queued so far; the resume trigger forwards to a hook
// that the pop-up queue's own work fills in (empty: nothing happens). Main loop only.
#include <deque>
#include <functional>

namespace tv {

class LobbyPopupLogic {
 public:
  LobbyPopupLogic() = delete;

  // Starts the queue at the lobby login: what was left queued is dropped, the captain creation step
  // is queued, and the first step runs.
  static void LoginTrigger();
  // Takes the next queued step and runs it; nothing when the queue is empty.
  static void Next();
  // While the user record's name is empty, shows UICreateRoleWindow with Next as its action; otherwise
  // (a name, no user record, or a window that does not load) goes on with Next.
  static void CheckCreateRole();

  // Queues the offline-reward check after a long stay in the background.
  static void AppResumeTrigger() {
    if (appResumeTriggerHook) appResumeTriggerHook();
  }

  static inline std::function<void()> appResumeTriggerHook;
  static inline std::deque<std::function<void()>> m_queue;
};

}  // namespace tv
