#pragma once
// Unlock conditions of a dungeon, written in its `condition` cell as "type,param…;type,param…", and the
// group that holds them. A kind is made by its EDungeonConditionType name through the type registry.
// Entries shorter than their kind never hold (logged once when built). Main loop only.
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "framework/ClassName.h"

namespace tv {

enum class EDungeonConditionType : int32_t {
  DungeonConditionUnConditional = 0,
  DungeonConditionUserLevel = 1,
  DungeonConditionBuildingLevel = 2,
};

class DungeonCondition : public engine::Reflected {
 public:
  TV_CLASS(DungeonCondition);
  virtual ~DungeonCondition() = default;

  // Stores the type number (data[0]) and the parameters; false when the entry does not fit the kind.
  virtual bool Init(std::span<const int32_t> data, int32_t objId) = 0;
  virtual bool GetResult() const = 0;

  int32_t mId = 0;
};

class DungeonConditionUnConditional final : public DungeonCondition {
 public:
  TV_CLASS(DungeonConditionUnConditional, DungeonCondition);
  // Answers false: there is nothing to read (the group adds it all the same).
  bool Init(std::span<const int32_t> data, int32_t objId) override;
  bool GetResult() const override { return true; }
};

// Captain level at least mUserNeedLevel.
class DungeonConditionUserLevel final : public DungeonCondition {
 public:
  TV_CLASS(DungeonConditionUserLevel, DungeonCondition);
  bool Init(std::span<const int32_t> data, int32_t objId) override;
  bool GetResult() const override;

  int32_t mUserNeedLevel = 0;
  bool mIsValid = false;
};

// The port building of type mBuildingId at level mBuildingLevel or above; never for a building the port
// does not have.
class DungeonConditionBuildingLevel final : public DungeonCondition {
 public:
  TV_CLASS(DungeonConditionBuildingLevel, DungeonCondition);
  bool Init(std::span<const int32_t> data, int32_t objId) override;
  bool GetResult() const override;

  int32_t mBuildingId = 0;
  int32_t mBuildingLevel = 0;
  bool mIsValid = false;
};

class DungeonConditionGroup {
 public:
  // Empty entries are skipped; an undefined type is logged and skipped.
  void Parse(std::string_view condition, int32_t dungeonId);
  void AddCondition(std::span<const int32_t> entry);
  // Every condition holds, in order, stopping at the first that does not (true for none).
  bool GetResult() const;

  std::vector<std::shared_ptr<DungeonCondition>> mConditions;
  int32_t mDungeonId = 0;
};

}  // namespace tv
