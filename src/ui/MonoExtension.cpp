/*
 * Walks the object tree recursively to find transforms or set layers, and adds small helpers for
 * reset, reactivation and child removal. Both searches return on their first match, so child order
 * decides between equals. The two public layer setters check their argument once and then share
 * one recursive walk.
 */
#include "ui/MonoExtension.h"

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "framework/TransformExtension.h"

namespace tv {

engine::Transform* MonoExtension::FuzzyFindChild(engine::Transform& transform, std::string_view text) {
  // An empty text is found in any name, so it yields the starting transform itself.
  if (transform.GetObject().Name().find(text) != std::string::npos) return &transform;
  for (size_t i = 0; i < transform.ChildCount(); ++i)
    if (engine::Transform* found = FuzzyFindChild(*transform.GetChild(i), text)) return found;
  return nullptr;
}

engine::Transform* MonoExtension::FindObject(engine::Transform& transform, std::string_view name) {
  // The whole path is tried here before any child is entered. With children a (which holds its own
  // b) and b, searching for b returns the direct child, though a comes first.
  if (engine::Transform* direct = transform.Child(name)) return direct;
  for (size_t i = 0; i < transform.ChildCount(); ++i)
    if (engine::Transform* found = FindObject(*transform.GetChild(i), name)) return found;
  return nullptr;
}

namespace {

void SetLayerBelow(engine::Object& object, int32_t layer) {
  object.SetLayer(layer);
  for (engine::Object* child : object.Children()) SetLayerBelow(*child, layer);
}

}  // namespace

void MonoExtension::SetLayer(engine::Object& object, std::string_view layerName) {
  const int32_t layer = object.GetRuntime().NameToLayer(layerName);
  // Returning before the walk leaves the layers of the whole tree as they were.
  if (layer < 0) {
    engine::Log::Warning("No layer named '" + std::string(layerName) + "' for '" + object.Name() + "'");
    return;
  }
  SetLayerBelow(object, layer);
}

void MonoExtension::SetLayer(engine::Object& object, int32_t layer) {
  // One refusal (the engine's warning) for a whole tree instead of one per object.
  if (layer < 0 || layer > 31) {
    object.SetLayer(layer);
    return;
  }
  SetLayerBelow(object, layer);
}

void MonoExtension::Reset(engine::Transform& transform) {
  TransformExtension::LocalIdentity(transform);
}

engine::Object& MonoExtension::ReActive(engine::Object& object) {
  // The object ends up active even when it was inactive before the call.
  object.SetActive(false);
  object.SetActive(true);
  return object;
}

void MonoExtension::DestroyChildren(engine::Object& object) {
  // A copy: the list is the object's own and destroy hooks may touch it.
  const std::vector<engine::Object*> children = object.Children();
  for (engine::Object* child : children) object.GetRuntime().Destroy(child);
}

}  // namespace tv
