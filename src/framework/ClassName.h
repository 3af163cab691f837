#pragma once
// The name a class is known by in data and messages, declared once inside the class. Names are plain
// ("EventManager"): the original's classes live in no namespace, and messages quote them that way.
// An interface is marked as such, since lookups by interface drop its leading "I".
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/TypeRegistry.h"

namespace tv {

struct ClassName {
  std::string_view name;
  bool isInterface = false;
};

// Inside a class body: TV_CLASS_NAME(FooManager); or TV_INTERFACE_NAME(IFooManager);
#define TV_CLASS_NAME(Name)                     \
  using ClassNameOwner = Name;                  \
  static constexpr ::tv::ClassName kClassName { \
#Name, false                                \
  }
#define TV_INTERFACE_NAME(Name)                 \
  using ClassNameOwner = Name;                  \
  static constexpr ::tv::ClassName kClassName { \
#Name, true                                 \
  }

// True only when T itself declares its name (not merely inherits a base's declaration).
template <class T>
concept DeclaresClassName = requires {
  { T::kClassName } -> std::convertible_to<ClassName>;
  typename T::ClassNameOwner;
}
&&std::is_same_v<typename T::ClassNameOwner, T>;

// Registers T under its declared name with the classes it can be asked for as.
template <class T, class... Bases>
requires DeclaresClassName<T>
const engine::TypeInfo& RegisterClass(engine::TypeRegistry& registry = engine::TypeRegistry::Global()) {
  return registry.Register<T, Bases...>(std::string(T::kClassName.name));
}

}  // namespace tv
