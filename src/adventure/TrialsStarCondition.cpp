/*
 * Builds a stage's star conditions from its configured text and judges a battle outcome against
 * them. The group's Parse splits the text, picks a class from each entry's first number, creates
 * the object through the type registry and lets Init read the remaining numbers. GetSatisfiedIds
 * then puts a BattleResult to the stored objects. Statements and tag names are looked up in the
 * current ConfigTables when a note is asked for, so a condition holds only numbers.
 */
#include "adventure/TrialsStarCondition.h"

#include <algorithm>
#include <array>

#include "adventure/TrialsText.h"
#include "data/ConfigTables.h"
#include "framework/Log.h"
#include "framework/Util.h"
#include "framework/UtilString.h"

namespace tv {

namespace {

int32_t NumberAt(std::span<const int32_t> data, size_t position) {
  return position < data.size() ? data[position] : 0;
}

// The class of a defined kind; "" for Undefined and numbers outside the enumeration.
std::string_view KindClassName(int32_t type) {
  // The order must follow ETrialsStarConditionType, because the type number less one is the index:
  // type 3 reads kNames[2], the battle-label class.
  static constexpr std::array<std::string_view, 4> kNames{
      TrialsStarConditionVictory::kClassName.name, TrialsStarConditionRoundVictory::kClassName.name,
      TrialsStarConditionBattleLabel::kClassName.name, TrialsStarConditionRemainingHpRatio::kClassName.name};
  // Type 0 would pass the size test and then index at -1, so the lower bound is needed as well.
  if (type < 1 || static_cast<size_t>(type) > kNames.size()) return {};
  return kNames[static_cast<size_t>(type - 1)];
}

}  // namespace

bool TrialsStarCondition::Init(std::span<const int32_t> data, int32_t /*objId*/) {
  // The same number later selects the statement row and is what GetSatisfiedIds reports.
  mId = NumberAt(data, 0);
  ReadParameters(data);
  return true;
}

std::string TrialsStarCondition::Statement() const {
  const ConfigTables* tables = ConfigTables::Current();
  const auto row = tables ? tables->trialsStarStatementDic.Find(mId) : nullptr;
  return row ? row->statement : std::string();
}

void TrialsStarConditionRoundVictory::ReadParameters(std::span<const int32_t> data) {
  mRound = NumberAt(data, 1);
}

bool TrialsStarConditionRoundVictory::IsSatisfied(const BattleResult& result) const {
  return result.IsSuccess() && result.Round <= mRound;
}

std::string TrialsStarConditionRoundVictory::GetNote() const {
  return trials_text::Fill(Statement(), mRound);
}

void TrialsStarConditionBattleLabel::ReadParameters(std::span<const int32_t> data) {
  mLabelId = NumberAt(data, 1);
  mLabelCount = NumberAt(data, 2);
}

bool TrialsStarConditionBattleLabel::IsSatisfied(const BattleResult& result) const {
  const ConfigTables* tables = ConfigTables::Current();
  // Without tables no role can be matched, so the count is taken as 0 and only a requirement of 0
  // or less holds.
  if (!tables) return mLabelCount <= 0;
  const auto carriesTag = [&](int32_t roleId) {
    const auto row = tables->roleList.GetRoleById(roleId);
    return row && std::ranges::find(row->listLabel, mLabelId) != row->listLabel.end();
  };
  // Entries of ShipCrewIds are counted, not distinct roles, so an id listed twice counts twice.
  return std::ranges::count_if(result.ShipCrewIds, carriesTag) >= mLabelCount;
}

std::string TrialsStarConditionBattleLabel::GetNote() const {
  const ConfigTables* tables = ConfigTables::Current();
  const auto tag = tables ? tables->roleTagList.GetConfigRoleTag(mLabelId) : nullptr;
  if (!tag) {
    Log::Error("[试炼] 星级条件标签不存在 id = " + std::to_string(mLabelId));
    return {};
  }
  return trials_text::Fill(Statement(), mLabelCount,
                           tag->GetTagName() + "[profession" + std::to_string(mLabelId) + "]");
}

void TrialsStarConditionRemainingHpRatio::ReadParameters(std::span<const int32_t> data) {
  mRatioValue = NumberAt(data, 1);
}

int32_t TrialsStarConditionRemainingHpRatio::RemainPercent(const BattleResult& result) {
  // Keeps a battle without total HP from dividing by zero; it counts as 0 percent.
  if (result.TotalHp == 0) return 0;
  const float quotient = static_cast<float>(result.RemainHp) / static_cast<float>(result.TotalHp);
  // With RemainHp 1 and TotalHp 8 the quotient is 0.125, the product 12.5 and the percentage 13,
  // which meets an mRatioValue of 13.
  return Util::DoubleToInt(static_cast<double>(quotient) * 100.0);
}

bool TrialsStarConditionRemainingHpRatio::IsSatisfied(const BattleResult& result) const {
  return result.IsSuccess() && RemainPercent(result) >= mRatioValue;
}

std::string TrialsStarConditionRemainingHpRatio::GetNote() const {
  return trials_text::Fill(Statement(), mRatioValue);
}

// The text "1;2,5;4,50" gives three conditions: victory, victory within 5 rounds, and victory with
// at least 50 percent HP left.
void TrialsStarConditionGroup::Parse(int32_t trialsId, std::string_view text) {
  mTrialsId = trialsId;
  // Cleared before the split, so text that yields no rows leaves the stage without conditions
  // instead of with the earlier ones.
  mStarConditions.clear();
  const IntRows entries = UtilString::SplitStrToIntArr2(text, ";", ",");
  if (!entries) return;
  for (const IntArray& entry : *entries) {
    if (!entry || entry->empty()) continue;
    const int32_t type = entry->front();
    const std::string_view className = KindClassName(type);
    std::unique_ptr<TrialsStarCondition> condition =
        className.empty() ? nullptr : engine::TypeRegistry::Global().CreateAs<TrialsStarCondition>(className);
    // Covers both a number without a class and a class the registry could not create; the entries
    // after it are still read.
    if (!condition) {
      Log::Error("[试炼] 试炼编号:{0}  配置的星级条件类型:{1},尚未在程序中处理", mTrialsId, type);
      continue;
    }
    condition->Init(*entry, mTrialsId);
    mStarConditions.push_back(std::move(condition));
  }
}

// Two entries of the same type that both hold put the same number in the result twice.
std::vector<int32_t> TrialsStarConditionGroup::GetSatisfiedIds(const BattleResult& result) const {
  std::vector<int32_t> ids;
  for (const auto& condition : mStarConditions)
    if (condition && condition->IsSatisfied(result)) ids.push_back(condition->mId);
  return ids;
}

}  // namespace tv
