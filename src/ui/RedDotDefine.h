/*
 * Names the nodes of the red-dot tree as path constants. Each slash starts a new level, so a count
 * set on Adventure/AdventureTrials/Times also reaches AdventureTrials and Adventure.
 */
#pragma once
// The red-dot paths. Paths ending in "_" are followed by an id in decimal.
namespace tv::RedDotDefine {

inline constexpr const char* Adventure = "Adventure";
// The underscore does not split the path: id 7 gives the node AdventureHallItem_7 directly below
// Adventure.
inline constexpr const char* AdventureHallItem = "Adventure/AdventureHallItem_";
inline constexpr const char* AdventureTrials = "Adventure/AdventureTrials";
inline constexpr const char* AdventureTrialsTimes = "Adventure/AdventureTrials/Times";
inline constexpr const char* AdventureTrialsStarReward = "Adventure/AdventureTrials/StarReward";
inline constexpr const char* Crew = "Crew";
inline constexpr const char* CrewMainItem = "Crew/CrewMainItem_";
inline constexpr const char* CrewCollect = "Crew/CrewCollect";
// Sits one level deeper than the crew main items, so its counts add to both CrewCollect and Crew.
inline constexpr const char* CrewCollectItem = "Crew/CrewCollect/Collect_";
inline constexpr const char* Shop = "Shop";
inline constexpr const char* ShopBox = "Shop/box";
inline constexpr const char* Sailing = "Sailing";
inline constexpr const char* SailingMonthCard = "Sailing/MonthCard";
inline constexpr const char* SailingSevenCheckIn = "Sailing/SevenCheckIn";
inline constexpr const char* SailingQuickGetBox = "Sailing/QuickGetBox";
inline constexpr const char* RegularTask = "Regulartask";
inline constexpr const char* BattlePass = "BattlePass";

}  // namespace tv::RedDotDefine
