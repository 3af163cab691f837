#pragma once
// The shared vocabulary of every grant and spend: reward entries, the named item ids and item types.
// Why an item moved (PropSource, with its member names for analytics) lives in framework/GameEnums.h.
//
// A reward entry is [id, count] or [id, count, hours] of 32-bit integers; hours 0 or absent means
// permanent and only items use it. In texts a list of entries reads "id,count|id,count,hours". In the
// item table's random-box rows the third number is a draw weight instead.
#include <cstdint>
#include <vector>

#include "framework/EnumNames.h"
#include "framework/GameEnums.h"

namespace tv {

using RewardEntry = std::vector<int32_t>;

// There is no 15 and no 1002.
enum class EPropId : int32_t {
  Gold = 1,
  Diamond = 2,
  Bread = 3,
  Rum = 4,
  SailingJournal = 5,
  MeditationStone = 6,
  Wood = 7,
  Stone = 8,
  Iron = 9,
  UniversalStarUpItem = 10,
  AntiqueShopCurrency = 11,
  SilverKey = 12,
  GoldKey = 13,
  TradingRefreshTicket = 14,
  BankSpeedUpTicket = 16,
  BakerySpeedUpTicket = 17,
  RenamePermit = 1000,
  SexChangePotion = 1001,
  CaptainExp = 1003,
  PassExp = 1004,
  DailyTaskPoints = 1005,
};

// The item table's `type` column; "Resouce" is the game's spelling.
enum class EPropType : int32_t {
  Supplies = 3,
  StarUpSpecial = 4,
  StarUpNormal = 5,
  Resouce = 6,
  TaskProp = 7,
  IllustratedBooks = 8,
  Gift = 9,
  PortUp = 10,
  RoleUp = 11,
  BoatUp = 12,
  HeadFrame = 13,
  Head = 17,
  Box = 18,
  RandomBox = 19,
};

template <>
struct EnumNames<EPropId> {
  using E = EPropId;
  static constexpr EnumMember<E> members[] = {{"Gold", E::Gold},
                                              {"Diamond", E::Diamond},
                                              {"Bread", E::Bread},
                                              {"Rum", E::Rum},
                                              {"SailingJournal", E::SailingJournal},
                                              {"MeditationStone", E::MeditationStone},
                                              {"Wood", E::Wood},
                                              {"Stone", E::Stone},
                                              {"Iron", E::Iron},
                                              {"UniversalStarUpItem", E::UniversalStarUpItem},
                                              {"AntiqueShopCurrency", E::AntiqueShopCurrency},
                                              {"SilverKey", E::SilverKey},
                                              {"GoldKey", E::GoldKey},
                                              {"TradingRefreshTicket", E::TradingRefreshTicket},
                                              {"BankSpeedUpTicket", E::BankSpeedUpTicket},
                                              {"BakerySpeedUpTicket", E::BakerySpeedUpTicket},
                                              {"RenamePermit", E::RenamePermit},
                                              {"SexChangePotion", E::SexChangePotion},
                                              {"CaptainExp", E::CaptainExp},
                                              {"PassExp", E::PassExp},
                                              {"DailyTaskPoints", E::DailyTaskPoints}};
};

template <>
struct EnumNames<EPropType> {
  using E = EPropType;
  static constexpr EnumMember<E> members[] = {{"Supplies", E::Supplies},
                                              {"StarUpSpecial", E::StarUpSpecial},
                                              {"StarUpNormal", E::StarUpNormal},
                                              {"Resouce", E::Resouce},
                                              {"TaskProp", E::TaskProp},
                                              {"IllustratedBooks", E::IllustratedBooks},
                                              {"Gift", E::Gift},
                                              {"PortUp", E::PortUp},
                                              {"RoleUp", E::RoleUp},
                                              {"BoatUp", E::BoatUp},
                                              {"HeadFrame", E::HeadFrame},
                                              {"Head", E::Head},
                                              {"Box", E::Box},
                                              {"RandomBox", E::RandomBox}};
};

}  // namespace tv
