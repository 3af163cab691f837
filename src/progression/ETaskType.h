/*
 * Fixes the number of each condition type explicitly, because configuration cells hold the bare
 * number. Changing an existing value would give the rows that use it another meaning, so a new
 * type needs a number of its own.
 */
#pragma once
// The condition types of tasks and feature gates: cell 0 of every task condition. Each value has one
// strategy in TaskManager::TASK_TYPE_DIC.
#include <cstdint>

namespace tv {

enum class ETaskType : int32_t {
  SignIn = 1,
  TotalSignIn = 2,
  SailOpenBox = 3,
  SailTotalOpenBox = 4,
  AdventureExplore = 5,
  AdventureTotalExplore = 6,
  PortCollectResource = 7,
  PortTotalCollectResource = 8,
  BuildingReachLevel = 9,
  CrewLevelUp = 10,
  CrewReachLevel = 11,
  OwnCrewOfLevel = 12,
  CrewStarUp = 13,
  CrewReachStar = 14,
  OwnCrewOfStar = 15,
  FinishBattle = 16,
  TotalFinishBattle = 17,
  WinBattle = 18,
  TotalWinBattle = 19,
  ConsumeProp = 20,
  TotalConsumeProp = 21,
  ObtainProp = 22,
  TotalObtainProp = 23,
  UserReachLevel = 24,
  ClearAdventureChapter = 25,
  PortCollectTimes = 26,
  PortTotalCollectTimes = 27,
  ClearMainStage = 28,
  BoatReachLevel = 29,
  ObtainPropType = 30,
  TotalObtainPropType = 31,
  ConsumePropType = 32,
  TotalConsumePropType = 33,
  FormationTimes = 34,
  FormationCrewCount = 35,
  // A Total type is not reliably its partner's number plus one: CrewLevelUp is 10 but this one is
  // 36.
  TotalCrewLevelUp = 36,
  TotalCrewStarUp = 37,
  PowerReach = 38,
  ClearDungeon = 39,
  LoginDays = 40,
  TradingBuy = 41,
  TotalTradingBuy = 42,
  ShopOpenCrewBox = 43,
  ShopTotalOpenCrewBox = 44,
  ClearTrials = 45,
  // Values 46 to 98 have no name here, so a cell holding one matches no enumerator.
  CompleteMainTask = 99,
};

}  // namespace tv
