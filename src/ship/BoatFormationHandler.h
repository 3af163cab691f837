#pragma once
// Which crew members a formation may take, one handler per formation type: the main one offers the free
// crew in capacity order up to the ship's seat count (the ship's quick fill asks it), the dungeon one every
// member not already in a dungeon formation, without a limit. Stateless. Main loop only.
#include <vector>

namespace tv {

class BaseRole;

class BoatFormationHandler {
 public:
  virtual ~BoatFormationHandler() = default;

  // The free crew (DataCenterRole::GetFormationableSorted with Capacity); empty without a roster.
  virtual std::vector<BaseRole*> GetFormationableRoles() const;
};

class BoatFormationMainHandler final : public BoatFormationHandler {};

class BoatFormationDungeonHandler final : public BoatFormationHandler {
 public:
  // Every owned member not in the state dungeonFormation, in capacity order.
  std::vector<BaseRole*> GetFormationableRoles() const override;
};

}  // namespace tv
