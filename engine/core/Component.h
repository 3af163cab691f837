#pragma once
// Base of everything attached to a scene object. The object owns its components.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

class Object;
class Transform;
class Runtime;

class Component : public Reflected {
 public:
  Component();
  ~Component() override;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  // The owner; valid from the moment the component is attached until it is freed.
  Object& GetObject() const { return *object_; }
  Transform& GetTransform() const;
  Runtime& GetRuntime() const;

  template <class T>
  T* GetComponent() const;

  // Destroy was called on this component or its object and the flush has not run yet.
  bool IsDestroyPending() const;

  detail::HandleTable::Handle HandleOf() const { return handle_; }

 private:
  friend class Object;
  friend class Runtime;
  Object* object_ = nullptr;
  detail::HandleTable::Handle handle_;
  bool destroyPending_ = false;
};

}  // namespace engine
