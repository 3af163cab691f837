#pragma once
// The main-stage module as the main-stage progress record uses it: the number of stages and the refresh
// of their states after the progress was set. The main-stage module installs a forwarder to itself as
// the runtime's service (runtime.SetService<IMainStageManager>) when it is made; without one there are
// no stages and nothing to refresh, as for a module not yet set up.
#include <cstdint>

namespace tv {

class IMainStageManager {
 public:
  virtual ~IMainStageManager() = default;

  virtual int64_t MainStageCount() const = 0;
  virtual void UpdateAllState() = 0;
};

}  // namespace tv
