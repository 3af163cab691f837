#include "data/RoleBindingSkill.h"

#include <utility>

namespace tv {

void RoleBindingSkill::Init(const std::shared_ptr<const ConfigRole>& role,
                            std::shared_ptr<const ConfigSkill> skill) {
  configRole = role;
  configSkill = std::move(skill);
  dataSkillCondition = configSkill ? configSkill->GetCondition(ESkillCondition::InFormation) : std::nullopt;
}

}  // namespace tv
