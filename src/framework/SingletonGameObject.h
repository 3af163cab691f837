#pragma once
// Base of every scene-level single service: `instance` names the last object of class T that was
// created (replacing an earlier one without any check) and is cleared when that object is destroyed.
// Nothing is made on demand. Subclasses that override Awake or OnDestroy call the base hook.
#include "engine/core/Behaviour.h"

namespace tv {

template <class T>
class SingletonGameObject : public engine::Behaviour {
 public:
  // Read directly by callers; valid until the object's destruction hook has run.
  static inline T* instance = nullptr;

  static T* Get() { return instance; }
  // Forgets the instance; the object itself lives on.
  static void ImmediateDestroy() { instance = nullptr; }

 protected:
  void Awake() override { instance = static_cast<T*>(this); }
  void OnDestroy() override {
    // An older object going away must not clear the newer one that took its place.
    if (instance == static_cast<T*>(this)) instance = nullptr;
  }
};

}  // namespace tv
