#pragma once
// The crew trials module. Only the daily attempt limit that the trial progress record reads is here;
// the module's own work fills in the stages, the limit ("trials_daily_limit" at Init) and the rest.
#include <cstdint>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"

namespace tv {

class TrialsManager final : public FrameworkModule {
 public:
  TV_CLASS_NAME(TrialsManager);

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // Set-up at the lobby login step, after the records have loaded; the module's own work fills it in.
  void Init() {}

  // Trial challenges allowed per day.
  int32_t mDailyLimit = 0;
};

}  // namespace tv
