#pragma once
// The sailing module. Only the offline flag exists so far; the sailing loop's own work fills in the rest.
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"

namespace tv {

class SailingManager : public FrameworkModule {
 public:
  TV_CLASS_NAME(SailingManager);

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // The offline catch-up since the last login or return from the background has run.
  bool isOfflineReward = false;
};

}  // namespace tv
