#pragma once
// A reference to an object through one of its interfaces (a delegate, a receiver) that never dangles when
// the object is a scene component: it then reads empty once the component is destroyed, exactly when a
// Ref would. An object that is no component is not tracked and is handed back as given, so whoever hands
// such an object over keeps it alive while the reference is in use (a test's recorder, a plain owner).
#include <cstddef>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

template <class I>
class InterfaceRef {
 public:
  InterfaceRef() = default;
  InterfaceRef(std::nullptr_t) {}  // NOLINT: implicit like a pointer
  InterfaceRef(I* target)          // NOLINT: implicit like a pointer
      : target_(target), component_(dynamic_cast<Component*>(target)), tracked_(!component_.IsEmpty()) {}

  I* Get() const { return tracked_ && !component_ ? nullptr : target_; }
  I* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  void Reset() { *this = InterfaceRef(); }

  // Equal to the object it hands back (null once a tracked component is gone).
  friend bool operator==(const InterfaceRef& ref, const I* other) { return ref.Get() == other; }

 private:
  I* target_ = nullptr;
  Ref<Component> component_;
  // Set for a component target: from then on the component's life decides.
  bool tracked_ = false;
};

}  // namespace engine
