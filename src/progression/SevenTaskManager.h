#pragma once
// The seven-day task module (created on first request). Only its lobby set-up exists yet; the seven-day
// tasks' own work fills it in.
#include <cstdint>
#include <functional>
#include <vector>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "progression/ETaskType.h"

namespace tv {

class SevenTaskManager final : public FrameworkModule {
 public:
  TV_CLASS(SevenTaskManager, FrameworkModule);

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // Set-up at the lobby login step, after the records have loaded.
  void Init() {}
  // One task event from the task feeder, handed to updateProgressHook (nothing without one) until the
  // seven-day tasks take it themselves.
  void UpdateProgress(ETaskType eTaskType, const std::vector<int32_t>& parameters) const {
    if (updateProgressHook) updateProgressHook(eTaskType, parameters);
  }

  std::function<void(ETaskType, const std::vector<int32_t>&)> updateProgressHook;
};

}  // namespace tv
