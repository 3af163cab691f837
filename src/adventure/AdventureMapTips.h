#pragma once
// A tip on a map case of the open chapter. Its animator waits (boolean "wait") until a random moment
// up to 1.5 s after the tip gets its case, so the tips of one chapter do not pulse in step.
#include <cstdint>

#include "engine/anim/StateAnimator.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ClassName.h"

namespace tv {

class AdventureMapTips : public engine::Behaviour {
 public:
  TV_CLASS(AdventureMapTips, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr float kMaxStartDelay = 1.5f;

  // Stores the case; for a case other than 0, StartAnim follows after a delay drawn from 0 to 1.5 s.
  void SetProperty(int32_t caseId);
  // The animator's "wait" becomes false.
  void StartAnim();

  int32_t mCaseId = 0;
  engine::Ref<engine::SpriteRenderer> mSprite;
  engine::Ref<engine::StateAnimator> mAnimator;
  // Kept from the template; nothing reads it.
  bool mDelay = false;
};

}  // namespace tv
