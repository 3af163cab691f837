/*
 * Turns a skill's effect number and parameter list into an effect object, and places finished
 * buffs on a fighter. CreateSkillEffect picks the class, checks the list length against
 * ParameterCount and then lets Init read the fields, so a new effect needs both a case in the
 * factory and a count here. AddBuff allows one buff per effect type in the target's list, and
 * Record fills the part of a result that taken and refused actions share.
 */
#include "battle/BaseSkillBuff.h"

#include <string>
#include <utility>

#include "battle/Fighter.h"
#include "battle/SkillEffects.h"
#include "engine/core/Log.h"

namespace tv {

std::shared_ptr<BaseSkillBuff> BaseSkillBuff::CreateSkillEffect(int32_t effect, const IntArray& parameters,
                                                                int32_t skillId) {
  if (effect <= 0) return nullptr;
  std::shared_ptr<BaseSkillBuff> made;
  switch (static_cast<ESkillEffect>(effect)) {
    case ESkillEffect::Vertigo:
      made = std::make_shared<SkillEffect_Vertigo>();
      break;
    case ESkillEffect::SuckBlood:
      made = std::make_shared<SkillEffect_SuckBlood>();
      break;
    case ESkillEffect::StrickBack:
      made = std::make_shared<SkillEffect_StrickBack>();
      break;
    case ESkillEffect::Rebound:
      made = std::make_shared<SkillEffect_Rebound>();
      break;
    case ESkillEffect::Poison:
      made = std::make_shared<SkillEffect_Poison>();
      break;
    case ESkillEffect::Bleed:
      made = std::make_shared<SkillEffect_Bleed>();
      break;
    case ESkillEffect::Purify:
      made = std::make_shared<SkillEffect_Purify>();
      break;
    case ESkillEffect::Recover:
      made = std::make_shared<SkillEffect_Recover>();
      break;
    case ESkillEffect::NotHeal:
      made = std::make_shared<SkillEffect_NotHeal>();
      break;
    default:
      engine::Log::Error("错误：技能效果id错误,id:" + std::to_string(effect) + "| skillId " +
                         std::to_string(skillId));
      return nullptr;
  }
  // Returned before the length check, so a missing list is no error while a short one is: for
  // Poison, null gives an object and two values give nullptr.
  if (!parameters) return made;
  const size_t needed = ParameterCount(made->effectType);
  // Has to come before Init, which reads the fields from the list. Surplus values pass: Rebound
  // needs 1 and accepts 3.
  if (parameters->size() < needed) {
    engine::Log::Error("错误：技能参数不足,skillId:" + std::to_string(skillId) +
                       "| 效果id:" + std::to_string(effect) + "| 需要" + std::to_string(needed) +
                       "个参数,只有" + std::to_string(parameters->size()) + "个");
    return nullptr;
  }
  made->Init(*parameters);
  return made;
}

size_t BaseSkillBuff::ParameterCount(ESkillEffect effect) {
  switch (effect) {
    case ESkillEffect::StrickBack:
    case ESkillEffect::Rebound:
    case ESkillEffect::Purify:
      return 1;
    case ESkillEffect::SuckBlood:
      return 2;
    case ESkillEffect::Vertigo:
    case ESkillEffect::Poison:
    case ESkillEffect::Bleed:
    case ESkillEffect::NotHeal:
      return 3;
    case ESkillEffect::Recover:
      return 4;
    default:
      return 0;
  }
}

EAddBuffResult BaseSkillBuff::AddBuff(std::unique_ptr<BaseSkillBuff> buff, Fighter& target) {
  if (!buff) return EAddBuffResult::No;
  // The new buff decides and receives the existing one to change. The new object is destroyed on
  // return, because ownership was not moved out of the parameter.
  if (BaseSkillBuff* existing = target.GetBuffData(buff->effectType)) return buff->OnSameBuff(*existing);
  target.listCurBuff.push_back(std::move(buff));
  return EAddBuffResult::Yes;
}

DataBuffTake BaseSkillBuff::Record(int32_t isTake, int32_t reason) const {
  DataBuffTake record;
  record.buffType = effectType;
  record.isTake = isTake;
  record.reason = reason;
  return record;
}

}  // namespace tv
