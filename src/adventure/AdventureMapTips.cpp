/*
 * Stores which case a map tip belongs to and, for a nonzero case, schedules the moment its
 * animator stops waiting.
 */
#include "adventure/AdventureMapTips.h"

#include "engine/core/Runtime.h"

namespace tv {

engine::FieldList AdventureMapTips::Fields() {
  using T = AdventureMapTips;
  return engine::FieldsOf<T>()
      .Field("mCaseId", &T::mCaseId)
      .Field("mSprite", &T::mSprite)
      .Field("mAnimator", &T::mAnimator)
      .Field("mDelay", &T::mDelay);
}

void AdventureMapTips::SetProperty(int32_t caseId) {
  mCaseId = caseId;
  // Case 0 returns before anything is scheduled, so this call leaves the animator's "wait" as it
  // was.
  if (caseId == 0) return;
  const float delay = GetRuntime().GetRandom().Range(0.0f, kMaxStartDelay);
  Invoke(
      "StartAnim", [this] { StartAnim(); }, delay);
}

void AdventureMapTips::StartAnim() {
  if (engine::StateAnimator* animator = mAnimator.Get()) animator->SetBool("wait", false);
}

}  // namespace tv
