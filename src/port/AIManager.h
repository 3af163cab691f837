#pragma once
// The behaviour registry of one scene, a component of the scene object that made it: the ship's crew
// actors, switched and stopped all at once, and the port's crew and characters, whose per-frame work and
// meetings the port map runs through Update. Actors stay listed once added (kept as safe handles; one
// that is destroyed is passed over). The meeting controller is bound to the port module's port map of
// the moment the manager is made. Main loop only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/ConfigBehaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "port/AIStateJoinController.h"
#include "port/PortRole.h"
#include "port/PortRole_Cat.h"
#include "port/PortRole_Npc.h"
#include "port/Role.h"
#include "port/RoleAI.h"

namespace tv {

class RoleModel;

class AIManager : public engine::Component {
 public:
  TV_CLASS(AIManager, engine::Component);

  AIManager();

  // Role::Init on the given actor, which is then listed as a ship actor.
  Role* AddAI(int32_t configId, EAIScene eAIScene, RoleModel* roleModel, Role* role);
  // The same for a port crew actor.
  PortRole* AddPortAI(int32_t configId, EAIScene eAIScene, RoleModel* roleModel, PortRole* role);
  // The port character already listed for the row's `ai`, else a new one made on `parent`
  // (PortRole_Npc::Create) and listed.
  PortRole_Npc* AddPortNpcAI(std::shared_ptr<const ConfigNpc> npcConfig, EAIScene eAIScene,
                             RoleModel* roleModel, engine::Object& parent);

  // The first ship / port actor of that id, or null.
  Role* GetRole(int32_t configId) const;
  PortRole* GetPortRole(int32_t configId) const;
  // Of the port's cats in list order, the last decides: itself when free, else null.
  PortRole_Cat* GetCat() const;
  AIStateJoinController& GetJoinController() { return joinController; }

  // Every ship actor to state type `t`; a non-empty parma for the animation state becomes every ship
  // actor's animation first (ResetParma).
  void ChangeAIState(const engine::TypeInfo* t, const std::string& parma);
  template <class T>
  void ChangeAIState() {
    ChangeAIState(RoleAI::TypeOf<T>(), std::string());
  }
  void ResetParma(const engine::TypeInfo* t, const std::string& parma);
  void ForceStopCurrentAIState(bool moveToNextAIState);
  // The first ship actor of that id is stopped (it stays listed) / may be switched again.
  void RemoveAI(int32_t configId);
  void ResumeAI(int32_t configId);
  // The meeting start check, then every port actor's UpdateInPort in list order.
  void Update();

  std::vector<engine::Ref<Role>> aiRoleList;
  std::vector<engine::Ref<PortRole>> aiPortRoleList;
  AIStateJoinController joinController;
};

}  // namespace tv
