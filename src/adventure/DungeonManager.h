#pragma once
// The challenge dungeon module (created on first request). Only its lobby set-up exists yet; the
// dungeons' own work fills in the kinds, attempts and their badges.
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"

namespace tv {

class DungeonManager final : public FrameworkModule {
 public:
  TV_CLASS_NAME(DungeonManager);

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // Set-up at the lobby login step, after the records have loaded.
  void Init() {}
};

}  // namespace tv
