#pragma once
// One bond skill of one crew member: the crew row, the skill row and the skill's first InFormation
// condition, whose parameters are the crew ids that must sit on the ship together. Made by
// ConfigRole::GetBindingSkills; progress is measured against the current data centre's roster and ship.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "data/ConfigRole.h"

namespace tv {

class RoleBindingSkill {
 public:
  // Stores both rows and takes the skill's first InFormation condition.
  void Init(const std::shared_ptr<const ConfigRole>& role, std::shared_ptr<const ConfigSkill> skill);

  // The number of partners the condition lists.
  int32_t GetTarget() const;
  // 0 while the owner is not owned; otherwise how many listed partners occur in roleIds (none: the crew
  // seated on the ship).
  int32_t GetProgress(const std::optional<std::vector<int32_t>>& roleIds = std::nullopt) const;
  bool IsActivate(const std::optional<std::vector<int32_t>>& roleIds = std::nullopt) const {
    return GetProgress(roleIds) >= GetTarget();
  }

  // Weak: the crew row owns its bond skills, so a strong handle back would keep both alive for ever.
  std::weak_ptr<const ConfigRole> configRole;
  std::shared_ptr<const ConfigSkill> configSkill;
  std::optional<DataSkillCondition> dataSkillCondition;
};

}  // namespace tv
