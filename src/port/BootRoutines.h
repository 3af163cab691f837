#pragma once
// Where the behaviour engine runs the timers that must go on while their actor's object is inactive: the
// boot object (GlobalObject), which lives for the whole run, else the given fallback. Such a routine
// holds safe handles to what it works on and ends when they read empty.
#include "engine/core/Behaviour.h"
#include "framework/GlobalObject.h"

namespace tv {

inline engine::Behaviour& BootRoutines(engine::Behaviour& fallback) {
  if (GlobalObject* boot = GlobalObject::instance) return *boot;
  return fallback;
}

}  // namespace tv
