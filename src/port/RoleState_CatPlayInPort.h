#pragma once
// Port state 25, the cat's side of a play with a crew member: "idle2" (looping) and the line "o(^x^)o"
// (with the cat's tap sound while the port map is on screen) until the first loop ends, which hides the
// line; then, once stateTime is above 2 s, the crew member's end-of-play step runs (once), the cat is free
// again and moves on. A figure without "idle2" counts its first loop as over at once.
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/anim/TrackEntry.h"
#include "framework/ClassName.h"
#include "port/RoleAIState.h"
#include "port/RoleBehaviourConstant.h"

namespace tv {

class RoleState_CatPlayInPort : public RoleAIState {
 public:
  TV_CLASS(RoleState_CatPlayInPort, RoleAIState);
  static constexpr int32_t kStateId = RoleBehaviourConstant::CAT_PLAY_IN_PORT;

  RoleState_CatPlayInPort(Role& role, int32_t configId) : RoleAIState(role, configId, kStateId) {}

  // Set by the crew member that came to play.
  std::function<void()> endCatPlayCallBack;
  std::shared_ptr<engine::TrackEntry> entry;
  bool startTalk = false;

 protected:
  void EnterState() override;
  void UpdateState(float elapseSeconds) override;

 private:
  void FirstLoopOver();
};

}  // namespace tv
