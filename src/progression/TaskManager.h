#pragma once
// The main-line task module (created on first request). Only its lobby set-up exists yet; the tasks'
// own work fills in the task feeder and its badges.
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"

namespace tv {

class TaskManager final : public FrameworkModule {
 public:
  TV_CLASS(TaskManager, FrameworkModule);

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // Set-up at the lobby login step, after the records have loaded.
  void Init() {}
};

}  // namespace tv
