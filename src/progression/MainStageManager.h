#pragma once
// The main-stage module: one stage per row of the main-stage table, in file order, with their display
// states and unlock conditions, and the row that drives sailing. The progress itself is the data
// centre's main-stage record; the stages read it live. Main loop only.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "data/ConfigAdventure.h"
#include "engine/core/TypeRegistry.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "framework/IntArray.h"

namespace tv {

// A bit set: 1 boss, 2 current, 4 cleared.
enum class EMainStageState : int32_t {
  CommonNotOpen = 0,
  BossNotOpen = 1,
  CommonCurrent = 2,
  BossCurrent = 3,
  CommonComplete = 4,
  BossComplete = 5,
};

// The condition kinds by their type code; each member is named as the class it makes.
enum class EMainStageConditionType : int32_t {
  MainStageConditionUnConditional = 0,
  MainStageConditionUserLevel = 1,
  MainStageConditionBuildingLevel = 2,
  MainStageConditionMainTask = 3,
};

// One unlock condition of a stage, made by its kind's name. mId is the type code, which is also the id of
// its text in the condition statements.
class MainStageCondition : public engine::Reflected {
 public:
  TV_CLASS(MainStageCondition);
  virtual ~MainStageCondition() = default;

  // Reads the row [type, parameters…]; false when the row has nothing the kind reads.
  virtual bool Init(std::span<const int32_t> row, int32_t stageId) = 0;
  virtual bool GetResult() const = 0;
  virtual std::string GetTips() const = 0;

  int32_t mId = 0;
};

class MainStageConditionUnConditional final : public MainStageCondition {
 public:
  TV_CLASS(MainStageConditionUnConditional, MainStageCondition);
  bool Init(std::span<const int32_t> /*row*/, int32_t /*stageId*/) override { return false; }
  bool GetResult() const override { return true; }
  std::string GetTips() const override { return {}; }
};

// The captain's level at least mUserNeedLevel.
class MainStageConditionUserLevel final : public MainStageCondition {
 public:
  TV_CLASS(MainStageConditionUserLevel, MainStageCondition);
  bool Init(std::span<const int32_t> row, int32_t stageId) override;
  bool GetResult() const override;
  // Statement 1 with the level; empty (logged) without the statement.
  std::string GetTips() const override;

  int32_t mUserNeedLevel = 0;
};

// The port building of kind mBuildingId at mBuildingLevel or above; a building the port lacks never holds
// (logged).
class MainStageConditionBuildingLevel final : public MainStageCondition {
 public:
  TV_CLASS(MainStageConditionBuildingLevel, MainStageCondition);
  bool Init(std::span<const int32_t> row, int32_t stageId) override;
  bool GetResult() const override;
  // Statement 2 with the building's name and the level; empty (logged) without the statement.
  std::string GetTips() const override;

  int32_t mBuildingId = 0;
  int32_t mBuildingLevel = 0;
};

// The main-line task mTaskId is done.
class MainStageConditionMainTask final : public MainStageCondition {
 public:
  TV_CLASS(MainStageConditionMainTask, MainStageCondition);
  bool Init(std::span<const int32_t> row, int32_t stageId) override;
  bool GetResult() const override;
  // Statement 3 with the task's name; a message in its place without the statement or the task row.
  std::string GetTips() const override;

  int32_t mTaskId = 0;
};

class MainStageConditionGroup {
 public:
  // Rows ";" apart, numbers "," apart; empty text gives no conditions.
  void Parse(int32_t stageId, std::string_view condition);
  // An undefined type is logged and skipped; otherwise the kind joins whatever its Init answered.
  void AddCondition(std::span<const int32_t> row);
  // Every condition holds, asked in order up to the first that fails.
  bool GetResult() const;
  // The tips in order; " and " follows the tip at position i only when 0 < i < count - 1, so a leading
  // unconditional entry makes two conditions read "A and B" and without it they read "AB".
  std::string GetConditionTips() const;
  const std::vector<std::shared_ptr<MainStageCondition>>& GetConditions() const { return mConditions; }

  std::vector<std::shared_ptr<MainStageCondition>> mConditions;
  int32_t mMainStageId = 0;
};

class MainStage {
 public:
  // The combined first-win rewards, the conditions and the state, from the row.
  explicit MainStage(std::shared_ptr<const ConfigMainStage> config);

  // Cleared: 4 plus the boss bit; else the boss bit plus 2 while current.
  void UpdateState();
  int32_t GetIndex() const { return mConfig->index; }
  const std::string& GetName() const { return mConfig->name; }
  EMainStageState GetState() const { return mState; }
  int32_t GetId() const { return mConfig->id; }
  bool IsBoos() const { return mConfig->isBoss == 1; }
  // The live answers from the progress record.
  bool IsCurrent() const;
  bool IsComplete() const;
  // index <= the current index.
  bool PreviousIsComplete() const;
  bool CanChallenge() const;
  const std::vector<std::shared_ptr<MainStageCondition>>& GetConditions() const {
    return mCondition.GetConditions();
  }
  std::string GetConditionTips() const { return mCondition.GetConditionTips(); }
  const IntRows& GetRewards() const { return mAllRewards; }
  const IntRows& GetItemRewards() const { return mConfig->stateItemReward; }
  const std::string& GetRewardNote() const { return mConfig->rewardNote; }
  int32_t GetEnemyId() const { return mConfig->enemyId; }
  int32_t GetBattleMapId() const { return mConfig->battleMapId; }

  std::shared_ptr<const ConfigMainStage> mConfig;
  IntRows mAllRewards;
  MainStageConditionGroup mCondition;
  EMainStageState mState = EMainStageState::CommonNotOpen;
};

class MainStageManager final : public FrameworkModule {
 public:
  TV_CLASS(MainStageManager, FrameworkModule);

  // Installs the main-stage record's forwarder to this module (IMainStageManager) on the current runtime.
  MainStageManager();
  ~MainStageManager() override;

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // Once per login, after the records and the port: builds the stages (nothing without table rows), then
  // UpdateCurOutPut.
  void Init();
  // A current stage already cleared (the chain's end) moves the progress on first; then sailing gets the
  // driving row (the current index as read before that step decides which), not as a new completion.
  void UpdateCurOutPut();
  // The row that drives sailing: the stage at the completed index once progress was made, else the first;
  // an index beyond the table (a stored record over a shorter table) answers the last row, logged. None
  // without table rows.
  std::shared_ptr<const ConfigMainStage> GetCurrentConfig() const;

  const std::vector<std::shared_ptr<MainStage>>& GetAllMainStages() const { return mMainStages; }
  // None when the index is not a list position.
  std::shared_ptr<MainStage> GetMainStageByIndex(int32_t index) const;
  std::shared_ptr<MainStage> GetMainStageById(int32_t stageId) const;
  bool GetStageIsComplete(int32_t index) const;
  // The saved index of the current stage; 0 without a data centre.
  static int32_t GetCurProgress();
  // Recomputes every stage's state from the saved progress.
  void UpdateAllState();
  // A won battle: sailing takes the row as a new completion, the record clears the stage and moves on,
  // then MainStageCompleteEventArgs announces it.
  void WinStage(const MainStage& stage);

  // The stages in table order; the module's Init builds them.
  std::vector<std::shared_ptr<MainStage>> mMainStages;

 private:
  class RecordForwarder;
  // The driving row for that current index.
  static std::shared_ptr<const ConfigMainStage> DrivingConfig(int32_t current);
  std::shared_ptr<RecordForwarder> recordForwarder_;
};

}  // namespace tv
