#pragma once
// One registration per class. Register<T>(registry) enters T under its TV_CLASS name with every class it
// can be asked for as: its stated bases, then theirs, depth first, each once (the order in which
// ComponentKinds looks for inherited template fields). When T declares its own template fields (a static
// Fields() of its own, not one it inherits), they go to engine::ComponentKinds with it; without them T is
// read with the fields of its first base that has some. Registering again is harmless.
//
//   void RegisterTypes(engine::TypeRegistry& registry) {
//     Register<UIFooWindow>(registry);   // TV_CLASS(UIFooWindow, UIWindow): UIWindow, Behaviour, Component
//     Register<FooManager>(registry);    // TV_CLASS(FooManager, FrameworkModule)
//   }
#include <string>
#include <type_traits>

#include "engine/assets/ComponentKinds.h"
#include "engine/core/TypeRegistry.h"
#include "framework/ClassName.h"

namespace tv {
namespace detail {

template <class T, class... Ts>
inline constexpr bool kListed = (std::is_same_v<T, Ts> || ...);

// List with each of More appended unless it is there already.
template <class List, class... More>
struct AppendNew {
  using type = List;
};
template <class... Ts, class T, class... More>
struct AppendNew<BaseList<Ts...>, T, More...> {
  using type = typename AppendNew<std::conditional_t<kListed<T, Ts...>, BaseList<Ts...>, BaseList<Ts..., T>>,
                                  More...>::type;
};

template <class T>
struct ChainOf;

// Walked: the chain so far; then each direct base followed by its own chain.
template <class Walked, class Direct>
struct Walk {
  using type = Walked;
};
template <class Walked, class Base, class... Rest>
struct Walk<Walked, BaseList<Base, Rest...>> {
  template <class... Chain>
  static auto With(BaseList<Chain...>) -> typename AppendNew<Walked, Base, Chain...>::type;
  using type = typename Walk<decltype(With(typename ChainOf<Base>::type{})), BaseList<Rest...>>::type;
};

template <class T>
struct ChainOf {
  using type = typename Walk<BaseList<>, typename RegisteredBases<T>::type>::type;
};

template <class T>
concept HasTemplateFields = std::is_base_of_v<engine::Component, T> && requires {
  { T::Fields() } -> std::convertible_to<engine::FieldList>;
};

// T's Fields() is the one a base declared: T only inherits it. Asked at run time: whether two
// functions of a shared library have one address is not known while compiling.
template <class T, class Base>
bool InheritsFieldsOf() {
  if constexpr (HasTemplateFields<Base>)
    return &T::Fields == &Base::Fields;
  else
    return false;
}

template <class T, class... Chain>
bool InheritsFields(BaseList<Chain...>) {
  return (InheritsFieldsOf<T, Chain>() || ...);
}

template <class T, class... Chain>
const engine::TypeInfo& RegisterWith(engine::TypeRegistry& registry, BaseList<Chain...>) {
  static_assert((std::is_base_of_v<Chain, T> && ...), "TV_CLASS names a class that is no base of this one");
  return registry.Register<T, Chain...>(std::string(T::kClassName.name));
}

}  // namespace detail

// The classes T can be asked for as, nearest first.
template <class T>
using BaseChain = typename detail::ChainOf<T>::type;

template <class T>
requires DeclaresClassName<T>
const engine::TypeInfo& Register(engine::TypeRegistry& registry = engine::TypeRegistry::Global()) {
  const engine::TypeInfo& info = detail::RegisterWith<T>(registry, BaseChain<T>{});
  if constexpr (detail::HasTemplateFields<T>) {
    if (!detail::InheritsFields<T>(BaseChain<T>{}))
      engine::ComponentKinds::Global().DeclareFields<T>(T::Fields());
  }
  return info;
}

}  // namespace tv
