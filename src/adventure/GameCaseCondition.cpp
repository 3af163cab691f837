/*
 * Evaluates the trigger and completion conditions of game cases against live player data. A group
 * splits its text into rows, maps the first number of a row to a class name, creates that class
 * through the type registry and lets it read its own parameters. Results are not cached: each
 * GetResult call asks the roster, boat, props, user or case manager again, and a record that is
 * not there makes the condition fail. Conditions hold the owning case's id, so the battle result
 * is looked up through the manager at evaluation time.
 */
#include "adventure/GameCaseCondition.h"

#include <array>

#include "adventure/GameCase.h"
#include "adventure/GameCaseManager.h"
#include "crew/DataCenterRole.h"
#include "data/DataCenterProp.h"
#include "data/DataCenterUser.h"
#include "data/PlayerRecords.h"
#include "framework/EnumNames.h"
#include "framework/Log.h"
#include "framework/UtilString.h"
#include "ship/DataCenterBoat.h"

namespace tv {

namespace {

// The class name of a condition code; empty for a code outside the enumeration.
std::string_view ConditionClassName(int32_t code) {
  // The position in this array is the type code, so the order must follow EGameCaseConditionType:
  // code 5 gives the name of GameCaseConditionGainedProp.
  static constexpr std::array<std::string_view, 8> kNames{
      GameCaseConditionUnConditional::kClassName.name,   GameCaseConditionCompleteCase::kClassName.name,
      GameCaseConditionGainedCrew::kClassName.name,      GameCaseConditionBattleCrew::kClassName.name,
      GameCaseConditionBattleCrewLabel::kClassName.name, GameCaseConditionGainedProp::kClassName.name,
      GameCaseConditionBattleResult::kClassName.name,    GameCaseConditionTotalPower::kClassName.name};
  if (code < 0 || static_cast<size_t>(code) >= kNames.size()) return {};
  return kNames[static_cast<size_t>(code)];
}

}  // namespace

bool GameCaseCondition::Init(std::span<const int32_t> row, int32_t caseId,
                             std::string_view /*functionName*/) {
  mCaseId = caseId;
  mType = RowNumberAt(row, 0);
  // This virtual call fills the fields of the derived class, so a new kind of condition normally
  // overrides ReadParameters and leaves Init alone.
  ReadParameters(row);
  return true;
}

bool GameCaseConditionCompleteCase::Init(std::span<const int32_t> row, int32_t caseId,
                                         std::string_view functionName) {
  // The base part runs first, so the case id and type are set even when the row turns out too
  // short.
  GameCaseCondition::Init(row, caseId, functionName);
  if (row.size() < 2) {
    Log::Error("[游戏事件] 事件编号:{0}  {1}配置的条件参数长度不足2个", caseId, std::string(functionName));
    return false;
  }
  mTargetCaseId = row[1];
  return true;
}

bool GameCaseConditionCompleteCase::GetResult() const {
  // 0 is the value left by a row that was too short, so it is refused before the completion record
  // is asked.
  if (mTargetCaseId == 0) return false;
  const GameCaseManager* manager = GameCaseManager::instance;
  return manager && manager->GetCaseIsComplete(mTargetCaseId);
}

void GameCaseConditionGainedCrew::ReadParameters(std::span<const int32_t> row) {
  mCrewId = RowNumberAt(row, 1);
}

bool GameCaseConditionGainedCrew::GetResult() const {
  const DataCenterRole* roster = records::Roster();
  return roster && roster->HaveRole(mCrewId);
}

void GameCaseConditionBattleCrew::ReadParameters(std::span<const int32_t> row) {
  mCrewId = RowNumberAt(row, 1);
}

bool GameCaseConditionBattleCrew::GetResult() const {
  const DataCenterBoat* boat = records::Boat();
  return boat && boat->IsRoleInBoat(mCrewId);
}

void GameCaseConditionBattleCrewLabel::ReadParameters(std::span<const int32_t> row) {
  mLabel = RowNumberAt(row, 1);
}

bool GameCaseConditionBattleCrewLabel::GetResult() const {
  const DataCenterBoat* boat = records::Boat();
  return boat && boat->IsTagInBoat(mLabel);
}

void GameCaseConditionGainedProp::ReadParameters(std::span<const int32_t> row) {
  mPropId = RowNumberAt(row, 1);
  mPropAmount = RowNumberAt(row, 2);
}

bool GameCaseConditionGainedProp::GetResult() const {
  const DataCenterProp* props = records::Props();
  if (!props) return false;
  const std::array<int32_t, 2> entry{mPropId, mPropAmount};
  return props->HaveEnoughProp(DataCenterProp::Entry(entry));
}

void GameCaseConditionBattleResult::ReadParameters(std::span<const int32_t> row) {
  mResult = RowNumberAt(row, 1);
}

bool GameCaseConditionBattleResult::GetResult() const {
  GameCaseManager* manager = GameCaseManager::instance;
  const GameCase* owner = manager ? manager->GetGameCase(mCaseId) : nullptr;
  // A row without a result number reads 0, which matches a case that has not fought since its last
  // Reset.
  return owner && owner->mBattleResult == mResult;
}

void GameCaseConditionTotalPower::ReadParameters(std::span<const int32_t> row) {
  mPower = RowNumberAt(row, 1);
}

bool GameCaseConditionTotalPower::GetResult() const {
  const DataCenterUser* user = records::User();
  // Reaching the required power exactly is enough, and a missing number reads 0.
  return user && user->GetTotalPower() >= mPower;
}

void GameCaseConditionGroup::Parse(int32_t caseId, std::string_view text, std::string_view functionName) {
  mCaseId = caseId;
  mFunctionName = std::string(functionName);
  const IntRows rows = UtilString::SplitStrToIntArr2(text, ";", ",");
  if (!rows) return;
  // Conditions are appended to those already held, so a group is parsed once, as the GameCase
  // constructor does. A null row is passed on as an empty span.
  for (const IntArray& row : *rows)
    AddCondition(row ? std::span<const int32_t>(*row) : std::span<const int32_t>());
}

void GameCaseConditionGroup::AddCondition(std::span<const int32_t> row) {
  // An empty row counts as code 0, the unconditional kind, so it does not change the group's
  // result.
  const int32_t code = row.empty() ? 0 : row[0];
  const std::string_view className = ConditionClassName(code);
  // A code outside the table and a class the registry cannot create both end as null and share the
  // error below.
  std::unique_ptr<GameCaseCondition> condition =
      className.empty() ? nullptr : engine::TypeRegistry::Global().CreateAs<GameCaseCondition>(className);
  if (!condition) {
    Log::Error("[游戏事件] 事件编号:{0}  {1}配置的条件类型:{2},尚未在程序中处理", mCaseId, mFunctionName,
               code);
    return;
  }
  condition->Init(row, mCaseId, mFunctionName);
  mConditions.push_back(std::move(condition));
}

bool GameCaseConditionGroup::GetResult() const {
  GameCaseManager* manager = GameCaseManager::instance;
  const GameCase* owner = manager ? manager->GetGameCase(mCaseId) : nullptr;
  // The loss is tested before the list, so it also overrides a group without conditions, which
  // would otherwise be true.
  if (owner && owner->mBattleResult == 2) return false;
  for (const auto& condition : mConditions)
    if (!condition->GetResult()) return false;
  return true;
}

}  // namespace tv
