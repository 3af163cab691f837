#pragma once
// The star conditions of a trial stage: one class per ETrialsStarConditionType (the member names are the
// class names, created through the type registry), each judged on the outcome of the stage's battle and
// shown with its note on the trials screens and the battle result screen; and the ordered group a stage
// keeps. Main loop only.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "battle/DataBattleParam.h"
#include "engine/core/TypeRegistry.h"
#include "framework/ClassName.h"

namespace tv {

enum class ETrialsStarConditionType : int32_t {
  Undefined = 0,
  TrialsStarConditionVictory = 1,
  TrialsStarConditionRoundVictory = 2,
  TrialsStarConditionBattleLabel = 3,
  TrialsStarConditionRemainingHpRatio = 4,
};

class TrialsStarCondition : public engine::Reflected {
 public:
  TV_CLASS(TrialsStarCondition);
  ~TrialsStarCondition() override = default;

  // Stores the type number (the entry's first number) and the kind's parameters in entry order; missing
  // numbers read 0. The stage does not look at the answer.
  virtual bool Init(std::span<const int32_t> data, int32_t objId);
  // The condition holds for that outcome.
  virtual bool IsSatisfied(const BattleResult& result) const = 0;
  // The text shown for the condition.
  virtual std::string GetNote() const = 0;
  virtual int32_t GetParamOne() const { return 0; }

  // The condition's type number (a stage holds at most one of each; stored results record it).
  int32_t mId = 0;

 protected:
  // The type's statement (ConfigTrialsStarStatement); "" without a row.
  std::string Statement() const;
  // The kind's parameters from data[1] on.
  virtual void ReadParameters(std::span<const int32_t> /*data*/) {}
};

class TrialsStarConditionVictory final : public TrialsStarCondition {
 public:
  TV_CLASS(TrialsStarConditionVictory, TrialsStarCondition);
  bool IsSatisfied(const BattleResult& result) const override { return result.IsSuccess(); }
  std::string GetNote() const override { return Statement(); }
};

class TrialsStarConditionRoundVictory final : public TrialsStarCondition {
 public:
  TV_CLASS(TrialsStarConditionRoundVictory, TrialsStarCondition);
  bool IsSatisfied(const BattleResult& result) const override;
  std::string GetNote() const override;
  int32_t GetParamOne() const override { return mRound; }
  int32_t mRound = 0;

 protected:
  void ReadParameters(std::span<const int32_t> data) override;
};

// Counts the crew of the battle (BattleResult::ShipCrewIds), whatever the outcome.
class TrialsStarConditionBattleLabel final : public TrialsStarCondition {
 public:
  TV_CLASS(TrialsStarConditionBattleLabel, TrialsStarCondition);
  bool IsSatisfied(const BattleResult& result) const override;
  // {0} the count, {1} the tag's name + "[profession" + id + "]"; a tag without a row logs and gives "".
  std::string GetNote() const override;
  int32_t GetParamOne() const override { return mLabelId; }
  int32_t mLabelId = 0;
  int32_t mLabelCount = 0;

 protected:
  void ReadParameters(std::span<const int32_t> data) override;
};

// RemainHp / TotalHp in single precision, times 100 in double, rounded halves away from zero.
class TrialsStarConditionRemainingHpRatio final : public TrialsStarCondition {
 public:
  TV_CLASS(TrialsStarConditionRemainingHpRatio, TrialsStarCondition);
  static int32_t RemainPercent(const BattleResult& result);
  bool IsSatisfied(const BattleResult& result) const override;
  std::string GetNote() const override;
  int32_t GetParamOne() const override { return mRatioValue; }
  int32_t mRatioValue = 0;

 protected:
  void ReadParameters(std::span<const int32_t> data) override;
};

class TrialsStarConditionGroup {
 public:
  // Entries by ";", numbers by ","; empty entries skipped; an entry whose first number is not a kind
  // (0 included) is logged with the stage id and skipped.
  void Parse(int32_t trialsId, std::string_view text);
  // The type numbers of the conditions that hold, in list order.
  std::vector<int32_t> GetSatisfiedIds(const BattleResult& result) const;

  std::vector<std::shared_ptr<TrialsStarCondition>> mStarConditions;
  int32_t mTrialsId = 0;
};

}  // namespace tv
