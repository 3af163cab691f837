#pragma once
// The login count of the quick box collection badge ("Sailing/QuickGetBox"): the free collections left
// today.
#include <cstdint>
#include <memory>

#include "ui/RedDotCheckBase.h"

namespace tv {

class RedDotQuickGetBox final : public RedDotCheckBase {
 public:
  static std::shared_ptr<RedDotQuickGetBox> Create() { return std::make_shared<RedDotQuickGetBox>(); }

  int32_t GetCount() override;
};

}  // namespace tv
