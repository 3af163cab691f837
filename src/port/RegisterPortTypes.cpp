#include "port/RegisterPortTypes.h"

#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "framework/FsmState.h"
#include "port/ChartPath_Dijkstra.h"
#include "port/PathNode.h"
#include "port/PortManager.h"
#include "port/PortMap.h"
#include "port/PortRole.h"
#include "port/PortRoleTouch.h"
#include "port/PortRole_Bird.h"
#include "port/PortRole_Cat.h"
#include "port/PortRole_Npc.h"
#include "port/Role.h"
#include "port/RoleAI.h"
#include "port/RoleAIState.h"
#include "port/RoleStates.h"
#include "port/TestAIManager.h"
#include "port/TradingManager.h"
#include "port/UIPortRoleChat.h"

namespace tv::port {

namespace {

template <class... States>
void RegisterStates(engine::TypeRegistry& registry, RoleStateList<States...>) {
  (RegisterClass<States, RoleAIState, FsmState<RoleAI>, engine::Reflected>(registry), ...);
}

}  // namespace

void RegisterPortTypes(engine::TypeRegistry& registry) {
  RegisterClass<PortManager, FrameworkModule>(registry);
  RegisterClass<TradingManager, FrameworkModule>(registry);

  RegisterClass<PortMap, engine::Behaviour, engine::Component>(registry);
  RegisterClass<PathNode, engine::Behaviour, engine::Component>(registry);
  RegisterClass<ChartPath_Dijkstra, engine::Behaviour, engine::Component>(registry);
  RegisterClass<UIPortRoleChat, engine::Behaviour, engine::Component>(registry);
  RegisterClass<PortRoleTouch, engine::Behaviour, engine::Component>(registry);
  RegisterClass<TestAIManager, engine::Behaviour, engine::Component>(registry);
  RegisterClass<Role, engine::Behaviour, engine::Component>(registry);
  RegisterClass<PortRole, Role, engine::Behaviour, engine::Component>(registry);
  RegisterClass<PortRole_Npc, PortRole, Role, engine::Behaviour, engine::Component>(registry);
  RegisterClass<PortRole_Cat, PortRole_Npc, PortRole, Role, engine::Behaviour, engine::Component>(registry);
  RegisterClass<PortRole_Bird, PortRole_Npc, PortRole, Role, engine::Behaviour, engine::Component>(registry);
  RegisterClass<RoleAI>(registry);
  RegisterClass<RoleAIState, FsmState<RoleAI>, engine::Reflected>(registry);
  RegisterStates(registry, AllRoleStates{});

  engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  kinds.DeclareFields<PortMap>(PortMap::TemplateFields());
  kinds.DeclareFields<PathNode>(PathNode::TemplateFields());
  kinds.DeclareFields<ChartPath_Dijkstra>(ChartPath_Dijkstra::TemplateFields());
  kinds.DeclareFields<UIPortRoleChat>(UIPortRoleChat::TemplateFields());
  kinds.DeclareFields<TestAIManager>(TestAIManager::TemplateFields());
}

}  // namespace tv::port
