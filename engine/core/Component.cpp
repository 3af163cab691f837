/*
 * Holds a handle table slot from construction to destruction and forwards transform and runtime
 * queries to the owner.
 */
#include "engine/core/Component.h"

#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {

Component::Component() : handle_(detail::HandleTable::Acquire(this)) {}

Component::~Component() {
  detail::HandleTable::Release(handle_);
}

Transform& Component::GetTransform() const {
  return object_->GetTransform();
}

Runtime& Component::GetRuntime() const {
  return object_->GetRuntime();
}

// Before attachment object_ is null, so it is tested first.
bool Component::IsDestroyPending() const {
  return destroyPending_ || (object_ && object_->IsDestroyPending());
}

}  // namespace engine
