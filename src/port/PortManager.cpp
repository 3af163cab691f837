#include "port/PortManager.h"

#include "data/ConfigNeighbours.h"
#include "engine/core/Runtime.h"
#include "framework/FrameworkEntry.h"

namespace tv {

PortManager::PortManager() {
  if (!engine::Runtime::HasCurrent()) return;
  // Asked at call time, so a module made anew on an account change is the one that answers.
  engine::Runtime::Current().Service<ConfigNeighbours>().portBuilding =
      [](EPortBuilding type) -> std::shared_ptr<const ConfigPortBuilding> {
    const std::shared_ptr<PortManager> port = FrameworkEntry::GetModule<PortManager>();
    if (!port) return nullptr;
    const auto building = port->m_buildingDic.find(static_cast<int32_t>(type));
    if (building == port->m_buildingDic.end() || !building->second) return nullptr;
    return building->second->m_config;
  };
}

}  // namespace tv
