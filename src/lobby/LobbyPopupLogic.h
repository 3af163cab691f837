#pragma once
// The lobby's queue of pop-ups shown in turn: each step shows its window with Next as the window's
// closing action, or goes on with Next at once when it has nothing to show. The queue is one for the
// whole run; a step whose window never closes holds every step behind it. Main loop only.
#include <deque>
#include <functional>

namespace tv {

class LobbyPopupLogic {
 public:
  LobbyPopupLogic() = delete;

  // Starts the queue at the lobby login: what was left queued is dropped, the login's steps are queued,
  // and the first step runs.
  static void LoginTrigger();
  // Queues the offline-reward check after a long stay in the background. It runs at once when the queue
  // had run dry; otherwise it waits for the running chain to reach it.
  static void AppResumeTrigger();
  // Takes the next queued step and runs it; with none left the queue is done.
  static void Next();
  // While the user record's name is empty, shows UICreateRoleWindow with Next as its action; otherwise
  // (a name, no user record, or a window that does not load) goes on with Next.
  static void CheckCreateRole();
  // Asks the sailing module for the boxes made while the player was away and shows them in
  // UIOfflineRewardWindow with Next as its hide action; goes on with Next when none were made (the
  // module answers only once per login or return) or the window does not load.
  static void CheckOfflineReward();
  // The main line's lobby step (MainTask::Init), which goes on with Next once the current task's start and
  // finish cases have answered.
  static void InitMainTask();

  static inline std::deque<std::function<void()>> m_queue;
  // The queue ran dry and nothing it showed is still open.
  static inline bool m_isDone = false;
};

}  // namespace tv
