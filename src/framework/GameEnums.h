/*
 * Defines the enumerations with explicit numbers, then gives each one an EnumNames specialization
 * that pairs every member with its spelling. The two halves are linked by hand: adding, renaming
 * or removing a member means editing both the enumeration and its table. Numbers are local to each
 * enumeration, so the same member name often has a different value in another one, and a cast
 * between them changes the meaning.
 */
#pragma once
// The enumerations that event payloads carry, shared with the subsystems that own their meaning (game
// cases, battles, crew, sailing, formations, the lobby, feature unlocks, item sources). Those owners use
// these definitions and add none of their own. Members, values and spellings are the game's, including
// "Advanture" and the unused EFunction id 2, because analytics and saved data carry the names.
// Each enumeration has its member-name table (declaration order) for ToText and UtilString::ToEnum.
#include <cstdint>

#include "framework/EnumNames.h"
#include "framework/EnumText.h"

namespace tv {

// Has no unset value at 0: a zero-initialised result reads as Success, so code without an outcome
// has to set NoResult (2) explicitly.
enum class EGameCaseResultState : int32_t { Success = 0, Fail = 1, NoResult = 2 };

// Adventure is 1 here and in EEnterBattleType, but 0 in ELobbyBtnType and 3 in EFunction, so
// convert by member and not by number.
enum class EGameCaseSetType : int32_t { Undefined = 0, Adventure = 1, Sailing = 2, Guide = 3 };

enum class EEnterBattleType : int32_t { None = 0, Adventure = 1, MainStage = 2, Dungeon = 3, Trials = 4 };

// Shifted by one against EGameCaseResultState: Success is 1 here and 0 there, so casting this
// Success across would give Fail.
enum class EBattleResponse : int32_t { Undefined = 0, Success = 1, Fail = 2 };

// Zero is a real event, LEVEL_UP; there is no member for "nothing happened".
enum class RoleInfoEventType : int32_t {
  LEVEL_UP = 0,
  STAR_UP = 1,
  SKILL_UP = 2,
  SKILL_RESET = 3,
  ADD_ROLE = 4,
  CHANGE_STATE = 5,
};

// Scoped enumerators compare by number, so Epic (3) < Legendary (4) holds only through these
// values; the number given to a new quality decides its rank.
enum class EPropQualityType : int32_t { None = 0, Common = 1, Excellent = 2, Epic = 3, Legendary = 4 };

// Zero is Sailing, so an unset source cannot be told from a real one.
enum class EBoxOpenSource : int32_t { Sailing = 0, ShopCrew = 1, QuickOpenBox = 2 };

// count equals the number of members before it (main, dungeon and role make 3). Since its value is
// written out, a formation added before it takes 3 and count must be raised to 4 by hand.
enum class EFormationType : int32_t { main = 0, dungeon = 1, role = 2, count = 3 };

// None is -1, which leaves 0 to 3 for the buttons. A zero-initialised value is therefore
// Adventure, and a value used as an index must first be checked against None.
enum class ELobbyBtnType : int32_t { None = -1, Adventure = 0, Crew = 1, Sail = 2, Town = 3 };

// Feature ids of the feature table; 2 names nothing.
enum class EFunction : int32_t {
  None = 0,
  Port = 1,
  // Continues at 3 after the gap; the explicit numbers keep the later ids from sliding down by
  // one.
  Adventure = 3,
  Adventure_IslandContest = 4,
  Adventure_MainAdventure = 5,
  Sail_AutoOpenBox = 6,
  Sail_BoxLog = 7,
  Sail_IdleSettings = 8,
  Battle_Skip = 9,
  Port_Dormitory_CrewList = 10,
  Port_Museum_Collection = 11,
  Port_Shipyard_BoatUpgrade = 12,
  // The Adventure_ ids are not one block: 4 and 5 stand above, 13 to 15 here. A range test on ids
  // cannot replace a test on the members.
  Adventure_PirateHunt = 13,
  Adventure_TreasureHunt = 14,
  Adventure_CrewTrials = 15,
  Shop = 16,
  Port_QuickProduce = 17,
  SignIn = 18,
  SevenDayGoals = 19,
  BattlePass = 20,
  MonthCard = 21,
  NewPlayerGift = 22,
  TriggerGift = 23,
  DailyTask = 24,
  QuickGetBox = 25,
  TenBoxOpen = 26,
};

// Why items were granted or spent; reported to analytics by name.
enum class PropSource : int32_t {
  // Zero is MainTask, not None, so a source left zero-initialised is reported as a main task.
  MainTask = 0,
  RegularTask = 1,
  MainStage = 2,
  Port = 3,
  Port_QuickProduce = 4,
  Sailing = 5,
  Sailing_OpenBox = 6,
  Dungeon = 7,
  // The name table repeats this spelling; correcting it in either place would change the reported
  // name or break the build.
  Advanture = 8,
  Init = 9,
  LvUp = 10,
  BoatUp = 11,
  ChangeRoleInfo = 12,
  RoleCollect = 13,
  BattlePass = 14,
  Infull = 15,
  Infull_Diamond = 16,
  Infull_NewGift = 17,
  Infull_LimitBuyGift = 18,
  Infull_LimitTimeGift = 19,
  Infull_TriggerGift = 20,
  // A separate source from MonthCard (22) just below; merging the two would lose the distinction
  // in reports.
  Infull_MonthCard = 21,
  MonthCard = 22,
  CrewBox_Gold = 23,
  CrewBox_Silver = 24,
  Trading = 25,
  Trading_RefreshGoods = 26,
  SevenCheckin = 27,
  SevenTask = 28,
  Trials = 29,
  QuickGetBox = 30,
  QuickOpenBox = 31,
  BindAccount = 32,
  ShopOpenBox = 33,
  // Sits at the end with 34, unlike the None members at 0 or -1 elsewhere in these enumerations.
  None = 34,
};

// An explicit specialization has to be declared before the first use that would instantiate
// EnumNames for the same enumeration, which is why the tables sit beside the definitions.
template <>
struct EnumNames<EGameCaseResultState> {
  using E = EGameCaseResultState;
  // The compiler checks the E:: half of a row but not the string, nor whether a member is left
  // out; both need checking by eye.
  static constexpr EnumMember<E> members[] = {
      {"Success", E::Success}, {"Fail", E::Fail}, {"NoResult", E::NoResult}};
};

template <>
struct EnumNames<EGameCaseSetType> {
  using E = EGameCaseSetType;
  static constexpr EnumMember<E> members[] = {
      {"Undefined", E::Undefined}, {"Adventure", E::Adventure}, {"Sailing", E::Sailing}, {"Guide", E::Guide}};
};

template <>
struct EnumNames<EEnterBattleType> {
  using E = EEnterBattleType;
  static constexpr EnumMember<E> members[] = {{"None", E::None},
                                              {"Adventure", E::Adventure},
                                              {"MainStage", E::MainStage},
                                              {"Dungeon", E::Dungeon},
                                              {"Trials", E::Trials}};
};

template <>
struct EnumNames<EBattleResponse> {
  using E = EBattleResponse;
  static constexpr EnumMember<E> members[] = {
      {"Undefined", E::Undefined}, {"Success", E::Success}, {"Fail", E::Fail}};
};

template <>
struct EnumNames<RoleInfoEventType> {
  using E = RoleInfoEventType;
  static constexpr EnumMember<E> members[] = {{"LEVEL_UP", E::LEVEL_UP}, {"STAR_UP", E::STAR_UP},
                                              {"SKILL_UP", E::SKILL_UP}, {"SKILL_RESET", E::SKILL_RESET},
                                              {"ADD_ROLE", E::ADD_ROLE}, {"CHANGE_STATE", E::CHANGE_STATE}};
};

template <>
struct EnumNames<EPropQualityType> {
  using E = EPropQualityType;
  static constexpr EnumMember<E> members[] = {{"None", E::None},
                                              {"Common", E::Common},
                                              {"Excellent", E::Excellent},
                                              {"Epic", E::Epic},
                                              {"Legendary", E::Legendary}};
};

template <>
struct EnumNames<EBoxOpenSource> {
  using E = EBoxOpenSource;
  static constexpr EnumMember<E> members[] = {
      {"Sailing", E::Sailing}, {"ShopCrew", E::ShopCrew}, {"QuickOpenBox", E::QuickOpenBox}};
};

template <>
struct EnumNames<EFormationType> {
  using E = EFormationType;
  // count has a row too, so code that walks this table meets four entries, not three formations.
  static constexpr EnumMember<E> members[] = {
      {"main", E::main}, {"dungeon", E::dungeon}, {"role", E::role}, {"count", E::count}};
};

template <>
struct EnumNames<ELobbyBtnType> {
  using E = ELobbyBtnType;
  // Row position is not the value here: None (-1) is row 0 and Adventure (0) is row 1, so each
  // value is its row minus one.
  static constexpr EnumMember<E> members[] = {{"None", E::None},
                                              {"Adventure", E::Adventure},
                                              {"Crew", E::Crew},
                                              {"Sail", E::Sail},
                                              {"Town", E::Town}};
};

template <>
struct EnumNames<EFunction> {
  using E = EFunction;
  // Because id 2 has no row, positions trail the values from Adventure on: Adventure (3) is row 2
  // and TenBoxOpen (26) is row 25. Look members up by value, not by indexing with the id.
  static constexpr EnumMember<E> members[] = {
      {"None", E::None},
      {"Port", E::Port},
      {"Adventure", E::Adventure},
      {"Adventure_IslandContest", E::Adventure_IslandContest},
      {"Adventure_MainAdventure", E::Adventure_MainAdventure},
      {"Sail_AutoOpenBox", E::Sail_AutoOpenBox},
      {"Sail_BoxLog", E::Sail_BoxLog},
      {"Sail_IdleSettings", E::Sail_IdleSettings},
      {"Battle_Skip", E::Battle_Skip},
      {"Port_Dormitory_CrewList", E::Port_Dormitory_CrewList},
      {"Port_Museum_Collection", E::Port_Museum_Collection},
      {"Port_Shipyard_BoatUpgrade", E::Port_Shipyard_BoatUpgrade},
      {"Adventure_PirateHunt", E::Adventure_PirateHunt},
      {"Adventure_TreasureHunt", E::Adventure_TreasureHunt},
      {"Adventure_CrewTrials", E::Adventure_CrewTrials},
      {"Shop", E::Shop},
      {"Port_QuickProduce", E::Port_QuickProduce},
      {"SignIn", E::SignIn},
      {"SevenDayGoals", E::SevenDayGoals},
      {"BattlePass", E::BattlePass},
      {"MonthCard", E::MonthCard},
      {"NewPlayerGift", E::NewPlayerGift},
      {"TriggerGift", E::TriggerGift},
      {"DailyTask", E::DailyTask},
      {"QuickGetBox", E::QuickGetBox},
      {"TenBoxOpen", E::TenBoxOpen},
  };
};

template <>
struct EnumNames<PropSource> {
  using E = PropSource;
  // The values have no gaps, so row and value agree from MainTask (0) to None (34); inserting a
  // row without renumbering would end that.
  static constexpr EnumMember<E> members[] = {
      {"MainTask", E::MainTask},
      {"RegularTask", E::RegularTask},
      {"MainStage", E::MainStage},
      {"Port", E::Port},
      {"Port_QuickProduce", E::Port_QuickProduce},
      {"Sailing", E::Sailing},
      {"Sailing_OpenBox", E::Sailing_OpenBox},
      {"Dungeon", E::Dungeon},
      {"Advanture", E::Advanture},
      {"Init", E::Init},
      {"LvUp", E::LvUp},
      {"BoatUp", E::BoatUp},
      {"ChangeRoleInfo", E::ChangeRoleInfo},
      {"RoleCollect", E::RoleCollect},
      {"BattlePass", E::BattlePass},
      {"Infull", E::Infull},
      {"Infull_Diamond", E::Infull_Diamond},
      {"Infull_NewGift", E::Infull_NewGift},
      {"Infull_LimitBuyGift", E::Infull_LimitBuyGift},
      {"Infull_LimitTimeGift", E::Infull_LimitTimeGift},
      {"Infull_TriggerGift", E::Infull_TriggerGift},
      {"Infull_MonthCard", E::Infull_MonthCard},
      {"MonthCard", E::MonthCard},
      {"CrewBox_Gold", E::CrewBox_Gold},
      {"CrewBox_Silver", E::CrewBox_Silver},
      {"Trading", E::Trading},
      {"Trading_RefreshGoods", E::Trading_RefreshGoods},
      {"SevenCheckin", E::SevenCheckin},
      {"SevenTask", E::SevenTask},
      {"Trials", E::Trials},
      {"QuickGetBox", E::QuickGetBox},
      {"QuickOpenBox", E::QuickOpenBox},
      {"BindAccount", E::BindAccount},
      {"ShopOpenBox", E::ShopOpenBox},
      {"None", E::None},
  };
};

}  // namespace tv
