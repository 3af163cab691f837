#pragma once
// The parts of a game case (a story, a battle, an explore text) and the ordered group that runs them
// one at a time. A part reports NotStarted until it has finished, then Success; a lost battle is a
// finished part too (the case's conditions fail it). Parts are created by class name through the type
// registry. Main loop only; a part belongs to its case, which lives until the end of the run.
#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "adventure/GameCaseCondition.h"
#include "engine/core/TypeRegistry.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"

namespace tv {

class BattleResult;

enum class EGameCasePartState : int32_t { NotStarted = 0, Processing = 1, Success = 2, Fail = 3 };
enum class EGameCasePartType : int32_t {
  Undefined = 0,
  GameCasePartPlot = 1,
  GameCasePartBattle = 2,
  GameCasePartExplore = 3,
};

class GameCasePart : public engine::Reflected {
 public:
  TV_CLASS(GameCasePart);
  virtual void Reset() { mState = EGameCasePartState::NotStarted; }
  // Stores the case id, the type code and the parameters (missing numbers read 0).
  virtual void Init(std::span<const int32_t> row, int32_t caseId);
  virtual void Run() = 0;
  virtual EGameCasePartState CheckState() const { return mState; }

  EGameCasePartType mType = EGameCasePartType::Undefined;
  EGameCasePartState mState = EGameCasePartState::NotStarted;
  int32_t mCaseId = 0;
};

// Plays the story rows mStartId..mEndId; the story's end finishes the part.
class GameCasePartPlot final : public GameCasePart {
 public:
  TV_CLASS(GameCasePartPlot, GameCasePart);
  void Init(std::span<const int32_t> row, int32_t caseId) override;
  void Run() override;
  int32_t mStartId = 0;
  int32_t mEndId = 0;
};

// Fights the enemy group mBattleId; an ordinary case of an adventure set first waits for the map's
// battle animation. The battle's return finishes the part, won or lost.
class GameCasePartBattle final : public GameCasePart {
 public:
  TV_CLASS(GameCasePartBattle, GameCasePart);
  ~GameCasePartBattle() override;
  void Init(std::span<const int32_t> row, int32_t caseId) override;
  void Run() override;
  int32_t mBattleId = 0;

 private:
  void OnMapBattleEnd(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void EnterBattle();
  void OnBattleReturn(const BattleResult& result);
};

// Shows the explore text mExploreId; the window's end event for that id finishes the part.
class GameCasePartExplore final : public GameCasePart {
 public:
  TV_CLASS(GameCasePartExplore, GameCasePart);
  ~GameCasePartExplore() override;
  void Init(std::span<const int32_t> row, int32_t caseId) override;
  void Run() override;
  int32_t mExploreId = 0;

 private:
  void OnExploreEnd(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
};

class GameCasePartGroup {
 public:
  // An empty text gives no parts; rows whose code is not 1, 2 or 3 are skipped without a log.
  void Parse(int32_t caseId, std::string_view text);
  void AddPart(std::span<const int32_t> row);
  // Index 0 and every part NotStarted.
  void Reset();
  // Runs the part at the current index; nothing past the end.
  void Run();
  // Moves to the next part only when one follows.
  void CompleteSinglePart();
  // The current part's state; Success when there is no part at the index.
  EGameCasePartState GetCurrentPartState() const;
  // Every part finished; true for none.
  bool GetAllPartsDone() const;
  bool IsHaveBattlePart() const;

  int32_t mCurIndex = 0;
  std::vector<std::unique_ptr<GameCasePart>> mCaseParts;
  int32_t mCaseId = 0;
};

}  // namespace tv
