#pragma once
// Internal: the runtime's bookkeeping for one started routine and one delayed call.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

struct RoutineRecord {
  enum class Wait { None, NextFrame, EndOfFrame, Scaled, Unscaled, Until, While, Routine };

  Runtime* runtime = nullptr;
  Behaviour* owner = nullptr;
  Ref<Behaviour> ownerRef;
  std::string ownerClass;
  std::weak_ptr<RoutineRecord> self;
  Routine::Handle handle;
  Wait wait = Wait::None;
  double due = 0;           // Scaled / Unscaled: the time at which the wait is over
  int64_t waitFrame = 0;    // the frame in which the wait began
  uint64_t waitSerial = 0;  // order of the wait among all waits, to skip waits begun in this phase
  std::function<bool()> predicate;
  std::weak_ptr<RoutineRecord> awaited;               // Wait::Routine
  std::vector<std::weak_ptr<RoutineRecord>> waiters;  // routines waiting for this one
  bool running = false;                               // inside resume
  bool ended = false;
  bool stopRequested = false;  // stopped while running: freed once the resume returns
};

struct InvokeRecord {
  Behaviour* owner = nullptr;
  std::string name;
  std::function<void()> action;
  double due = 0;
  double rate = 0;
  int64_t lastFrame = 0;  // the frame it was set or last fired in
  bool repeating = false;
  bool cancelled = false;
};

}  // namespace engine
