#pragma once
// The save records' keys. A member's name is the record's storage name (followed by the user id in the
// preference store) and its name on the wire; it must never change.
#include <cstdint>
#include <optional>
#include <string_view>

#include "framework/EnumNames.h"

namespace tv {

enum class EGameSaveType : int32_t {
  Sailing = 0,
  SailLog = 1,
  DataCenter_Boat = 2,
  Adventure = 3,
  Adventure_Map = 4,
  DataCenter_Case = 5,
  RoleCollect = 6,
  DataCenter_Prop = 7,
  DataCenter_MainStage = 8,
  DataCenter_Collection = 9,
  DataCenter_Dungeon = 10,
  DataCenter_Role = 11,
  DataCenter_User = 12,
  DataCenter_Trials = 13,
  UserData = 14,
  MainTask = 15,
  Function = 16,
  BattlePass = 17,
  Beginner = 18,
  RegularTask = 19,
  Port = 20,
  Trading = 21,
  Shop = 22,
  SevenTask = 23,
  Gift = 24,
};

template <>
struct EnumNames<EGameSaveType> {
  using E = EGameSaveType;
  static constexpr EnumMember<E> members[] = {{"Sailing", E::Sailing},
                                              {"SailLog", E::SailLog},
                                              {"DataCenter_Boat", E::DataCenter_Boat},
                                              {"Adventure", E::Adventure},
                                              {"Adventure_Map", E::Adventure_Map},
                                              {"DataCenter_Case", E::DataCenter_Case},
                                              {"RoleCollect", E::RoleCollect},
                                              {"DataCenter_Prop", E::DataCenter_Prop},
                                              {"DataCenter_MainStage", E::DataCenter_MainStage},
                                              {"DataCenter_Collection", E::DataCenter_Collection},
                                              {"DataCenter_Dungeon", E::DataCenter_Dungeon},
                                              {"DataCenter_Role", E::DataCenter_Role},
                                              {"DataCenter_User", E::DataCenter_User},
                                              {"DataCenter_Trials", E::DataCenter_Trials},
                                              {"UserData", E::UserData},
                                              {"MainTask", E::MainTask},
                                              {"Function", E::Function},
                                              {"BattlePass", E::BattlePass},
                                              {"Beginner", E::Beginner},
                                              {"RegularTask", E::RegularTask},
                                              {"Port", E::Port},
                                              {"Trading", E::Trading},
                                              {"Shop", E::Shop},
                                              {"SevenTask", E::SevenTask},
                                              {"Gift", E::Gift}};
};

// The member's name; "" for a value that is no member.
std::string_view GameSaveName(EGameSaveType key);
// The member whose name is exactly the text (no numbers, no white space, case counts); none otherwise.
std::optional<EGameSaveType> GameSaveTypeByName(std::string_view name);

}  // namespace tv
