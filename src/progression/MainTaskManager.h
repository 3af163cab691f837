#pragma once
// The main-line task module (created on first request): holds the main-line task slot the task feeder
// feeds first. Main loop only.
#include <memory>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "progression/MainTask.h"

namespace tv {

class MainTaskManager final : public FrameworkModule {
 public:
  TV_CLASS(MainTaskManager, FrameworkModule);

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  const std::shared_ptr<MainTask> mainTask = std::make_shared<MainTask>();
};

}  // namespace tv
