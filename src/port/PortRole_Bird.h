#pragma once
// A port bird: a cat's set-up with the bird's tap sound.
#include "framework/ClassName.h"
#include "port/PortRole_Npc.h"

namespace tv {

class PortRole_Bird : public PortRole_Npc {
 public:
  TV_CLASS(PortRole_Bird, PortRole_Npc);
  using PortRole_Npc::Init;

  // PortRole_Npc::Init, then the figure at scale (0.7, 0.7, 1), free, chatOffset 1.5 and the bird's tap
  // sound.
  void Init(std::shared_ptr<const ConfigNpc> row, EAIScene scene, RoleModel* roleModel,
            AIManager* aiManager) override;
  RoleType GetRoleType() const override { return RoleType::PORT_BIRD; }
  bool IsFree() const { return isFree; }
  void SetState(bool free) { isFree = free; }

  bool isFree = false;
};

}  // namespace tv
