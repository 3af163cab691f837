/*
 * Turns a dungeon's condition cell into objects that check the captain's level or a port building.
 * The group splits the text into entries and the entries into numbers, then creates the object for
 * each type number and lets it read its own parameters. Results are computed at each call from the
 * player's current data, so a parsed group needs no refresh when a level changes.
 */
#include "adventure/DungeonCondition.h"

#include <optional>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "data/DataCenterUser.h"
#include "framework/FrameworkEntry.h"
#include "framework/LenientNumber.h"
#include "framework/Log.h"
#include "framework/UtilString.h"
#include "port/PortManager.h"

namespace tv {
namespace {

std::string_view ConditionClassName(int32_t type) {
  // The cast is valid for numbers outside the enum too, because its underlying type is fixed; they
  // match no case and end at the empty name.
  switch (static_cast<EDungeonConditionType>(type)) {
    case EDungeonConditionType::DungeonConditionUnConditional:
      return DungeonConditionUnConditional::kClassName.name;
    case EDungeonConditionType::DungeonConditionUserLevel:
      return DungeonConditionUserLevel::kClassName.name;
    case EDungeonConditionType::DungeonConditionBuildingLevel:
      return DungeonConditionBuildingLevel::kClassName.name;
  }
  return {};
}

// The numbers of one entry; none when a part is not a whole number.
std::optional<std::vector<int32_t>> ParseEntry(std::string_view entry) {
  std::vector<int32_t> numbers;
  const auto parts = UtilString::SplitStr2Arr(entry, ",");
  if (!parts) return std::nullopt;
  for (const std::string& part : *parts) {
    const std::optional<int32_t> number = LenientNumber::ParseInt32(part);
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  }
  return numbers;
}

// Logs an entry shorter than its kind's parameters; true when it has them.
bool HasParameters(std::span<const int32_t> data, size_t count, int32_t objId) {
  // The count leaves out the type number, so a kind with two parameters needs three numbers. Extra
  // numbers pass and are not read.
  if (data.size() >= count + 1) return true;
  Log::Error("[挑战副本] 副本编号:{0}  条件类型:{1} 参数不足,条件不会达成", objId,
             data.empty() ? 0 : data[0]);
  return false;
}

}  // namespace

bool DungeonConditionUnConditional::Init(std::span<const int32_t> data, int32_t /*objId*/) {
  mId = data.empty() ? 0 : data[0];
  return false;
}

bool DungeonConditionUserLevel::Init(std::span<const int32_t> data, int32_t objId) {
  mId = data.empty() ? 0 : data[0];
  // A short entry keeps mIsValid false, which makes GetResult false and the dungeon stay locked,
  // rather than comparing with a needed level of 0.
  mIsValid = HasParameters(data, 1, objId);
  if (mIsValid) mUserNeedLevel = data[1];
  return mIsValid;
}

bool DungeonConditionUserLevel::GetResult() const {
  if (!mIsValid) return false;
  const DataCenter* centre = DataCenter::instance;
  return centre && centre->m_dataCenterUser && centre->m_dataCenterUser->m_iLevel >= mUserNeedLevel;
}

// The entry "2,5,3" asks for building 5 at level 3 or above.
bool DungeonConditionBuildingLevel::Init(std::span<const int32_t> data, int32_t objId) {
  mId = data.empty() ? 0 : data[0];
  mIsValid = HasParameters(data, 2, objId);
  if (mIsValid) {
    mBuildingId = data[1];
    mBuildingLevel = data[2];
  }
  return mIsValid;
}

bool DungeonConditionBuildingLevel::GetResult() const {
  if (!mIsValid) return false;
  const auto port = FrameworkEntry::GetModule<PortManager>();
  const auto found = port->m_buildingDic.find(mBuildingId);
  // A building that is absent, empty or without a table row counts as not reaching the level.
  if (found == port->m_buildingDic.end() || !found->second || !found->second->m_config) return false;
  return found->second->m_config->level >= mBuildingLevel;
}

void DungeonConditionGroup::Parse(std::string_view condition, int32_t dungeonId) {
  mDungeonId = dungeonId;
  // Clearing comes first, so a second Parse replaces the earlier conditions, and a cell that
  // cannot be split leaves an empty group, which holds.
  mConditions.clear();
  const auto entries = UtilString::SplitStr2Arr(condition, ";");
  if (!entries) return;
  for (const std::string& entry : *entries) {
    if (entry.empty()) continue;
    const auto numbers = ParseEntry(entry);
    // An entry with an unreadable number is dropped and does not block the dungeon, unlike a short
    // entry, which joins the group and fails it.
    if (!numbers) {
      Log::Error("[挑战副本] 副本编号:{0}  条件配置格式错误:{1}", mDungeonId, entry);
      continue;
    }
    AddCondition(*numbers);
  }
}

void DungeonConditionGroup::AddCondition(std::span<const int32_t> entry) {
  const int32_t type = entry.empty() ? 0 : entry[0];
  const std::string_view className = ConditionClassName(type);
  // An unknown type gives an empty name and skips the registry; the null result then covers both
  // that case and a class the registry could not create.
  std::unique_ptr<DungeonCondition> condition =
      className.empty() ? nullptr : engine::TypeRegistry::Global().CreateAs<DungeonCondition>(className);
  if (!condition) {
    Log::Error("[挑战副本] 副本编号:{0}  配置的条件类型:{1},尚未在程序中处理", mDungeonId, type);
    return;
  }
  // The answer only says whether there were parameters to read; the condition joins either way.
  (void)condition->Init(entry, mDungeonId);
  mConditions.push_back(std::move(condition));
}

bool DungeonConditionGroup::GetResult() const {
  for (const auto& condition : mConditions)
    if (!condition->GetResult()) return false;
  return true;
}

}  // namespace tv
