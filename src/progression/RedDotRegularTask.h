#pragma once
// The login count of the daily task centre badge ("Regulartask"): 1 while a task or a point reward can
// be claimed, else 0.
#include <cstdint>
#include <memory>

#include "ui/RedDotCheckBase.h"

namespace tv {

class RedDotRegularTask final : public RedDotCheckBase {
 public:
  static std::shared_ptr<RedDotRegularTask> Create() { return std::make_shared<RedDotRegularTask>(); }

  int32_t GetCount() override;
};

}  // namespace tv
