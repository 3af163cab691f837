#pragma once
// The beginner guide's module. Only what other screens ask exists yet: whether the guide is showing
// and which guide and step run (0 while none runs); the guide's own work drives them.
#include <cstdint>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"

namespace tv {

class BeginnerManager final : public FrameworkModule {
 public:
  TV_CLASS(BeginnerManager, FrameworkModule);

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // True while the beginner guide's window (UIBeginnerGuideWindow) is visible.
  static bool IsGuiding();

  int32_t m_currentGuideId = 0;
  int32_t m_currentStepId = 0;
};

}  // namespace tv
