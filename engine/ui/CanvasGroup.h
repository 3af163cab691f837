#pragma once
// Alpha and interaction settings for everything below an object. Down the tree the alphas multiply
// and the flags combine (all must allow), up to and including a group that ignores its parents.
// Disabled groups count for nothing.
#include "engine/core/Behaviour.h"

namespace engine {

class Object;

class CanvasGroup : public Behaviour {
 public:
  float Alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = alpha; }
  bool Interactable() const { return interactable_; }
  void SetInteractable(bool on) { interactable_ = on; }
  bool BlocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
  bool IgnoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

  // The combined values for an object, from the groups on it and above it.
  static float EffectiveAlpha(const Object& object);
  static bool AllowsInteraction(const Object& object);
  static bool AllowsRaycasts(const Object& object);

 private:
  float alpha_ = 1.0f;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
