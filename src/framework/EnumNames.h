#pragma once
// The member-name table of an enumeration, read by UtilString::ToEnum. An enumeration takes part by
// specialising EnumNames with a `members` array of {name, value} pairs in declaration order:
//
//   template <> struct EnumNames<EColor> {
//     static constexpr EnumMember<EColor> members[] = {{"Red", EColor::Red}, {"Blue", EColor::Blue}};
//   };
#include <string_view>
#include <type_traits>

namespace tv {

template <class E>
struct EnumMember {
  std::string_view name;
  E value;
};

// Left undefined: an enumeration without a table fails to compile where its names are needed.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires {
  EnumNames<E>::members;
};

}  // namespace tv
