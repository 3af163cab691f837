#pragma once
// The crew orders of the crew list, the formation screens and the roster's sortings. Every field
// decides only when the two sides differ; the last field (crew id) makes each order total.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/EnumNames.h"

namespace tv {

class BaseRole;
class ConfigRole;
class RoleBindingSkill;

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
  // The same with the two powers already known (sorts work them out once per member).
  int32_t Compare(const BaseRole& x, int32_t powerX, const BaseRole& y, int32_t powerY) const;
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
  // The same with each row's owned record (null: not owned) and its power already looked up.
  struct Looked {
    const ConfigRole* row = nullptr;
    const BaseRole* owned = nullptr;
    int32_t power = 0;
  };
  static Looked Look(const ConfigRole& row);
  int32_t Compare(const Looked& x, const Looked& y) const;
  bool operator()(const std::shared_ptr<const ConfigRole>& x,
                  const std::shared_ptr<const ConfigRole>& y) const {
    return Compare(*x, *y) < 0;
  }

  ERoleSortType mRoleSortType;
  RoleSortCamparator mComparer;
};

// Two bond skills: active (against the seated ids) before inactive, then the owner's crew quality and
// the owner's power (0 when not owned), both descending, then the owner's crew id ascending. Activity is
// judged against the seated ids given, or else the ship's at the time of each comparison or sort.
class BindingSkillCamparator {
 public:
  using Skill = std::shared_ptr<const RoleBindingSkill>;

  BindingSkillCamparator() = default;
  explicit BindingSkillCamparator(std::vector<int32_t> seatedIds) : mSeatedIds(std::move(seatedIds)) {}

  int32_t Compare(const RoleBindingSkill& x, const RoleBindingSkill& y) const;
  // A sorted copy; each skill's activity and owner power are worked out once. Null entries are dropped.
  std::vector<Skill> Sort(std::vector<Skill> skills) const;

  // None: the ship's seated ids at the time of each comparison or sort.
  std::optional<std::vector<int32_t>> mSeatedIds;

 private:
  struct Key {
    bool active = false;
    int32_t quality = 0;
    int32_t power = 0;
    int32_t roleId = 0;
  };
  Key KeyOf(const RoleBindingSkill& skill, const std::optional<std::vector<int32_t>>& seated) const;
  static int32_t Compare(const Key& x, const Key& y);
  std::optional<std::vector<int32_t>> Seated() const;
};

}  // namespace tv
