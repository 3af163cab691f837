/*
 * Keeps the lookup keys as compile-time string views, plus one function that builds the key
 * carrying an id. Apart from the dungeon key, each identifier repeats its literal. It is the
 * literal that must match the table: renaming an identifier alone changes no lookup, while
 * changing a literal makes the code ask for another entry.
 */
#pragma once
// The names the game reads from the world parameters, exactly as the table spells them. Defaults stay at
// the call sites, since some names are read with different defaults in different places (for example
// month_card_paid_diamond: 5 for the offer text and the claim, 100 for the amount shown while active).
#include <cstdint>
#include <string>
#include <string_view>

namespace tv::WorldParamName {

inline constexpr std::string_view time_period_change = "time_period_change";
inline constexpr std::string_view formation_guide_stepId = "formation_guide_stepId";
inline constexpr std::string_view formation_guide_roleids = "formation_guide_roleids";
inline constexpr std::string_view month_card_free_diamond = "month_card_free_diamond";
inline constexpr std::string_view month_card_paid_diamond = "month_card_paid_diamond";
inline constexpr std::string_view month_card_disposable_diamond = "month_card_disposable_diamond";
inline constexpr std::string_view month_card_quick_open_box_times = "month_card_quick_open_box_times";
inline constexpr std::string_view month_card_quick_open_box_amount = "month_card_quick_open_box_amount";
// Distinct from quick_treasure_hunt_times further down: the two share an ending but are separate
// entries.
inline constexpr std::string_view month_card_quick_treasure_hunt_times =
    "month_card_quick_treasure_hunt_times";
// With the dungeon type's id in place of {0}; see MonthCardDungeonTimes.
inline constexpr std::string_view month_card_dungeon_times = "month_card_dungeon_{0}_times";
inline constexpr std::string_view month_card_bank_times = "month_card_bank_times";
inline constexpr std::string_view month_card_bakery_times = "month_card_bakery_times";
// Gold and bread each have a key ending in _times and another ending in _time. Only the last
// letter differs and either one compiles, so check the ending when picking a constant.
inline constexpr std::string_view port_pay_output_gold_times = "port_pay_output_gold_times";
inline constexpr std::string_view port_pay_output_bread_times = "port_pay_output_bread_times";
inline constexpr std::string_view port_pay_output_gold_time = "port_pay_output_gold_time";
inline constexpr std::string_view port_pay_output_bread_time = "port_pay_output_bread_time";
inline constexpr std::string_view port_pay_output_gold_price = "port_pay_output_gold_price";
inline constexpr std::string_view port_pay_output_bread_price = "port_pay_output_bread_price";
inline constexpr std::string_view port_diamond_building_price = "port_diamond_building_price";
inline constexpr std::string_view quick_treasure_hunt_consume_diamond = "quick_treasure_hunt_consume_diamond";
inline constexpr std::string_view quick_treasure_hunt_single_time = "quick_treasure_hunt_single_time";
inline constexpr std::string_view quick_treasure_hunt_times = "quick_treasure_hunt_times";
inline constexpr std::string_view trading_rate_vip_note = "trading_rate_vip_note";
inline constexpr std::string_view trading_diamond_ref_max = "trading_diamond_ref_max";
inline constexpr std::string_view trading_diamond_ref_vip = "trading_diamond_ref_vip";
inline constexpr std::string_view trading_diamond_base_price = "trading_diamond_base_price";
inline constexpr std::string_view trading_diamond_add_price = "trading_diamond_add_price";
inline constexpr std::string_view trading_diamond_max_price = "trading_diamond_max_price";
inline constexpr std::string_view trading_prop_ref_consume = "trading_prop_ref_consume";
inline constexpr std::string_view trading_free_wait_time = "trading_free_wait_time";
inline constexpr std::string_view trading_free_vip_wait_time = "trading_free_vip_wait_time";
inline constexpr std::string_view collection_shop_refresh_diamond = "collection_shop_refresh_diamond";
inline constexpr std::string_view collection_shop_interval = "collection_shop_interval";
inline constexpr std::string_view collection_shop_count = "collection_shop_count";
inline constexpr std::string_view dungeon_times_reset = "dungeon_times_reset";
inline constexpr std::string_view trials_times_reset = "trials_times_reset";
inline constexpr std::string_view trials_daily_limit = "trials_daily_limit";
inline constexpr std::string_view rename_cost = "rename_cost";
inline constexpr std::string_view regender_cost = "regender_cost";
inline constexpr std::string_view bind_account_award = "bind_account_award";
inline constexpr std::string_view trigger_gift_cd = "trigger_gift_cd";
// Mixed case again, kept as the key has it although its neighbours are all lower case.
inline constexpr std::string_view first_shopBox = "first_shopBox";
inline constexpr std::string_view player_init_prop = "player_init_prop";
inline constexpr std::string_view player_init_role = "player_init_role";

// "month_card_dungeon_{id}_times".
inline std::string MonthCardDungeonTimes(int32_t dungeonTypeId) {
  // Id 3 gives "month_card_dungeon_3_times". The text must stay in step with the {0} pattern
  // above, because it is assembled here and not derived from that constant. The result is an
  // owning string, since it is made at run time: a string_view taken from the returned temporary
  // must not be kept past the full expression.
  return "month_card_dungeon_" + std::to_string(dungeonTypeId) + "_times";
}

}  // namespace tv::WorldParamName
