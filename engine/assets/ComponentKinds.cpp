/*
 * Holds the process-wide table of component kinds, indexed twice: by type name and by C++ type.
 * Add keeps the two maps in step, and the lookups return null for what was not registered. The
 * first call to Global builds the table with the plain transform already in it.
 */
#include "engine/assets/ComponentKinds.h"

#include "engine/core/EngineError.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

ComponentKinds& ComponentKinds::Global() {
  static ComponentKinds kinds;
  return kinds;
}

ComponentKinds::ComponentKinds() {
  // The local values as authored: position, Euler rotation in degrees, scale. A copy takes the exact
  // rotation rather than a round trip through Euler angles.
  RegisterTransform<Transform>(
      "Transform",
      FieldsOf<Transform>()
          .Accessor("position", &Transform::LocalPosition, &Transform::SetLocalPosition)
          .Accessor("rotation", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
          .Accessor("scale", &Transform::LocalScale, &Transform::SetLocalScale),
      [](const Component& from, Component& to, FieldCopyContext&) {
        static_cast<Transform&>(to).CopyLocalValues(static_cast<const Transform&>(from));
      });
}

// A name belongs to one class. The check comes before either map is touched, so a refused
// registration leaves both as they were.
void ComponentKinds::Add(std::shared_ptr<ComponentKind> kind) {
  if (!kind->name.empty()) {
    auto taken = byName_.find(kind->name);
    if (taken != byName_.end() && taken->second->type != kind->type)
      throw EngineError("component kind name already registered: " + kind->name);
  }
  // Registering a class again replaces its earlier kind. If the name differs, or the new kind has
  // none, the old name is dropped so that it cannot lead to the replaced kind.
  auto existing = byType_.find(kind->type);
  if (existing != byType_.end() && !existing->second->name.empty() && existing->second->name != kind->name)
    byName_.erase(existing->second->name);
  if (!kind->name.empty()) byName_[kind->name] = kind;
  byType_[kind->type] = kind;
}

std::shared_ptr<const ComponentKind> ComponentKinds::Find(std::string_view name) const {
  auto found = byName_.find(std::string(name));
  return found == byName_.end() ? nullptr : found->second;
}

std::shared_ptr<const ComponentKind> ComponentKinds::Find(std::type_index type) const {
  auto found = byType_.find(type);
  return found == byType_.end() ? nullptr : found->second;
}

std::shared_ptr<const ComponentKind> ComponentKinds::FindForClass(std::type_index type) const {
  if (auto exact = Find(type)) return exact;
  const TypeInfo* info = TypeRegistry::Global().Find(type);
  if (!info) return nullptr;
  // Each base is looked up by its exact type, so the order of the list decides when several have a
  // kind.
  for (const std::type_index& base : info->bases)
    if (auto inherited = Find(base)) return inherited;
  return nullptr;
}

}  // namespace engine
