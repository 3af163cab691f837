/*
 * Converts between save keys and their names using the EnumNames table. Name lookup by index
 * relies on the compile-time check that each member's value equals its position.
 */
#include "data/EGameSaveType.h"

#include <cstddef>
#include <iterator>

namespace tv {

namespace {
constexpr bool MembersInValueOrder() {
  int32_t expected = 0;
  for (const auto& member : EnumNames<EGameSaveType>::members)
    if (static_cast<int32_t>(member.value) != expected++) return false;
  return true;
}
static_assert(MembersInValueOrder(), "GameSaveName indexes the members by value");
}  // namespace

std::string_view GameSaveName(EGameSaveType key) {
  // A negative value becomes a huge index here, so the one upper bound check rejects it too.
  const auto index = static_cast<size_t>(key);
  if (index >= std::size(EnumNames<EGameSaveType>::members)) return {};
  return EnumNames<EGameSaveType>::members[index].name;
}

std::optional<EGameSaveType> GameSaveTypeByName(std::string_view name) {
  for (const auto& member : EnumNames<EGameSaveType>::members)
    if (member.name == name) return member.value;
  return std::nullopt;
}

}  // namespace tv
