#pragma once
// The trials module's daily attempt limit, as the trials record counts the attempts left. The trials
// module installs a forwarder to itself as the runtime's service (runtime.SetService<ITrialsManager>)
// when it is made; without one the limit is 0, as for a module not yet set up.
#include <cstdint>

namespace tv {

class ITrialsManager {
 public:
  virtual ~ITrialsManager() = default;

  // Trial first wins allowed per day.
  virtual int32_t DailyLimit() const = 0;
};

}  // namespace tv
