#pragma once
// The conditions of the guide table's cells: one class per condition code, each answering one
// [code, argument] entry. Codes 3–6 are the game's; any other code answers as the base class does (it
// holds), with one error line per code and run.
#include <cstdint>
#include <memory>
#include <span>

namespace tv {

class BeginnerCondition {
 public:
  virtual ~BeginnerCondition() = default;
  // The entry [code, argument]; the base class holds.
  virtual bool IsMatch(std::span<const int32_t> row) const;

  // The condition of that code: one of CONDITIONS, else the base (logged once per code).
  static const BeginnerCondition& Of(int32_t code);
};

// The current main-line task is the argument.
class BeginnerCondition_3 : public BeginnerCondition {
 public:
  bool IsMatch(std::span<const int32_t> row) const override;
};

// The current main-line task is the argument and it is finished.
class BeginnerCondition_4 : public BeginnerCondition {
 public:
  bool IsMatch(std::span<const int32_t> row) const override;
};

// The port building of type argument has finished an upgrade not yet entered.
class BeginnerCondition_5 : public BeginnerCondition {
 public:
  bool IsMatch(std::span<const int32_t> row) const override;
};

// The game case argument is complete.
class BeginnerCondition_6 : public BeginnerCondition {
 public:
  bool IsMatch(std::span<const int32_t> row) const override;
};

}  // namespace tv
