#pragma once
// Base of every long-lived framework module: at most one per class, created on first request through
// FrameworkEntry, updated once per frame in descending Priority, shut down in reverse order.
// Each module class states its name and FrameworkModule (and its interface, if any) as its bases with
// TV_CLASS, and is registered with Register<T>. Keep one only through a ModuleRef
// (framework/ModuleRef.h).
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"
#include "framework/Register.h"

namespace tv {

template <class T>
class ModuleRef;

class FrameworkModule : public engine::Reflected {
 public:
  TV_CLASS(FrameworkModule);
  // Higher runs earlier; equal priorities keep creation order.
  virtual int32_t Priority() const { return 0; }
  // elapseSeconds is scaled by the game's time scale; realElapseSeconds is not.
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void Shutdown() = 0;

 private:
  friend class FrameworkEntry;
  template <class T>
  friend class ModuleRef;

  // Live from the module's creation in the registry until it leaves the registry; its module handles
  // check it.
  engine::detail::HandleTable::Handle registration_{};
};

}  // namespace tv
