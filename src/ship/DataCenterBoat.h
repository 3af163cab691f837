#pragma once
// The player's ship record (DataCenter_Boat, 2): the ship level, ten rooms with their seats (list position
// 0 the captain room), the tag counts of the seated crew, the seated crew's power and team totals, the
// formation handlers, and the level-up. The seats decide who fights; every query answers from the rooms.
//
// One seat change on the ship runs, in order: the seat changes, the ship scene's figure follows, the crew
// state changes (the crew record saves and announces it), PowerChangeEventArgs, BoatRoomChangeEventArgs,
// the record is saved when any room's seat list changed since the last save, the tag counts follow, the
// formation count goes to analytics. Events are queued for the next module update.
//
// Saved as its own JSON ("m_listDataBoatRooms", "m_iBoatLevel", "dicRoleLabelCount"), zeros included.
// Load keeps what is sound and logs what is not: a seat naming a member not owned, a member seated twice
// or a position its room does not unlock is dropped (an owned member left without a seat is set free),
// rooms beyond ten are ignored. The rooms keep their addresses for the record's life; the record cannot
// be copied. Main loop only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/ConfigEnums.h"
#include "data/ConfigShip.h"
#include "data/DataStructBase.h"
#include "data/IDataCenterRecords.h"
#include "framework/GameEnums.h"
#include "framework/OrderedMap.h"
#include "ship/BoatFormationHandler.h"
#include "ship/DataBoatRoom.h"
#include "ship/DataTeamEffect.h"
#include "ship/ESeatFormation.h"

namespace tv {

class BaseRole;
class RoleBindingSkill;

// Why a level-up did not happen (0 done).
enum class EBoatLevelUpResult : int32_t { Done = 0, NoProp = 1, DockLevel = 2, UserLevel = 3, MaxLevel = -1 };
// The first unmet level-up condition (0 none).
enum class EBoatLevelUpCondition : int32_t { None = 0, DockLevel = 1, UserLevel = 2 };
enum class ERefresh : int32_t { No = 0, Yes = 1 };

class DataCenterBoat final : public DataStructBase, public IBoatRecord {
 public:
  static constexpr int32_t kRoomCount = 10;

  DataCenterBoat();
  ~DataCenterBoat() override;
  DataCenterBoat(const DataCenterBoat&) = delete;
  DataCenterBoat& operator=(const DataCenterBoat&) = delete;

  // --- record
  void Save() override;
  // Reads the stored rooms and level (a stored 0 reads as 1), InitData, then the tag counts afresh.
  void Load() override;
  EGameSaveType GetDataKey() const override { return EGameSaveType::DataCenter_Boat; }
  // The saved form; none on a writer error (described in *error when given).
  std::optional<std::string> ToJson(std::string* error = nullptr) const;
  // Builds or repairs the ten rooms and the handlers, and sets the power and the id copy.
  void InitData();

  // --- rooms
  DataBoatRoom* GetCaptainRoom() const;
  // The room at that list position (0 to 9; not the room's roomIndex); null beyond.
  DataBoatRoom* GetBoatRoom(int32_t position) const;
  // The list position of the room with the same kind and index; -1 when none.
  int32_t GetRoomIndex(const DataBoatRoom& boatRoom) const;
  // The room seating the member; null when not seated.
  DataBoatRoom* GetRoleInBoatRoom(int32_t roleId) const;
  const BoatFormationHandler* GetFormationHandler() const;
  int32_t GetBoatLevel() const { return m_iBoatLevel; }
  int32_t GetTotalPower() const { return m_iTotalPower; }
  ConfigBoatList::RowPtr GetCurrentLevelConfig() const;
  // The current row's stage; 0 without a row.
  int32_t GetBoatStage() const;
  bool IsNewStage() const;
  // stage × 3 + 1: the rooms the ship of this stage shows.
  int32_t GetBoatRoomCount() const;
  // The treasure boxes the ship holds at its level (boxMax of its row); 0 without a row.
  int32_t GetBoxMax() const;
  // The seats of all rooms.
  int32_t GetMaxRoleCount() const;
  // Every room full (a locked room counts as full).
  bool IsFull() const;

  // --- seat changes
  // Nothing when aboard or every room is full; else the first free position of the first room with a
  // seat, refresh, the member's tags counted. The member's state becomes formation either way;
  // isFormation only chooses the figure's pose.
  void AddRole(BaseRole& role, ESeatFormation isFormation);
  // roleId -1 takes the strongest free member. Does not test whether the member is aboard (callers
  // release it first). The formation count is reported whatever happened.
  void AddToRoom(DataBoatRoom& boatRoom, int32_t roomPos, int32_t roleId);
  // An owned member not aboard takes the room's first free position; the count is reported always.
  void AddRoleToRoom(DataBoatRoom& boatRoom, int32_t roleId);
  // A seated member moves to toRoom's first free position; tag counts and analytics untouched.
  void MoveRole(DataBoatRoom& toRoom, int32_t roleId);
  // A seated member leaves; the count is reported always.
  void RemoveRole(int32_t roleId);
  // Clears the ship, seats the given members (each owned and free after the clear; others are skipped
  // with a warning), then fills every room from the main handler's candidates: tag-matching crew first,
  // then the rest. One refresh at the end.
  void QuickAddRole(const std::vector<int32_t>& roleIds = {});
  // Unseats everyone and empties the tag counts; no refresh.
  void ClearAllRole();
  // The refresh after every seat change (see the header).
  void RefreshBoatRoom();

  // --- queries
  // A new list of all seated ids: rooms in list order, seats in seating order.
  std::vector<int32_t> GetAllRoleIds() const override;
  int32_t GetRolesCount() const;
  bool IsRoleInBoat(const BaseRole& role) const;
  bool IsRoleInBoat(int32_t roleId) const;
  // Some seated member's crew row carries the tag.
  bool IsTagInBoat(int32_t tagId) const;
  // Seated members whose crew row carries the tag, counted afresh.
  int32_t GetBoatTagCount(int32_t tagId) const;
  // The kept count; 0 when absent.
  int32_t GetLableCount(int32_t label) const;
  // The bond skills of every seated member's crew row (the rows' own objects), in GetAllRoleIds order.
  std::vector<std::shared_ptr<const RoleBindingSkill>> GetBindingSKills() const;
  bool IsCaptainRoomEmpty() const;
  // The strongest free member exists and some room seats someone weaker.
  bool HaveMorePowerRole() const;
  // A free seat and a free member, or else HaveMorePowerRole.
  bool HaveFormationRedDot() const;
  // The seated owned crew's power becomes m_iTotalPower; PowerChangeEventArgs even when unchanged.
  void RefreshTotalPower();
  // Effect to value over the active room skills, rooms in list order.
  OrderedMap<ESkillEffect, int32_t> GetRoomEffects() const;
  // The team totals (DataTeamEffect), as a copy; attack and HP always present.
  OrderedMap<ESkillEffect, int32_t> GetTeamEffects() const;

  // --- tag counts
  void AddDicRoleLabel(int32_t roleId);
  // Lowers each counted tag of the member's row by 1, never below 0.
  void RemoveDicRoleLabel(int32_t roleId);
  void AddDicRoleLabelTotal();

  // --- level-up
  // Items first (1), then conditions (2 shipyard, 3 player level); then spends the items and moves
  // to the next level (0). At the top level, or without a next row: -1, nothing spent or changed.
  EBoatLevelUpResult BoatLevelUp(ERefresh refresh);
  EBoatLevelUpCondition IsBoatMatchLevelUpCondtion() const;
  bool CanBoatLevelUp() const;
  // The shipyard upgrade feature is unlocked and CanBoatLevelUp: the port's and the ship marker's dot.
  bool CanBoatLevelUpEx() const;
  bool IsBoatMaxLevel() const;
  // Every unmet condition's text, one per line; "" without conditions or while "OpenBoatLimit" is off.
  std::string GetBoatLevelUpNote() const;
  // Nothing when the level has no row; else the level, and with refresh RefreshBoatInfo.
  void SetBoatLevel(int32_t level, ERefresh refresh);
  // Room levels, BoatLevelUpEventArgs, save, analytics.
  void RefreshBoatInfo();
  void RefreshBoatRoomInfo();

  // --- saved
  std::vector<std::shared_ptr<DataBoatRoom>> m_listDataBoatRooms;
  int32_t m_iBoatLevel = 1;
  OrderedMap<int32_t, int32_t> dicRoleLabelCount;

  // --- not saved
  int32_t m_iTotalPower = 0;
  // The working totals: refilled by every GetTeamEffects.
  mutable DataTeamEffect dataTeamEffect;
  OrderedMap<EFormationType, std::shared_ptr<BoatFormationHandler>> dicFormationHandler;
  // The seated ids as of the last refresh, in room order.
  std::vector<int32_t> roleIds;

 private:
  using SeatLists = std::vector<std::vector<DataBoatRoomRole>>;
  // Every room's main seat list, in list order.
  SeatLists Seats() const;
  // Drops the seats that break the record's rules, logging each; sets free an owned member left seatless.
  void RepairSeats();
  // The shipyard's level; 0, logged once, when the port has none.
  int32_t DockLevel() const;
  // The level-up conditions not met, in the row's order: kind and required value. None while
  // "OpenBoatLimit" is off or the row's text is "0".
  std::vector<std::pair<EBoatLevelUpCondition, int32_t>> UnmetConditions() const;
  // Analytics: the number of crew in formation.
  void ReportFormationCount() const;

  // The seats as last saved or loaded: a refresh saves when they differ.
  SeatLists savedSeats_;
  mutable bool reportedNoDock_ = false;
};

}  // namespace tv
