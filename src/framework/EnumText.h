#pragma once
// Enumeration values as text, from the same member-name tables that UtilString::ToEnum reads, so a value
// written by a format or an analytics property reads back as the same member. A value that names no
// member is written as its number.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/EnumNames.h"

namespace tv {

// The member's name; none for a value the table does not list.
template <NamedEnum E>
constexpr std::optional<std::string_view> EnumMemberName(E value) {
  for (const auto& member : EnumNames<E>::members)
    if (member.value == value) return member.name;
  return std::nullopt;
}

// The overload point of Utility::Text::Format (found by argument-dependent lookup).
template <NamedEnum E>
std::string ToText(E value) {
  if (const std::optional<std::string_view> name = EnumMemberName(value)) return std::string(*name);
  return std::to_string(static_cast<std::underlying_type_t<E>>(value));
}

}  // namespace tv
