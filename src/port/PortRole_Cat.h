#pragma once
// A port cat: a smaller figure, its own tap sound and bubble height, and free to be played with from its
// set-up until a crew member walks to it (free again when the play ends).
#include "framework/ClassName.h"
#include "port/PortRole_Npc.h"

namespace tv {

class PortRole_Cat : public PortRole_Npc {
 public:
  TV_CLASS(PortRole_Cat, PortRole_Npc);
  using PortRole_Npc::Init;

  // PortRole_Npc::Init, then the figure at scale (0.7, 0.7, 1), free, chatOffset 1.5 and the cat's tap
  // sound.
  void Init(std::shared_ptr<const ConfigNpc> row, EAIScene scene, RoleModel* roleModel,
            AIManager* aiManager) override;
  RoleType GetRoleType() const override { return RoleType::PORT_CAT; }
  bool IsFree() const { return isFree; }
  void SetState(bool free) { isFree = free; }
  // Switches the cat to its play state.
  void Play();

  bool isFree = false;
};

}  // namespace tv
