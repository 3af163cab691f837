#pragma once
// Generic component lookups over the transform hierarchy.
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace tv {

class TransformEx {
 public:
  TransformEx() = delete;

  // The T of the child at path (of the transform itself for an empty path); an engine error names what
  // was missing.
  template <class T>
  static T* FindComponent(const engine::Transform& transform, std::string_view path = {}) {
    const engine::Transform* target = &transform;
    if (!path.empty()) {
      target = transform.Child(path);
      if (!target) {
        engine::Log::Error("\"" + std::string(path) + "\" not be found!");
        return nullptr;
      }
    }
    T* found = target->GetObject().GetComponent<T>();
    if (!found)
      engine::Log::Error("\"" + std::string(path) + "\": \"" + engine::ClassNameOf(typeid(T)) +
                         "\" not be found!");
    return found;
  }
  template <class T>
  static T* FindParentComponent(const engine::Transform& transform) {
    const engine::Transform* parent = transform.Parent();
    return parent ? parent->GetObject().GetComponent<T>() : nullptr;
  }
  // The nearest ancestor's T, the transform itself left out.
  template <class T>
  static T* FindParentsComponentRecursively(const engine::Transform& transform) {
    for (const engine::Transform* t = transform.Parent(); t; t = t->Parent())
      if (T* found = t->GetObject().GetComponent<T>()) return found;
    return nullptr;
  }
  template <class T>
  static T* GetorAddComponent(engine::Object& object) {
    if (T* found = object.GetComponent<T>()) return found;
    return object.AddComponent<T>();
  }
  template <class T>
  static T* GetorAddComponent(const engine::Transform& transform) {
    return GetorAddComponent<T>(transform.GetObject());
  }
  template <class T>
  static bool HasComponent(const engine::Object& object) {
    return object.GetComponent<T>() != nullptr;
  }
};

}  // namespace tv
