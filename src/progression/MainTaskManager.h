#pragma once
// The main-line task module (created on first request, on the boot list): holds the main-line task the
// task feeder feeds first. An account change destroys and re-creates it while the event bus lives on, so
// Shutdown drops the task's case-result handler. Main loop only.
#include <cstdint>
#include <memory>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "progression/MainTask.h"

namespace tv {

class MainTaskManager final : public FrameworkModule {
 public:
  TV_CLASS(MainTaskManager, FrameworkModule);

  // The task that starts the chain.
  static constexpr int32_t FIRST_TASK_ID = 10010;

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override { mainTask->Unsubscribe(); }

  // The done task's table index has reached that of the task's row; false before the first claim, and
  // false (logged) for an id without a row.
  bool IsComplete(int32_t taskId) const;

  const std::shared_ptr<MainTask> mainTask = std::make_shared<MainTask>();
};

}  // namespace tv
