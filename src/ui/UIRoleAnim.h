#pragma once
// The animated figure of a crew member: once activated it alternates the resting animation "idle4"
// with a mood drawn uniformly from animNames (the runtime's shared random generator), each played once
// on track 0 from the set-up pose and chained by the previous one's completion, for as long as the
// skeleton lives. The skeleton is the first active interface skeleton at or below the object, looked up
// when the component wakes; without one ActivateAnim logs and plays nothing.
//
// Template fields: isNext, idleRate (both read by nothing).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/anim/UiSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"

namespace tv {

class UIRoleAnim : public engine::Behaviour {
 public:
  TV_CLASS(UIRoleAnim, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr const char* kIdleAnimation = "idle4";

  // Sets animType to 1 and plays the next animation ("idle4" first).
  void ActivateAnim();

  engine::Ref<engine::UiSkeleton> sg;
  bool isNext = false;
  // The animation playing.
  std::string animName;
  std::vector<std::string> animNames{"idle2",     "busy",       "exp_happy", "exp_sad",
                                     "exp_shock", "exp_urgent", "vertigo",   "win"};
  int32_t idleRate = 40;
  int32_t animCount = 8;
  // Flipped before every choice: 0 picks "idle4", 1 a random entry of animNames.
  int32_t animType = 0;

 protected:
  void Awake() override;

 private:
  void PlayNext();
};

}  // namespace tv
