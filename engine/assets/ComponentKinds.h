#pragma once
// How templates name, make, read and copy components.
//
// An engine component kind (the transform here; images, texts, canvases... in their own folders) is
// registered with its type name, made by this registry and read and copied through its field list; a
// kind may bring its own copier instead of the field-by-field copy. A transform kind ("RectTransform")
// is chosen by a template object's "transform": {"type": ...} and replaces the object's transform.
//
// Game behaviours are made by class name through engine::TypeRegistry; they declare their template
// fields here with DeclareFields. A class without its own declaration uses the first declared one of
// its registered bases.
//
// Registration happens at start-up (each folder's RegisterTypes), on the main thread.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/FieldList.h"
#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

using ComponentCopier = std::function<void(const Component& from, Component& to, FieldCopyContext& context)>;

struct ComponentKind {
  std::string name;  // empty for fields declared for a registry class
  std::type_index type;
  bool isTransform = false;
  std::function<std::unique_ptr<Component>()> create;  // empty: the TypeRegistry makes it
  FieldList fields;
  ComponentCopier copy;  // when set, used instead of copying the fields one by one
};

class ComponentKinds {
 public:
  static ComponentKinds& Global();

  template <class T>
  void Register(std::string name, FieldList fields, ComponentCopier copy = {}) {
    static_assert(std::is_base_of_v<Component, T> && !std::is_base_of_v<Transform, T>,
                  "use RegisterTransform for transform kinds");
    Add(MakeKind<T>(std::move(name), std::move(fields), std::move(copy), false));
  }
  template <class T>
  void RegisterTransform(std::string name, FieldList fields, ComponentCopier copy = {}) {
    static_assert(std::is_base_of_v<Transform, T>);
    Add(MakeKind<T>(std::move(name), std::move(fields), std::move(copy), true));
  }
  // The template fields of a class made through the TypeRegistry.
  template <class T>
  void DeclareFields(FieldList fields) {
    static_assert(std::is_base_of_v<Component, T>);
    Add(std::make_shared<ComponentKind>(
        ComponentKind{{}, std::type_index(typeid(T)), false, {}, std::move(fields), {}}));
  }

  // A registered engine kind by type name.
  std::shared_ptr<const ComponentKind> Find(std::string_view name) const;
  // The kind or declared fields of exactly this class.
  std::shared_ptr<const ComponentKind> Find(std::type_index type) const;
  // As Find(type), falling back to the first of the class's registered bases that has one.
  std::shared_ptr<const ComponentKind> FindForClass(std::type_index type) const;

 private:
  ComponentKinds();
  template <class T>
  static std::shared_ptr<ComponentKind> MakeKind(std::string name, FieldList fields, ComponentCopier copy,
                                                 bool isTransform) {
    std::function<std::unique_ptr<Component>()> create;
    if constexpr (std::is_default_constructible_v<T>) create = [] { return std::make_unique<T>(); };
    return std::make_shared<ComponentKind>(ComponentKind{std::move(name), std::type_index(typeid(T)),
                                                         isTransform, std::move(create), std::move(fields),
                                                         std::move(copy)});
  }
  void Add(std::shared_ptr<ComponentKind> kind);

  std::unordered_map<std::string, std::shared_ptr<const ComponentKind>> byName_;
  std::unordered_map<std::type_index, std::shared_ptr<const ComponentKind>> byType_;
};

}  // namespace engine
