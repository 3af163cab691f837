#pragma once
// The beginner guide's module: it starts a guide of the guide table once its first step's conditions
// hold, runs its steps one by one (a guide step points the overlay at a control, a lock step holds the
// input until its conditions hold), pauses a running step while a reward pop-up is up, and after a
// restart replays the clicks that lead back to the saved step before the lobby's pop-ups go on. The
// state is the save record Beginner (BeginnerSave). A tester's switch (m_forbidden) turns it all off; the
// pop-up continuation still runs, exactly once. Main loop only.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "framework/IntArray.h"
#include "progression/BeginnerAction.h"

namespace tv {

class BeginnerManager final : public FrameworkModule {
 public:
  TV_CLASS(BeginnerManager, FrameworkModule);

  // Reads the testers' two switches (shared by every user of the device).
  BeginnerManager();

  // The run loop: forbidden, only the pending pop-up continuation runs; then a due replay; then, once
  // InitRun has come, the running guide or the search for one to start.
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override {}

  // The lobby's guide-recovery step: resumes the saved guide at its step (or at the next step that may
  // be resumed), sets up the replay of the clicks leading there, and enables the module. `onDone` runs
  // once the replay is over (at once when none is due).
  void InitRecover(const std::function<void()>& onDone);
  // The lobby's last step: guides may start from here on.
  void InitRun() { m_run = true; }

  // True while the beginner guide's window (UIBeginnerGuideWindow) is visible.
  static bool IsGuiding();
  // Every row holds; no rows gives `whenEmpty`.
  static bool CheckCondition(const IntRows& condition, bool whenEmpty);

  // While forbidden no guide runs; both switches are stored at once.
  void SetForbidden(bool forbidden);
  void SetDebugLog(bool debugLog);
  // An error-level line, only with the debug log on.
  void DebugLog(const std::string& text) const;

  void CompleteGuide();
  void TriggerGuide();
  void RunGuide(float realElapseSeconds);
  void RunNext(bool skip);
  void FindRunNext(const BeginnerAction& action, bool skip);
  // A reward pop-up is on screen (level-up, new crew, offline reward).
  static bool GetIsPause();
  void RecoverGuide(float realElapseSeconds);
  void RecoverNext();
  void InitGuideAction(const std::vector<BeginnerAction::RowPtr>& rows);
  // Runs the pop-up continuation once.
  void PopupCallback();

  std::set<int32_t> m_completeGuideIdSet;
  int32_t m_currentGuideId = 0;
  int32_t m_currentStepId = 0;
  bool m_forbidden = false;
  bool m_debugLog = false;
  bool m_enable = false;
  bool m_run = false;
  std::vector<std::shared_ptr<BeginnerAction>> m_actionList;
  int32_t m_actionIndex = 0;
  // Slots may be empty (no step of that depth was found).
  std::vector<std::shared_ptr<BeginnerAction>> m_recoverActions;
  int32_t m_recoverIndex = 0;
  std::function<void()> m_popupCallback;

 private:
  BeginnerAction* Current() const;
  void Save() const;
};

}  // namespace tv
