#pragma once
// Frames as the game runs them with its boot object: each frame of 1/60 s steps the runtime, then the
// framework's modules (the queued events are delivered, the state machines run), for screen tests whose
// world has no boot object to drive the framework.
#include "engine/core/Runtime.h"
#include "framework/FrameworkEntry.h"

namespace testing_support {

inline void FrameworkFrames(engine::Runtime& runtime, int n) {
  for (int i = 0; i < n; ++i) {
    runtime.Step(1.0 / 60);
    tv::FrameworkEntry::Update(1.0f / 60, 1.0f / 60);
  }
}
// The frames of that many seconds, rounded to the nearest frame.
inline void FrameworkSeconds(engine::Runtime& runtime, double seconds) {
  FrameworkFrames(runtime, static_cast<int>(seconds * 60 + 0.5));
}

}  // namespace testing_support
