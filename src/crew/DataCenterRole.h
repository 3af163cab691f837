#pragma once
// The player's crew roster (save record DataCenter_Role, saved whole): every owned crew member by crew
// id, the owned tag counts, the growth rules paid from the inventory (levels, star prices), power
// totals, selections and sortings, head icons and the crew model loader. It owns the crew badges
// (roleRedotManager).
//
// Members are never removed, so dicRoles walks in the order they were added, and every walk over the
// crew below uses that order. Handles to members (BaseRole*) stay valid until the next Load, which
// replaces the map. Every change of a member goes through RefreshRole: the record is saved at once, the
// change is queued on the event bus (heard at the next module update) and, for growth, the ship's power
// is recomputed. Main loop only.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crew/BaseRole.h"
#include "crew/RoleRedDotManager.h"
#include "crew/RoleSortCamparator.h"
#include "data/ConfigEnums.h"
#include "data/DataStructBase.h"
#include "data/IDataCenterRecords.h"
#include "data/RewardEntry.h"
#include "data/UtilSpritePath.h"
#include "engine/core/Math.h"
#include "framework/GameEnums.h"
#include "framework/IntArray.h"
#include "framework/OrderedMap.h"

namespace engine {
class Transform;
}

namespace tv {

class ConfigRole;
class RoleModel;

class DataCenterRole final : public DataStructAuto<DataCenterRole>, public IRoleRecord {
 public:
  using RoleList = std::vector<BaseRole*>;
  using RoleRows = std::vector<std::shared_ptr<const ConfigRole>>;

  // dicRoles, dicRoleLabelCount, roleRedotManager ({}), m_levelUpCount, m_starUpCount.
  static RecordFieldList<DataCenterRole> Fields();

  // The generic save with the read-only "listRoles" (the members again, as an array) first.
  void Save() override;
  // Generic load, relink every member, rebuild the tag counts, register one badge check per crew row
  // and subscribe the badges.
  void Load() override;
  EGameSaveType GetDataKey() const override { return EGameSaveType::DataCenter_Role; }
  std::optional<std::string> ToJson(std::string* error = nullptr) const;

  // --- counts and lookups. The members handed out may be changed by the caller (the growth steps and
  // the screens do); the queries themselves leave the roster as it is.
  // The members in add order (a new list each call).
  RoleList listRoles() const;
  // The members' ids in add order.
  std::vector<int32_t> GetRoleIds() const override;
  BaseRole* GetRoleById(int32_t roleId) const;
  bool HaveRole(int32_t roleId) const override;
  // Whether any entry's id is a crew id (10000-19999).
  bool HaveRole(const std::vector<RewardEntry>& reward) const override;
  bool HaveRole(const IntRows& reward) const;
  // 0 when not owned.
  int32_t GetRoleLevel(int32_t roleId) const;
  int32_t GetRoleStar(int32_t roleId) const;
  int32_t GetTotalLevel() const;
  int32_t GetTotalStar() const;
  // Members whose level (star) is at least the given one.
  int32_t GetRoleGreaterLevelCount(int32_t level) const;
  int32_t GetRoleGreaterStarCount(int32_t star) const;
  // Quality 0 gives every member.
  RoleList GetRolesByQuality(int32_t quality) const;
  // Keys 1 to 5 always present.
  OrderedMap<int32_t, RoleList> GetQualityRoles() const;
  // Free members; with a tag other than 0 only those whose crew row lists it.
  RoleList GetFreeRoles(int32_t roleTag) const;
  RoleList GetRolesByTag(int32_t tagId) const;
  int32_t GetTotalPower() const;
  // Truncated; 0 without crew.
  int32_t GetAveragePower() const;
  // Over the seated ids that are owned.
  int32_t GetFormationTotalPower() const override;
  // The same over those ids (ids not owned count 0).
  int32_t GetFormationTotalPower(const std::vector<int32_t>& roleIds) const;
  void UnRegisterEvents() override { roleRedotManager.UnRegisterEvent(); }
  // 0 when no free member has a captain skill.
  int32_t GetFreeTopPowerWithCpatainSkill() const;

  // --- sortings (each sorts a copy)
  static RoleList GetSortedRoles(RoleList roles, ERoleSortType sortType);
  static RoleRows GetSortedRoles(RoleRows configRoles, ERoleSortType sortType);
  // The free crew sorted, cut to the smaller of the ship's seat count and the free count.
  RoleList GetFormationableSorted(ERoleSortType sortType) const;
  // The strongest free member, or null.
  BaseRole* GetFreeMaxFightCapacity() const;

  // --- adding crew
  // AddOneRole roleCount times: later copies of a new member become fragments.
  void AddRole(int32_t roleId, PropSource source, int32_t roleCount = 1) override;
  void AddOneRole(int32_t roleId, PropSource source);
  // Adds 1 per tag of the member's crew row.
  void AddDicRoleLabel(const BaseRole& role);
  // Adds 1 to counts per tag of the member's crew row (capped at the 32-bit range); nothing without a row.
  static void CountRoleLabels(OrderedMap<int32_t, int32_t>& counts, const BaseRole& role);

  // --- level-up. The cap is the smaller of the captain level's crew cap and the level table's top
  // level: levels without a price row are never given away.
  bool CanLevelUpOne(const BaseRole& baseRole) const;
  bool LevelUpOne(BaseRole& baseRole);
  // The highest affordable target up to the cap, each priced from the current level; 0 when not even
  // the next level is affordable or allowed.
  int32_t GetMaxLevel(const BaseRole& baseRole) const;
  bool LevelUpToMax(BaseRole& baseRole, int32_t maxLimit);
  // Spends the price from the current level to `level` all or nothing, and raises the member only when
  // that spend succeeded; returns whether it did.
  bool LevelUp(BaseRole& baseRole, int32_t level);
  // The merged price of the steps from `level` to `targetLevel`; none when a step has no price row
  // (logged), when there is nothing to pay or the range is empty.
  IntRows GetLevelUpConsumption(int32_t level, int32_t targetLevel) const;

  // --- star-up
  // [item id, count] entries for the next star: own fragments first, item 10 for the rest, every other
  // entry affordable on its own. None at the top star, without a star row or when not affordable.
  IntRows GetStarUpPropConsumption(const BaseRole& baseRole) const;
  bool CanRoleStarUp(const BaseRole& baseRole) const;
  // The price spent all or nothing; false when there is none or it is not held in full.
  bool ConsumeStarUpProp(const BaseRole& baseRole);
  // Spends the price and raises the star only when the spend succeeded.
  bool ConsumeAndStarUp(BaseRole& baseRole);
  // Own fragments fewer than the current star row asks for (universal items not counted).
  bool NeedUseNormalStarUpProp(const BaseRole& baseRole) const;
  // Own fragments plus universal star-up items.
  int32_t GetTotalStarUpPropCount(int32_t roleId) const;

  // --- record events: save, then RoleInfoChangeEventArgs, then (types 0-3) the ship's power.
  void RefreshRole(int32_t roleId, RoleInfoEventType roleInfoEventType, IntArray parameters);

  // --- models and icons
  // 10001-19999 the crew row's icon, 50001-99999 the monster row's, anything else the item's icon; ""
  // when the row is missing.
  static std::string GetHeadIconPath(int32_t headId, EHeadType headType) {
    return UtilSpritePath::GetHeadIconPath(headId, headType);
  }
  // The crew member's figure under parent (world position not kept), scale 1 at the local position,
  // sorting layer "Top", render layer "UIRole"; null when no figure loads.
  static RoleModel* GetRoleModel(int32_t roleId, engine::Transform* parent, engine::Vector3 position);

  // --- saved fields
  OrderedMap<int32_t, BaseRole> dicRoles;
  OrderedMap<int32_t, int32_t> dicRoleLabelCount;
  RoleRedDotManager roleRedotManager;
  int32_t m_levelUpCount = 0;
  int32_t m_starUpCount = 0;

 private:
  void InitRedPoint();
  // The crew cap at the captain's level bounded by the level table; none when the captain level has no
  // row.
  std::optional<int32_t> LevelCap() const;
  // False (logged) when a step has no price row; price is then none.
  bool LevelPrice(int32_t level, int32_t targetLevel, IntRows& price) const;
};

}  // namespace tv
