#pragma once
// The beginner guide's module. Only what other screens ask exists yet: whether the guide is showing
// and which guide and step run (0 while none runs); the guide's own work drives them.
#include <cstdint>
#include <functional>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"

namespace tv {

class BeginnerManager final : public FrameworkModule {
 public:
  TV_CLASS(BeginnerManager, FrameworkModule);

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // The lobby's guide-recovery step: a guide left unfinished would be taken up again before `onDone` runs.
  // No guide runs yet, so `onDone` runs at once.
  void InitRecover(const std::function<void()>& onDone);
  // The lobby's last step: guides may start from here on. No guide runs yet: nothing happens.
  void InitRun() {}

  // True while the beginner guide's window (UIBeginnerGuideWindow) is visible.
  static bool IsGuiding();

  // Reads the testers' two switches (shared by every user of the device).
  BeginnerManager();
  // While forbidden no guide starts; both switches are stored at once.
  void SetForbidden(bool forbidden);
  void SetDebugLog(bool debugLog);
  bool m_forbidden = false;
  bool m_debugLog = false;

  int32_t m_currentGuideId = 0;
  int32_t m_currentStepId = 0;
};

}  // namespace tv
