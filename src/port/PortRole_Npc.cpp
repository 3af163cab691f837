/*
 * Builds port characters from a config row and turns taps into weighted random reactions. Create
 * picks the class by npcType and runs its Init, which reads the reactions and sums their weights.
 * A tap draws one reaction, hands it to the touched state and then switches to that state. The
 * draw uses both touchActionParmas and totalWeight, so the two must change together.
 */
#include "port/PortRole_Npc.h"

#include <utility>

#include "battle/RoleModel.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "framework/Util.h"
#include "port/BootRoutines.h"
#include "port/PortRole_Bird.h"
#include "port/PortRole_Cat.h"
#include "port/RoleAI.h"
#include "port/RoleState_NpcBeTouchInPort.h"

namespace tv {

PortRole_Npc* PortRole_Npc::Create(std::shared_ptr<const ConfigNpc> npcConfig, EAIScene scene,
                                   RoleModel* roleModel, AIManager* aiManager, engine::Object& parent) {
  if (!npcConfig) return nullptr;
  PortRole_Npc* npc = nullptr;
  if (npcConfig->npcType == static_cast<int32_t>(RoleType::PORT_CAT))
    npc = parent.AddComponent<PortRole_Cat>();
  else if (npcConfig->npcType == static_cast<int32_t>(RoleType::PORT_BIRD))
    npc = parent.AddComponent<PortRole_Bird>();
  else
    npc = parent.AddComponent<PortRole_Npc>();
  // Init is virtual, so a cat or bird runs its own override here. The row is moved out, so
  // npcConfig must not be read after this call.
  npc->Init(std::move(npcConfig), scene, roleModel, aiManager);
  return npc;
}

void PortRole_Npc::Init(std::shared_ptr<const ConfigNpc> row, EAIScene scene, RoleModel* roleModel,
                        AIManager* aiManager) {
  // This calls Role::Init and not PortRole::Init, which would add a second speed offset to the one
  // drawn below. The behaviour starts inside this call, before the row is kept, so on a first Init
  // the first state is entered while GetNpcId still returns 0.
  Role::Init(row ? row->ai : 0, scene, roleModel, aiManager);
  moveSpeed += GetRuntime().GetRandom().Range(-0.3f, 0.3f);
  npcConfig = std::move(row);
  IntBeTouchParma();
}

void PortRole_Npc::IntBeTouchParma() {
  touchActionParmas = npcConfig ? npcConfig->GetTouchActions() : std::vector<BeTouchActionParma>{};
  totalWeight = 0;
  for (const BeTouchActionParma& reaction : touchActionParmas) totalWeight += reaction.weight;
}

void PortRole_Npc::RoleClickHandler() {
  RoleAI* ai = GetRoleAI();
  auto* touched = ai ? ai->GetState<RoleState_NpcBeTouchInPort>() : nullptr;
  // A tap during a running reaction is dropped, so the reaction under way is not replaced.
  if (!touched || ai->GetCurAIState() == touched) return;
  const BeTouchActionParma* reaction = GetRandomActionParma();
  if (!reaction) return;
  // The reaction is handed over before the switch, so the state already has it when it is entered.
  touched->SetTouchActionParma(*reaction);
  PlyaBeTouchAudio();
  ChangeAIState<RoleState_NpcBeTouchInPort>();
}

void PortRole_Npc::ShowChat(const std::string& text) {
  PortRole::ShowChat(text);
  // Without this stop the earlier line's timer would hide the newer line: with lines at 0 s and
  // 1.5 s the bubble would go at 2 s instead of 3.5 s.
  hideLine_.Stop();
  hideLine_ = BootRoutines(*this).StartRoutine(HideLineLater(engine::Ref<PortRole_Npc>(this)));
}

engine::Routine PortRole_Npc::HideLineLater(engine::Ref<PortRole_Npc> npc) {
  co_await engine::WaitSeconds{2};
  // The routine runs on the boot object and can outlast the character, so it holds a Ref and
  // checks it after the wait.
  if (PortRole_Npc* character = npc.Get()) character->HideChat();
}

const BeTouchActionParma* PortRole_Npc::GetRandomActionParma() const {
  if (touchActionParmas.empty()) return nullptr;
  std::vector<int32_t> weights;
  weights.reserve(touchActionParmas.size());
  for (const BeTouchActionParma& reaction : touchActionParmas) weights.push_back(reaction.weight);
  // With weights 1 and 3 the total is 4: a draw of 0 gives the first reaction, 1 to 3 the second.
  const int32_t index = Util::GetRandomIndexFromRates(weights, totalWeight, GetRuntime());
  return index < 0 ? nullptr : &touchActionParmas[static_cast<size_t>(index)];
}

void PortRole_Npc::InitSmall(std::shared_ptr<const ConfigNpc> row, EAIScene scene, RoleModel* roleModel,
                             AIManager* aiManager, const char* tapSound) {
  // The qualified name bypasses virtual dispatch; a plain Init call would land in the cat's or
  // bird's override, which calls InitSmall again without end.
  PortRole_Npc::Init(std::move(row), scene, roleModel, aiManager);
  if (RoleModel* model = this->roleModel.Get()) model->GetTransform().SetLocalScale({0.7f, 0.7f, 1});
  chatOffset = 1.5f;
  audioName = tapSound;
}

}  // namespace tv
