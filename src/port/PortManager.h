#pragma once
// The home port module. Only the buildings by type that other subsystems read are here (the collection
// shop reads the museum's level); the port's own work fills them in at Init and adds the rest.
#include <cstdint>
#include <memory>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "framework/OrderedMap.h"
#include "port/PortBuilding.h"

namespace tv {

class PortManager final : public FrameworkModule {
 public:
  TV_CLASS_NAME(PortManager);

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // One building per EPortBuilding type (as an integer), in the order of the level table.
  OrderedMap<int32_t, std::shared_ptr<PortBuilding>> m_buildingDic;
};

}  // namespace tv
