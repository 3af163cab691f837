#pragma once
// The player's ship record (DataCenter_Boat, 2). Only what the crew reads is here: the level, the tag
// counts of the seated crew, the seated ids and the seated crew's power. The ship's own work fills in the
// rooms and seats (which then keep roleIds and the tag counts), the seat count and the rest. Main loop
// only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "data/ConfigEnums.h"
#include "data/DataStructBase.h"
#include "data/IDataCenterRecords.h"
#include "framework/OrderedMap.h"

namespace tv {

class BaseRole;
class RoleBindingSkill;

// Whether a member seated by DataCenterBoat::AddRole also joins the formation (its state becomes
// formation) or only takes the seat.
enum class ESeatFormation : int32_t { Outside = 0, Inside = 1 };

class DataCenterBoat final : public DataStructAuto<DataCenterBoat>, public IBoatRecord {
 public:
  // m_iBoatLevel, dicRoleLabelCount.
  static RecordFieldList<DataCenterBoat> Fields();

  // The generic load; a stored level of 0 reads as 1.
  void Load() override;
  EGameSaveType GetDataKey() const override { return EGameSaveType::DataCenter_Boat; }

  // A new list of the seated crew ids in room order.
  std::vector<int32_t> GetAllRoleIds() const override { return roleIds; }
  // The number of seated crew.
  int32_t GetRolesCount() const { return static_cast<int32_t>(roleIds.size()); }
  // The seats of all rooms, answered by the rooms' hook; 0 without one.
  int32_t GetMaxRoleCount() const { return getMaxRoleCount ? getMaxRoleCount() : 0; }
  // The kept count of the tag among the seated crew; 0 when absent.
  int32_t GetLableCount(int32_t label) const;
  // The bond skills of every seated crew member's row (ConfigRole::GetBindingSkills, the rows' own
  // objects), concatenated in GetAllRoleIds order; ids without a crew row are skipped.
  std::vector<std::shared_ptr<const RoleBindingSkill>> GetBindingSKills() const;
  // The seated crew's team effects, answered by the rooms' hook; attack and HP at 0 without one (both
  // are always present).
  OrderedMap<ESkillEffect, int32_t> GetTeamEffects() const;
  // Whether the formation screen has something to offer, answered by the rooms' hook; false without one.
  bool HaveFormationRedDot() const { return haveFormationRedDot ? haveFormationRedDot() : false; }
  bool IsRoleInBoat(int32_t roleId) const;
  // Nobody sits in the captain room, answered by the rooms' hook; without one, nobody is seated at all
  // (the captain room is the first room to be filled).
  bool IsCaptainRoomEmpty() const { return isCaptainRoomEmpty ? isCaptainRoomEmpty() : roleIds.empty(); }
  // Some seated crew member's row (ConfigRole::listLabel) carries the tag; ids without a row carry none.
  bool IsTagInBoat(int32_t tagId) const;
  // How many seated crew members' rows (ConfigRole::listLabel) carry the tag, counted afresh over
  // GetAllRoleIds (not the kept dicRoleLabelCount); ids without a row carry none.
  int32_t GetBoatTagCount(int32_t tagId) const;
  // Seats the member in the first free seat (appended to roleIds while fewer than GetMaxRoleCount sit),
  // counts its crew row's tags and saves; Inside also changes its state to formation. Nothing when it is
  // already aboard or every seat is taken.
  void AddRole(BaseRole& role, ESeatFormation formation);
  bool IsRoleInBoat(const BaseRole& role) const;
  // The seated owned crew's power (the roster's GetFormationTotalPower) becomes m_iTotalPower; fires
  // PowerChangeEventArgs (old, new) even when it did not change.
  void RefreshTotalPower();
  int32_t GetTotalPower() const { return m_iTotalPower; }
  int32_t GetBoatLevel() const { return m_iBoatLevel; }
  // The treasure boxes the ship holds at its level (boxMax of its boat row); 0 without a row.
  int32_t GetBoxMax() const;

  // --- saved
  int32_t m_iBoatLevel = 1;
  // Tag id -> how often it occurs in the seated crew's crew rows.
  OrderedMap<int32_t, int32_t> dicRoleLabelCount;

  // --- not saved
  int32_t m_iTotalPower = 0;
  // The seated crew ids in room order.
  std::vector<int32_t> roleIds;
  // Set by the rooms (and by tests).
  std::function<int32_t()> getMaxRoleCount;
  std::function<OrderedMap<ESkillEffect, int32_t>()> getTeamEffects;
  std::function<bool()> haveFormationRedDot;
  std::function<bool()> isCaptainRoomEmpty;
};

}  // namespace tv
