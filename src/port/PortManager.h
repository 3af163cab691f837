#pragma once
// The home port module. Only what other subsystems read is here: the buildings by type (the collection
// shop reads the museum's level) and the buildings' battle additions (the player's battle side); the
// port's own work fills them in at Init and adds the rest.
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "framework/OrderedMap.h"
#include "port/PortBuilding.h"

namespace tv {

class PortManager final : public FrameworkModule {
 public:
  TV_CLASS(PortManager, FrameworkModule);

  // Answers the tables' question about the port's buildings (ConfigNeighbours::portBuilding) on the
  // current runtime.
  PortManager();

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // Set-up at the lobby login step, after the records have loaded; the module's own work fills it in.
  void Init() {}

  // The buildings' bonuses for the player's battle side: effect number (ESkillEffect) to value, from
  // battleAdditionHook; empty without one.
  OrderedMap<int32_t, int32_t> GetBattleAddition() const {
    return battleAdditionHook ? battleAdditionHook() : OrderedMap<int32_t, int32_t>{};
  }

  // One building per EPortBuilding type (as an integer), in the order of the level table.
  OrderedMap<int32_t, std::shared_ptr<PortBuilding>> m_buildingDic;
  std::function<OrderedMap<int32_t, int32_t>()> battleAdditionHook;
};

}  // namespace tv
