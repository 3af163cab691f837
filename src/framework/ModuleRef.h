#pragma once
// A handle to a framework module (slot and generation, like engine::Ref): the way a behaviour, window or
// procedure keeps a module. It reads empty from the moment the module leaves FrameworkEntry's registry
// (RemoveModule, Shutdown, and so an account change, which removes the game's modules and makes them
// anew). It keeps nothing alive, so it never holds on to a module the registry has dropped, and it never
// dangles the way a kept raw pointer would. It does not follow a module to its successor: ask again
// (Fetch, or Resolve) to reach the module made anew. Main loop only.
#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/core/Ref.h"
#include "framework/FrameworkEntry.h"
#include "framework/FrameworkModule.h"

namespace tv {

template <class T>
class ModuleRef {
 public:
  ModuleRef() = default;
  ModuleRef(std::nullptr_t) {}  // NOLINT: implicit like a pointer
  // The module while it stays in the registry; empty at once for null or a module the registry does not
  // hold (one made outside FrameworkEntry).
  explicit ModuleRef(T* module) : module_(module) {
    if (const FrameworkModule* base = AsModule(module)) handle_ = base->registration_;
  }

  // The module named after T, created when absent: FrameworkEntry::GetModule<T>, with its errors. Empty
  // when that module is not a T.
  static ModuleRef Fetch() { return ModuleRef(FrameworkEntry::GetModule<T>().get()); }

  T* Get() const { return engine::detail::HandleTable::IsLive(handle_) ? module_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { *this = ModuleRef(); }

  // The module this handle names while it is registered, else the one asked for anew (Fetch), which the
  // handle keeps from then on: how a holder that outlives an account change reaches the new module.
  T* Resolve() {
    if (!Get()) *this = Fetch();
    return Get();
  }

  // Two handles are equal when they name the same registered module, or are both empty.
  bool operator==(const ModuleRef& other) const { return Get() == other.Get(); }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }

 private:
  static const FrameworkModule* AsModule(const T* module) {
    if constexpr (std::is_base_of_v<FrameworkModule, T>)
      return module;
    else
      return dynamic_cast<const FrameworkModule*>(module);
  }

  engine::detail::HandleTable::Handle handle_{};
  T* module_ = nullptr;
};

}  // namespace tv
