#pragma once
// The battle's shared switches and arithmetic. A test battle sets the test-battle statics so that its
// fresh crew members judge their skill conditions against their own side; tests reset them.
//
// Arithmetic: every product and sum of 32-bit battle values is formed in 64 bits or double and every
// narrowing to a 32-bit field saturates at the int32 limits (Util::DoubleToInt for rounded values), so a
// result equals the plain 32-bit one wherever that one does not overflow. Main loop only.
#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>

#include "battle/Fighter.h"
#include "data/ConfigEnums.h"
#include "engine/core/Math.h"
#include "framework/OrderedMap.h"
#include "framework/Util.h"

namespace tv {

class BattleUtil {
 public:
  BattleUtil() = delete;

  // Half-rounds of a battle at most.
  static constexpr int32_t LIMIT_ROUND = 50;

  static inline bool is_Test = false;
  static inline std::shared_ptr<Fighter> test_fighter_left;
  static inline std::shared_ptr<Fighter> test_fighter_right;

  // --- playback timing (scaled seconds) and figure movement
  static constexpr float t_attack_move = 0.133f;
  static constexpr float t_attac_move_back = 0.1f;
  static constexpr float t_attack = 0.7f;
  static constexpr float t_dodge = 0.15f;
  static constexpr float t_hurt_normal = 0.2f;
  static constexpr float t_hurt_crit_move = 0.15f;
  static constexpr float t_hurt_crit_move_recover = 0.3f;
  static constexpr float t_rebound = 0.9f;
  static constexpr float t_wait_text_buff = 0.6f;
  static constexpr float t_text_buff_crit_anim = 2.1f;
  static constexpr float t_text_buff_noCrit_anim = 1.4f;
  static constexpr float t_text_dodge_anim = 2.3f;
  // 0: the playback waits one frame.
  static constexpr float t_wait_text_skill = 0.0f;
  static constexpr float t_text_skill_anim = 0.9f;
  static constexpr float t_round = 0.7f;
  // The whole attack animation; the playback waits only t_attack_move + t_attack (0.833 - 0.2) after it.
  static constexpr float t_attack_total = 0.933f;
  static constexpr float t_dodge_total = 0.3f;
  static constexpr float t_battle_win_anim = 1.0f;
  static constexpr engine::Vector2 role_move_offset{-0.4f, 0.4f};
  static constexpr float scatter_distance_check = 3.0f;
  static constexpr float scatter_min_distance = 0.2f;
  static constexpr float scatter_max_distance = 0.45f;
  static constexpr engine::Vector2 scatter_offset{-0.15f, 0.15f};
  // Set by each battle's scene set-up.
  static inline float fighter_distance_total = 0;
  static inline engine::Vector3 fighter_center_pos{0, 0, 0};

  // Vertigo, Poison, Bleed and No-heal.
  static bool IsDeBuff(ESkillEffect effect) {
    return effect == ESkillEffect::Vertigo || effect == ESkillEffect::Poison ||
           effect == ESkillEffect::Bleed || effect == ESkillEffect::NotHeal;
  }

  // The 64-bit value held to the int32 range.
  static int32_t Saturate(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  }
  static int32_t Add(int64_t a, int64_t b) { return Saturate(a + b); }
  // One passive value into a side's or a team's passives: effects 1 to 9 summed (a new entry starts at
  // the value), Immune and Tenacity flags set to 1 however often named, any other effect ignored.
  static void ArrangePassiveSkillEff(OrderedMap<ESkillEffect, int32_t>& passives, ESkillEffect effect,
                                     int32_t value) {
    const auto number = static_cast<int32_t>(effect);
    if (number >= 1 && number <= 9) {
      auto [total, added] = passives.try_emplace(effect, value);
      if (!added) total->second = Add(total->second, value);
    } else if (effect == ESkillEffect::Immune || effect == ESkillEffect::Tenacity) {
      passives.insert_or_assign(effect, 1);
    }
  }
  // round(value × percent / 100): the product exact in 64 bits, division and rounding in double.
  static int32_t PercentOf(int32_t value, int32_t percent) {
    return Util::DoubleToInt(static_cast<double>(int64_t{value} * percent) / 100.0);
  }
  // The same as a loss, rounded as a negative number (a loss of 2.5 is −3).
  static int32_t LossOf(int32_t value, int32_t percent) {
    return Util::DoubleToInt(static_cast<double>(-(int64_t{value} * percent)) / 100.0);
  }
};

}  // namespace tv
