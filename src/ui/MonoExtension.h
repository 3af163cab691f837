#pragma once
// Static helpers on scene objects and their transforms: child searches, layers, the transform reset
// every instantiation with reset uses, re-activation and deferred child destruction. Main loop only.
#include <cstdint>
#include <string_view>

namespace engine {
class Object;
class Transform;
}  // namespace engine

namespace tv {

class MonoExtension {
 public:
  MonoExtension() = delete;

  // The transform itself when its name contains the text, else the first match below it, depth first in
  // child order; null when none matches.
  static engine::Transform* FuzzyFindChild(engine::Transform& transform, std::string_view text);
  // The descendant at the relative path ("a/b", inactive objects included); when there is none, the same
  // search inside each child in turn. Null when nothing matches.
  static engine::Transform* FindObject(engine::Transform& transform, std::string_view name);
  static engine::Transform* FindObjectByName(engine::Transform& transform, std::string_view name) {
    return FindObject(transform, name);
  }

  // The layer on the object and every descendant. An unknown name is refused by the engine (warning).
  static void SetLayer(engine::Object& object, std::string_view layerName);
  static void SetLayer(engine::Object& object, int32_t layer);

  // Local position zero, rotation identity, scale one.
  static void Reset(engine::Transform& transform);

  // Deactivates and reactivates the object, so its disable and enable hooks run again.
  static engine::Object& ReActive(engine::Object& object);

  // Destroys every child at the end of the frame; until then they are still children.
  static void DestroyChildren(engine::Object& object);
};

}  // namespace tv
