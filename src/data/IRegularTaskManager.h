#pragma once
// Daily task points (virtual item 1005) as the inventory grants them. The daily-task module implements it
// and installs itself as the runtime's service (runtime.SetService<IRegularTaskManager>); without one a
// grant goes nowhere.
#include <cstdint>

namespace tv {

class IRegularTaskManager {
 public:
  virtual ~IRegularTaskManager() = default;

  virtual void AddDailyPoint(int32_t points) = 0;
};

}  // namespace tv
