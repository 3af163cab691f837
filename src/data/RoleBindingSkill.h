#pragma once
// One bond skill of one crew member: the crew row, the skill row and the skill's first InFormation
// condition, whose parameters are the crew ids that must sit on the ship together. Made by
// ConfigRole::GetBindingSkills; the crew model adds the progress rules.
#include <memory>
#include <optional>

#include "data/ConfigRole.h"

namespace tv {

class RoleBindingSkill {
 public:
  // Stores both rows and takes the skill's first InFormation condition.
  void Init(const std::shared_ptr<const ConfigRole>& role, std::shared_ptr<const ConfigSkill> skill);

  // Weak: the crew row owns its bond skills, so a strong handle back would keep both alive for ever.
  std::weak_ptr<const ConfigRole> configRole;
  std::shared_ptr<const ConfigSkill> configSkill;
  std::optional<DataSkillCondition> dataSkillCondition;
};

}  // namespace tv
