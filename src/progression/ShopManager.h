#pragma once
// The shop module (created on first request). Only its lobby set-up exists yet; the shop's own work
// fills in the goods, purchase counts and the free-box badge.
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"

namespace tv {

class ShopManager final : public FrameworkModule {
 public:
  TV_CLASS_NAME(ShopManager);

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // Set-up at the lobby login step, after the records have loaded.
  void Init() {}
};

}  // namespace tv
