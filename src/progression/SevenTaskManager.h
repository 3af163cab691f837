#pragma once
// The seven-day task module (created on first request). Only its lobby set-up exists yet; the seven-day
// tasks' own work fills it in.
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"

namespace tv {

class SevenTaskManager final : public FrameworkModule {
 public:
  TV_CLASS(SevenTaskManager, FrameworkModule);

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // Set-up at the lobby login step, after the records have loaded.
  void Init() {}
};

}  // namespace tv
