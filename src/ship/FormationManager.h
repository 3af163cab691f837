#pragma once
// The formation module (created on first request). Only its lobby set-up exists yet; the formations'
// own work fills it in.
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"

namespace tv {

class FormationManager final : public FrameworkModule {
 public:
  TV_CLASS(FormationManager, FrameworkModule);

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // Set-up at the lobby login step, after the records have loaded.
  void Init() {}
};

}  // namespace tv
