#pragma once
// A port character configured by a role_npc row: its behaviour rows are those of the row's `ai`, and a tap
// plays a weighted random reaction of the row's `action` in the touched state (id 30). Its lines hide
// 2 s after the latest one, on a timer of the boot object, so it also runs while the character is
// inactive. Main loop only.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/BeTouchActionParma.h"
#include "data/ConfigBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "framework/ClassName.h"
#include "port/PortRole.h"

namespace tv {

class PortRole_Npc : public PortRole {
 public:
  TV_CLASS(PortRole_Npc, PortRole);
  using PortRole::Init;

  // Adds to `parent` a PortRole_Cat for npcType 100, a PortRole_Bird for 101, else a PortRole_Npc, and
  // initialises it with the row.
  static PortRole_Npc* Create(std::shared_ptr<const ConfigNpc> npcConfig, EAIScene scene,
                              RoleModel* roleModel, AIManager* aiManager, engine::Object& parent);

  // Role::Init with the row's `ai`, the speed's own offset, the row kept and its reactions read.
  virtual void Init(std::shared_ptr<const ConfigNpc> row, EAIScene scene, RoleModel* roleModel,
                    AIManager* aiManager);
  // With a touched state the character is not in: a reaction drawn, given to that state, the tap sound and
  // the switch to it. Otherwise nothing.
  void RoleClickHandler() override;
  // The line, and the 2-second hide restarted.
  void ShowChat(const std::string& text) override;
  // r from [0, totalWeight), the first reaction whose running sum of weights exceeds r; null without
  // reactions or with a total of 0.
  const BeTouchActionParma* GetRandomActionParma() const;
  bool IsRoleNpc() const {
    return npcConfig && npcConfig->npcType == static_cast<int32_t>(RoleType::PORT_NPC);
  }
  int32_t GetNpcId() const { return npcConfig ? npcConfig->id : 0; }
  // The row's npcType (0 before Init).
  int32_t NpcType() const { return npcConfig ? npcConfig->npcType : 0; }

  std::vector<BeTouchActionParma> touchActionParmas;
  std::shared_ptr<const ConfigNpc> npcConfig;
  int32_t totalWeight = 0;

 protected:
  // The cat's and the bird's set-up: Init, then the figure at scale (0.7, 0.7, 1), the bubble 1.5 above it
  // and their own tap sound.
  void InitSmall(std::shared_ptr<const ConfigNpc> row, EAIScene scene, RoleModel* roleModel,
                 AIManager* aiManager, const char* tapSound);

 private:
  void IntBeTouchParma();
  static engine::Routine HideLineLater(engine::Ref<PortRole_Npc> npc);

  engine::RoutineHandle hideLine_;
};

}  // namespace tv
