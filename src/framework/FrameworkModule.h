#pragma once
// Base of every long-lived framework module: at most one per class, created on first request through
// FrameworkEntry, updated once per frame in descending Priority, shut down in reverse order.
// Each module class states its name and FrameworkModule (and its interface, if any) as its bases with
// TV_CLASS, and is registered with Register<T>.
#include <cstdint>

#include "engine/core/TypeRegistry.h"
#include "framework/Register.h"

namespace tv {

class FrameworkModule : public engine::Reflected {
 public:
  TV_CLASS(FrameworkModule);
  // Higher runs earlier; equal priorities keep creation order.
  virtual int32_t Priority() const { return 0; }
  // elapseSeconds is scaled by the game's time scale; realElapseSeconds is not.
  virtual void Update(float elapseSeconds, float realElapseSeconds) = 0;
  virtual void Shutdown() = 0;
};

}  // namespace tv
