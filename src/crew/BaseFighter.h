#pragma once
// A member of a battle side, crew member or monster, as the battle reads it: its id, its attack and HP
// now, every skill row it has and the battle form of the skills that are enabled at this moment.
// Main loop only.
#include <cstdint>
#include <memory>
#include <vector>

namespace tv {

class ConfigSkill;
class ConfigRoleTag;
class DataSkillEffect;

class BaseFighter {
 public:
  using SkillRows = std::vector<std::shared_ptr<const ConfigSkill>>;
  using TagRows = std::vector<std::shared_ptr<const ConfigRoleTag>>;
  // Shared: a battle side sorts the same effect records into its skill lists.
  using SkillEffects = std::vector<std::shared_ptr<DataSkillEffect>>;

  virtual ~BaseFighter() = default;

  virtual int32_t GetRoleId() const = 0;
  virtual int32_t GetAttackValue() const = 0;
  virtual int32_t GetHPValue() const = 0;
  // Every skill row of the member, enabled or not.
  virtual const SkillRows& GetListSkillConfig() const = 0;
  // A crew member judges its skill conditions again on every call (and stores level 1 for skills
  // without a level), so the reference is valid until the next call.
  virtual const SkillEffects& GetEnableSkillData() = 0;
};

}  // namespace tv
