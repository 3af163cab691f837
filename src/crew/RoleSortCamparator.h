#pragma once
// The crew orders of the crew list, the formation screens and the roster's sortings. Every field
// decides only when the two sides differ; the last field (crew id) makes each order total.
#include <cstdint>
#include <memory>

#include "framework/EnumNames.h"

namespace tv {

class BaseRole;
class ConfigRole;

// The crew list's sort choice; its drop-down option index is the value.
enum class ERoleSortType : int32_t { Capacity = 0, Quality = 1, Level = 2, Star = 3 };

template <>
struct EnumNames<ERoleSortType> {
  using E = ERoleSortType;
  static constexpr EnumMember<E> members[] = {
      {"Capacity", E::Capacity}, {"Quality", E::Quality}, {"Level", E::Level}, {"Star", E::Star}};
};

// Two owned members. Capacity (and any value other than 1-3): power, quality, star, level descending;
// Quality: quality, power, star, level; Level: level, power, quality, star; Star: star, power, quality,
// level; then crew id ascending. A member without a crew row has quality 0.
class RoleSortCamparator {
 public:
  explicit RoleSortCamparator(ERoleSortType sortType) : mRoleSortType(sortType) {}

  // Negative when x goes first, positive when y does, 0 for the same member.
  int32_t Compare(const BaseRole& x, const BaseRole& y) const;
  // The strict order for std::sort.
  bool operator()(const BaseRole* x, const BaseRole* y) const { return Compare(*x, *y) < 0; }

  ERoleSortType mRoleSortType;
};

// Two crew rows: owned before not owned; two owned ones by RoleSortCamparator of the same type; two
// not owned by quality, then crew id, both descending. Ownership is the current data centre's roster.
class RoleIdSortCamparator {
 public:
  explicit RoleIdSortCamparator(ERoleSortType sortType) : mRoleSortType(sortType), mComparer(sortType) {}

  int32_t Compare(const ConfigRole& x, const ConfigRole& y) const;
  bool operator()(const std::shared_ptr<const ConfigRole>& x,
                  const std::shared_ptr<const ConfigRole>& y) const {
    return Compare(*x, *y) < 0;
  }

  ERoleSortType mRoleSortType;
  RoleSortCamparator mComparer;
};

}  // namespace tv
