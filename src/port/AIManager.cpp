/*
 * Holds a scene's ship actors and port actors in two lists and passes calls on to them. An actor
 * is initialised with its row id, scene, model and this manager before it is listed, so a lookup
 * by id never meets a half-made one. State switches, stops and resumes act on the ship list, while
 * Update runs the meeting controller and then the port list. Entries are handles read afresh on
 * each walk, and an empty one is skipped.
 */
#include "port/AIManager.h"

#include <utility>

#include "framework/FrameworkEntry.h"
#include "port/PortManager.h"
#include "port/RoleState_Animation.h"

namespace tv {

namespace {

// Without the port module the handle is empty; the meeting controller's Chart then answers null.
engine::Ref<PortMap> PortMapNow() {
  const std::shared_ptr<PortManager> port = FrameworkEntry::GetModule<PortManager>();
  return port ? port->m_portMap : engine::Ref<PortMap>();
}

}  // namespace

AIManager::AIManager() : joinController(*this, PortMapNow()) {}

Role* AIManager::AddAI(int32_t configId, EAIScene eAIScene, RoleModel* roleModel, Role* role) {
  if (!role) return nullptr;
  role->Init(configId, eAIScene, roleModel, this);
  aiRoleList.emplace_back(role);
  return role;
}

PortRole* AIManager::AddPortAI(int32_t configId, EAIScene eAIScene, RoleModel* roleModel, PortRole* role) {
  if (!role) return nullptr;
  role->Init(configId, eAIScene, roleModel, this);
  aiPortRoleList.emplace_back(role);
  return role;
}

PortRole_Npc* AIManager::AddPortNpcAI(std::shared_ptr<const ConfigNpc> npcConfig, EAIScene eAIScene,
                                      RoleModel* roleModel, engine::Object& parent) {
  if (!npcConfig) return nullptr;
  // One character per `ai` value: a repeated request gets the listed one, and its scene, model and
  // parent go unused. This must stay ahead of the creation below, which moves npcConfig away.
  for (const engine::Ref<PortRole>& listed : aiPortRoleList)
    if (auto* npc = dynamic_cast<PortRole_Npc*>(listed.Get()); npc && npc->GetConfigRoleId() == npcConfig->ai)
      return npc;
  PortRole_Npc* npc = PortRole_Npc::Create(std::move(npcConfig), eAIScene, roleModel, this, parent);
  if (npc) aiPortRoleList.emplace_back(npc);
  return npc;
}

Role* AIManager::GetRole(int32_t configId) const {
  for (const engine::Ref<Role>& listed : aiRoleList)
    if (Role* role = listed.Get(); role && role->GetConfigRoleId() == configId) return role;
  return nullptr;
}

PortRole* AIManager::GetPortRole(int32_t configId) const {
  for (const engine::Ref<PortRole>& listed : aiPortRoleList)
    if (PortRole* role = listed.Get(); role && role->GetConfigRoleId() == configId) return role;
  return nullptr;
}

PortRole_Cat* AIManager::GetCat() const {
  PortRole_Cat* cat = nullptr;
  for (const engine::Ref<PortRole>& listed : aiPortRoleList) {
    PortRole* role = listed.Get();
    // The unchecked cast below relies on this type test.
    if (!role || role->GetRoleType() != RoleType::PORT_CAT) continue;
    auto* found = static_cast<PortRole_Cat*>(role);
    cat = found->isFree ? found : nullptr;
  }
  return cat;
}

void AIManager::ChangeAIState(const engine::TypeInfo* t, const std::string& parma) {
  // The name goes in before the switch, so the state already holds it when an actor changes to it.
  ResetParma(t, parma);
  for (const engine::Ref<Role>& listed : aiRoleList)
    if (Role* role = listed.Get()) role->ChangeAIState(t);
}

void AIManager::ResetParma(const engine::TypeInfo* t, const std::string& parma) {
  // An exact type comparison: a type derived from RoleState_Animation does not pass. With an empty
  // parma the actors keep their earlier names.
  if (parma.empty() || !t || t->type != typeid(RoleState_Animation)) return;
  for (const engine::Ref<Role>& listed : aiRoleList) {
    RoleAI* ai = listed ? listed->GetRoleAI() : nullptr;
    if (auto* animation = ai ? ai->GetState<RoleState_Animation>() : nullptr) animation->animName = parma;
  }
}

void AIManager::ForceStopCurrentAIState(bool moveToNextAIState) {
  for (const engine::Ref<Role>& listed : aiRoleList)
    if (Role* role = listed.Get()) role->ForceStopCurrentAIState(moveToNextAIState);
}

void AIManager::RemoveAI(int32_t configId) {
  if (Role* role = GetRole(configId)) role->StopAI();
}

void AIManager::ResumeAI(int32_t configId) {
  if (Role* role = GetRole(configId)) role->ResumeAI();
}

void AIManager::Update() {
  // Runs before the actors' own work, so a meeting that starts now has switched its partners
  // before their UpdateInPort.
  joinController.Update();
  // Over a copy: an actor's work may add characters to the list.
  const std::vector<engine::Ref<PortRole>> actors = aiPortRoleList;
  // A character added during this loop is first updated on the next call.
  for (const engine::Ref<PortRole>& listed : actors)
    if (PortRole* role = listed.Get()) role->UpdateInPort();
}

}  // namespace tv
