#pragma once
// The conditions of a game case: one class per condition type code, created by class name through the
// type registry, and the ordered group a case evaluates for its trigger or its completion. A lost battle
// of the owning case fails the whole group until the case is reset. Main loop only.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "framework/ClassName.h"
#include "framework/IntArray.h"

namespace tv {

enum class EGameCaseConditionType : int32_t {
  GameCaseConditionUnConditional = 0,
  GameCaseConditionCompleteCase = 1,
  GameCaseConditionGainedCrew = 2,
  GameCaseConditionBattleCrew = 3,
  GameCaseConditionBattleCrewLabel = 4,
  GameCaseConditionGainedProp = 5,
  GameCaseConditionBattleResult = 6,
  GameCaseConditionTotalPower = 7,
};

// One condition row: the type code then its parameters; missing parameters read 0.
class GameCaseCondition : public engine::Reflected {
 public:
  TV_CLASS(GameCaseCondition);
  // Stores the case id and the type code, then the kind's parameters; the group does not use the answer.
  virtual bool Init(std::span<const int32_t> row, int32_t caseId, std::string_view functionName);
  virtual bool GetResult() const = 0;

  int32_t mCaseId = 0;
  int32_t mType = 0;

 protected:
  // The kind's parameters from its row (missing numbers read 0).
  virtual void ReadParameters(std::span<const int32_t> /*row*/) {}
};

class GameCaseConditionUnConditional final : public GameCaseCondition {
 public:
  TV_CLASS(GameCaseConditionUnConditional, GameCaseCondition);
  bool GetResult() const override { return true; }
};

class GameCaseConditionCompleteCase final : public GameCaseCondition {
 public:
  TV_CLASS(GameCaseConditionCompleteCase, GameCaseCondition);
  // Fewer than two numbers log the shortage; the target stays 0 and the condition never holds.
  bool Init(std::span<const int32_t> row, int32_t caseId, std::string_view functionName) override;
  bool GetResult() const override;
  int32_t mTargetCaseId = 0;
};

class GameCaseConditionGainedCrew final : public GameCaseCondition {
 public:
  TV_CLASS(GameCaseConditionGainedCrew, GameCaseCondition);
  bool GetResult() const override;
  int32_t mCrewId = 0;

 protected:
  void ReadParameters(std::span<const int32_t> row) override;
};

class GameCaseConditionBattleCrew final : public GameCaseCondition {
 public:
  TV_CLASS(GameCaseConditionBattleCrew, GameCaseCondition);
  bool GetResult() const override;
  int32_t mCrewId = 0;

 protected:
  void ReadParameters(std::span<const int32_t> row) override;
};

class GameCaseConditionBattleCrewLabel final : public GameCaseCondition {
 public:
  TV_CLASS(GameCaseConditionBattleCrewLabel, GameCaseCondition);
  bool GetResult() const override;
  int32_t mLabel = 0;

 protected:
  void ReadParameters(std::span<const int32_t> row) override;
};

class GameCaseConditionGainedProp final : public GameCaseCondition {
 public:
  TV_CLASS(GameCaseConditionGainedProp, GameCaseCondition);
  bool GetResult() const override;
  int32_t mPropId = 0;
  int32_t mPropAmount = 0;

 protected:
  void ReadParameters(std::span<const int32_t> row) override;
};

class GameCaseConditionBattleResult final : public GameCaseCondition {
 public:
  TV_CLASS(GameCaseConditionBattleResult, GameCaseCondition);
  bool GetResult() const override;
  int32_t mResult = 0;

 protected:
  void ReadParameters(std::span<const int32_t> row) override;
};

class GameCaseConditionTotalPower final : public GameCaseCondition {
 public:
  TV_CLASS(GameCaseConditionTotalPower, GameCaseCondition);
  bool GetResult() const override;
  int32_t mPower = 0;

 protected:
  void ReadParameters(std::span<const int32_t> row) override;
};

// The conditions of one case under one function name ("触发条件" or "完成条件"), in row order.
class GameCaseConditionGroup {
 public:
  // An empty text gives no conditions; unknown type codes are logged and skipped.
  void Parse(int32_t caseId, std::string_view text, std::string_view functionName);
  void AddCondition(std::span<const int32_t> row);
  // False while the owning case's battle is lost; otherwise every condition holds (true for none).
  bool GetResult() const;

  int32_t mCaseId = 0;
  std::vector<std::unique_ptr<GameCaseCondition>> mConditions;
  std::string mFunctionName;
};

// The row's number at index, 0 when the row is shorter (condition and part rows alike).
inline int32_t RowNumberAt(std::span<const int32_t> row, size_t index) {
  return index < row.size() ? row[index] : 0;
}

}  // namespace tv
