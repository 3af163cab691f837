/*
 * Steps the registered animated parts once per animation phase, through a handler that the
 * constructor adds to the runtime and the destructor takes out. Remove only blanks an entry;
 * Advance walks the list and afterwards sweeps out the blanked and ownerless ones, so parts can
 * come and go during the walk. The runtime must outlive the driver, and a part must be removed
 * before it dies, because it is held by plain pointer.
 */
#include "engine/anim/AnimationDriver.h"

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/Runtime.h"

namespace engine {

AnimationDriver::AnimationDriver(Runtime& runtime) : runtime_(runtime) {
  phaseHandler_ = runtime_.AddPhaseHandler(Phase::Animations, [this] { Advance(); });
}

AnimationDriver::~AnimationDriver() {
  runtime_.RemovePhaseHandler(Phase::Animations, phaseHandler_);
}

// A part that is already listed keeps its place and its first owner; the new owner is ignored.
void AnimationDriver::Add(Behaviour& owner, Animated& animated) {
  for (const auto& entry : entries_)
    if (entry.animated == &animated) return;
  entries_.push_back({Ref<Behaviour>(&owner), &animated});
}

// Erasing here would shift the entries under the index that Advance is using, and a part would be
// skipped.
void AnimationDriver::Remove(const Animated& animated) {
  for (auto& entry : entries_) {
    if (entry.animated == &animated) {
      entry.animated = nullptr;
      hasHoles_ = true;
    }
  }
}

size_t AnimationDriver::Count() const {
  return static_cast<size_t>(
      std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) { return e.animated && e.owner; }));
}

void AnimationDriver::Advance() {
  const FrameTimes times{static_cast<double>(runtime_.DeltaTime()),
                         static_cast<double>(runtime_.UnscaledDeltaTime())};
  // Parts added by a handler land beyond this count and wait for the next frame. Indexing also
  // survives the vector reallocating under such an addition.
  const size_t count = entries_.size();
  for (size_t i = 0; i < count; ++i) {
    // Re-read each time: an animated part's handlers may add or remove others.
    Animated* animated = entries_[i].animated;
    Behaviour* owner = entries_[i].owner.Get();
    if (!animated || !owner) continue;
    if (!owner->IsActiveAndEnabled() || owner->IsDestroyPending()) continue;
    animated->AdvanceAnimation(times);
  }
  // An owner that dies sets no flag, so those entries have to be searched for.
  if (hasHoles_ || std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return !e.owner; })) {
    std::erase_if(entries_, [](const Entry& e) { return !e.animated || !e.owner; });
    hasHoles_ = false;
  }
}

}  // namespace engine
