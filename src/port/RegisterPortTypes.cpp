#include "port/RegisterPortTypes.h"

#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "port/ChartPath_Dijkstra.h"
#include "port/PathNode.h"
#include "port/PortManager.h"
#include "port/PortMap.h"
#include "port/TradingManager.h"

namespace tv::port {

void RegisterPortTypes(engine::TypeRegistry& registry) {
  RegisterClass<PortManager, FrameworkModule>(registry);
  RegisterClass<TradingManager, FrameworkModule>(registry);

  RegisterClass<PortMap, engine::Behaviour, engine::Component>(registry);
  RegisterClass<PathNode, engine::Behaviour, engine::Component>(registry);
  RegisterClass<ChartPath_Dijkstra, engine::Behaviour, engine::Component>(registry);

  engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  kinds.DeclareFields<PortMap>(PortMap::TemplateFields());
  kinds.DeclareFields<PathNode>(PathNode::TemplateFields());
  kinds.DeclareFields<ChartPath_Dijkstra>(ChartPath_Dijkstra::TemplateFields());
}

}  // namespace tv::port
