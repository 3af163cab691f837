#pragma once
// What the data layer asks of the two data-centre records that live with their subsystems: the crew
// roster (DataCenterRole, src/crew) and the ship (DataCenterBoat, src/ship). Each record implements its
// interface; the owning folder installs the maker of its record when it registers its classes
// (DataCenter::makeRoleRecord, DataCenter::makeBoatRecord), so the data layer names neither class.
// Main loop only.
#include <cstdint>
#include <vector>

#include "data/RewardEntry.h"
#include "framework/GameEnums.h"
#include "framework/IntArray.h"

namespace tv {

class IRoleRecord {
 public:
  virtual ~IRoleRecord() = default;

  // Grants crew of that id (fragments for one already owned).
  virtual void AddRole(int32_t roleId, PropSource source, int32_t roleCount) = 0;
  virtual bool HaveRole(int32_t roleId) const = 0;
  // Whether the list holds a crew id.
  virtual bool HaveRole(const std::vector<RewardEntry>& reward) const = 0;
  // The owned crew ids, in the roster's order.
  virtual std::vector<int32_t> GetRoleIds() const = 0;
  virtual int32_t GetFormationTotalPower() const = 0;
  // An account change: the roster's badges stop listening.
  virtual void UnRegisterEvents() = 0;
};

class IBoatRecord {
 public:
  virtual ~IBoatRecord() = default;

  // Every seated crew id.
  virtual std::vector<int32_t> GetAllRoleIds() const = 0;
};

}  // namespace tv
