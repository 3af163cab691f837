#pragma once
// The name a class is known by in data and messages and the registered classes it derives from, both
// stated once inside the class. Names are plain ("EventManager"): the original's classes live in no
// namespace, and messages quote them that way. An interface is marked as such, since lookups by interface
// drop its leading "I". Register<T> (Register.h) reads both to enter the class with its whole chain.
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/TypeRegistry.h"

namespace engine {
class Component;
class Behaviour;
class Control;
class Button;
class Graphic;
class Text;
class MeshEffect;
class RecyclingCell;
}  // namespace engine

namespace tv {

struct ClassName {
  std::string_view name;
  bool isInterface = false;
};

template <class... Bases>
struct BaseList {};

// Inside a class body, the name and then the direct bases it can be asked for as, nearest first; a
// base the registry does not know (a helper class between, engine::Reflected) is left out, and its own
// registered bases are named instead:
//   TV_CLASS(UIFooWindow, UIWindow);
//   TV_CLASS(FooManager, FrameworkModule, IFooManager);  // a module also found as its interface
//   TV_INTERFACE(IFooManager);
#define TV_CLASS(Name, ...)                       \
  using ClassNameOwner = Name;                    \
  using ClassBases = ::tv::BaseList<__VA_ARGS__>; \
  static constexpr ::tv::ClassName kClassName {   \
#Name, false                                  \
  }
#define TV_INTERFACE(Name, ...)                   \
  using ClassNameOwner = Name;                    \
  using ClassBases = ::tv::BaseList<__VA_ARGS__>; \
  static constexpr ::tv::ClassName kClassName {   \
#Name, true                                   \
  }

// True only when T itself declares its name (not merely inherits a base's declaration).
template <class T>
concept DeclaresClassName = requires {
  { T::kClassName } -> std::convertible_to<ClassName>;
  typename T::ClassNameOwner;
  typename T::ClassBases;
}
&&std::is_same_v<typename T::ClassNameOwner, T>;

// The direct registered bases of T: its TV_CLASS list, or, for an engine class, the list below.
template <class T>
struct RegisteredBases {
  static_assert(DeclaresClassName<T>,
                "a registered class and each of its bases state TV_CLASS in their body");
  using type = typename T::ClassBases;
};
template <>
struct RegisteredBases<engine::Reflected> {
  using type = BaseList<>;
};
template <>
struct RegisteredBases<engine::Component> {
  using type = BaseList<>;
};
template <>
struct RegisteredBases<engine::Behaviour> {
  using type = BaseList<engine::Component>;
};
template <>
struct RegisteredBases<engine::Control> {
  using type = BaseList<engine::Behaviour>;
};
template <>
struct RegisteredBases<engine::Button> {
  using type = BaseList<engine::Control>;
};
template <>
struct RegisteredBases<engine::Graphic> {
  using type = BaseList<engine::Behaviour>;
};
template <>
struct RegisteredBases<engine::Text> {
  using type = BaseList<engine::Graphic>;
};
template <>
struct RegisteredBases<engine::MeshEffect> {
  using type = BaseList<engine::Behaviour>;
};
template <>
struct RegisteredBases<engine::RecyclingCell> {
  using type = BaseList<engine::Behaviour>;
};

}  // namespace tv
