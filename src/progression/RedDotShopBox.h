#pragma once
// The login count of the shop's free box badge ("Shop/box"): 1 while a free silver box is due, else 0.
#include <cstdint>
#include <memory>

#include "ui/RedDotCheckBase.h"

namespace tv {

class RedDotShopBox final : public RedDotCheckBase {
 public:
  static std::shared_ptr<RedDotShopBox> Create() { return std::make_shared<RedDotShopBox>(); }

  int32_t GetCount() override;
};

}  // namespace tv
