#pragma once
// One building of the home port: its current level row, the output it produces over time into a store
// the player collects, the timed upgrade to the next row, the dispatched crew that raise output and store
// and, when every seat holds a member of the row's level, switch on the row's extra effects, and the
// battle additions it gives every battle. Clocks are server milliseconds (UtilTime::GetServerMSTime);
// the daily diamond count uses server seconds. Every change the player makes saves the port record
// (PortSave); production itself does not, since a reload works it out again from the clock.
//
// The dispatched crew are kept as crew ids in dispatch order and looked up in the roster when needed.
// A row whose outputCycle is not above 0 produces nothing. Made and owned by PortManager, always through
// shared_ptr (the events carry the building). Main loop only.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "data/ConfigAdventure.h"
#include "data/ConfigPort.h"
#include "data/ConfigTask.h"
#include "data/JsonReader.h"
#include "data/JsonWriter.h"
#include "framework/OrderedMap.h"

namespace tv {

class BaseRole;

// Why an upgrade cannot start.
enum class EPortBuildingShortCondition : int32_t {
  Max = 0,
  Level = 1,
  Pre = 2,
  Task = 3,
  MainStage = 4,
  Error = 5
};

class PortBuilding : public std::enable_shared_from_this<PortBuilding> {
 public:
  using RowPtr = std::shared_ptr<const ConfigPortBuilding>;
  // One unmet condition's subject: the player level needed (Level), the prerequisite row (Pre), the
  // main-task row (Task), the main-stage row (MainStage), the text (Error).
  using ShortItem = std::variant<int32_t, RowPtr, std::shared_ptr<const ConfigMainTask>,
                                 std::shared_ptr<const ConfigMainStage>, std::string>;
  using ShortConditions = OrderedMap<EPortBuildingShortCondition, std::vector<ShortItem>>;

  PortBuilding() = default;
  // The level row; the production clock starts now.
  explicit PortBuilding(RowPtr config);

  // --- production
  // Output per cycle: outputCount, plus per dispatched member roleOutputCount and the active kind 1.
  float GetOutputSpeed() const;
  // Store capacity: outputMax, plus per dispatched member roleOutputMax and the active kind 2.
  int32_t GetOutputMax() const;
  // Whole cycles since the clock add their output up to the capacity; the clock moves on by those cycles
  // unless the store filled up (then it waits for the collection). Nothing while an upgrade end time is
  // set or for a row producing nothing.
  void Update();
  // The store truncated to a whole number.
  int32_t GetShowOutputCount() const;
  // Collects the store's whole units (restarting a full store's clock), records and saves, announces,
  // plays the cue and grants them with the flying labels. Nothing below one unit.
  void GetOutputReward();
  // Spends the item and grants `hours` of output at the current speed (the truncated hourly value times
  // hours); the store and the clock are untouched.
  void PayOutputReward(int32_t propId, int32_t propCount, int32_t hours);
  // Today's diamond quick productions (days start at 00:00 UTC).
  int32_t GetDiamondPayOutTimes() const;
  void AddDiamondPayOutTimes();
  int32_t GetRemainDiamondPayOutputTimes() const;
  // The month card's share of the allowance.
  int32_t GetVipDiamondPayOutputTimes() const;
  void ResetDiamondPayOutTimes();

  // --- upgrade
  // The unmet conditions of the next row: Max alone at the top level; else Level, Pre (every short
  // prerequisite in order) and Error (the first id without a row), Task, MainStage.
  ShortConditions GetShortCondition() const;
  // Gold and items for the next row.
  bool HaveEnoughProp() const;
  bool CanUpgrade() const;
  // The next level row, none at the top level or when the table lacks it.
  RowPtr GetNextConfig() const;
  // The first row after the current one along the upgradeId chain with more seats (roleMax); none at the
  // end of the chain. A chain that names a missing row or comes back to a row it passed stops there,
  // logged.
  RowPtr GetNextRoleMaxConfig() const;
  // The build ends after the next row's needTime; saves. Always true.
  bool StartUpgrade(const ConfigPortBuilding& next);
  // A finished build moves to the next row with a fresh clock, saves, reports and announces.
  bool EnterUpgrade();
  // Diamonds to finish the build now: 0 below one second left, else the price per started minute.
  int32_t GetUpgradeDiamondPrice() const;
  // The build ends now (the next tap enters it); saves.
  void PayDiamondUpgrade();
  // Debug: straight to that row, no build; saves and announces. The production clock stays.
  void SetLevel(RowPtr row);

  // --- crew
  // At or beyond the seat count (a lowered table value or an edited save may leave more).
  bool IsRoleMax() const;
  // The member's crew row carries the building's tag.
  bool IsRoleMatchCondition(const BaseRole& role) const;
  bool HaveRole(const BaseRole& role) const;
  // The free crew with the building's tag: level down, quality UP, power, stars down, id up.
  std::vector<BaseRole*> GetSortedRoles() const;
  // A member without the tag is refused in the confirm window ("角色不满足类型"); otherwise dispatched (state
  // port), saved when asked, announced. Neither seats nor state are checked: callers do.
  void AddRole(BaseRole& role, bool save);
  void RemoveRole(BaseRole& role, bool save);
  // Every dispatched member set free; no save, no event.
  void RemoveAllRoles();
  void QuickAddRole();
  // Recalls everyone, then dispatches down the sorted list while seats remain; one save.
  void QuickAddRoles();
  int32_t GetActiveRoleCount() const;
  bool IsActiveEffect() const;
  // The summed values of the active effect rows of that kind (1 output, 2 capacity); 0 while off.
  int32_t GetActiveValue(int32_t kind) const;
  // Adds this building's battle additions (and its active ones) into dic, in 64 bits.
  void GetBattleAddition(OrderedMap<int32_t, int64_t>& dic) const;

  // --- saved form (PortSave)
  void ToJson(JsonWriter& out) const;
  // Reads what fits and logs the rest: an id without a row of this building's type keeps the current
  // row; crew not owned, or already dispatched here or in a building read before (dispatched), are
  // dropped.
  void FromJson(const JsonValue& json, std::set<int32_t>& dispatched);

  RowPtr m_config;
  int64_t m_upgradeEndTime = 0;
  int64_t m_outputLastTime = 0;
  float m_outputCount = 0;
  int64_t m_outputLastGetTime = 0;
  // The dispatched crew ids, in dispatch order.
  std::vector<int32_t> roleList;
  int32_t m_diamondPayOutputTimes = 0;
  int32_t m_diamondPayOutputLastTime = 0;

 private:
  // The dispatched members that are owned, in dispatch order.
  std::vector<BaseRole*> Roles() const;
  int32_t DiamondAllowance(bool vipOnly) const;
  void LogOnce(const std::string& key, const std::string& text) const;

  mutable std::set<std::string> logged_;
};

}  // namespace tv
