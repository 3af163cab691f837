#pragma once
// Advances the animated components of one runtime in its animation phase, in the order they woke.
// A component takes part while it is enabled, its object is active in the hierarchy and no Destroy is
// pending on it; one added during the phase takes part from the next frame.
#include <cstddef>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace engine {

class Runtime;
class Behaviour;

struct FrameTimes {
  double scaled = 0;    // the frame's time x the runtime's time scale
  double unscaled = 0;  // the frame's own time
};

class Animated {
 public:
  virtual ~Animated() = default;
  virtual void AdvanceAnimation(const FrameTimes& times) = 0;
};

class AnimationDriver {
 public:
  explicit AnimationDriver(Runtime& runtime);
  ~AnimationDriver();
  AnimationDriver(const AnimationDriver&) = delete;
  AnimationDriver& operator=(const AnimationDriver&) = delete;

  // The owner is the behaviour whose state gates the animated part (usually the same object).
  void Add(Behaviour& owner, Animated& animated);
  void Remove(const Animated& animated);
  size_t Count() const;

 private:
  struct Entry {
    Ref<Behaviour> owner;
    Animated* animated;
  };
  void Advance();

  Runtime& runtime_;
  ListenerId phaseHandler_ = 0;
  std::vector<Entry> entries_;
  bool hasHoles_ = false;
};

}  // namespace engine
