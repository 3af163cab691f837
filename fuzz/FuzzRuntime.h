#pragma once
// The runtime a fuzz target runs its inputs in: an in-memory preference store, made once and never
// destroyed, since the engine's handle table may be gone by the time statics are torn down.
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/prefs/PreferenceStore.h"

namespace fuzz_support {

inline engine::Runtime* NewFuzzRuntime() {
  auto* made = new engine::Runtime();
  made->SetService(std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::InMemory()));
  return made;
}

}  // namespace fuzz_support
