/*
 * Tracks the main-line stages: their conditions, their display states and the step taken after a
 * win. Init builds one MainStage per table row, and each stage parses its condition text into a
 * group of condition objects. Progress itself is held by the data centre's record, and stages
 * compare their index with it. A win sets the sailing stage, updates the record and then fires an
 * event, while a small forwarder lets the record call back into this module.
 */
#include "progression/MainStageManager.h"

#include <algorithm>
#include <utility>

#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DataCenterMainStage.h"
#include "data/DataCenterUser.h"
#include "data/IMainStageManager.h"
#include "engine/core/Runtime.h"
#include "framework/BattleEventArgs.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "framework/Util.h"
#include "framework/UtilString.h"
#include "framework/UtilityText.h"
#include "port/PortManager.h"
#include "progression/MainTaskManager.h"
#include "sailing/SailingManager.h"

namespace tv {
namespace {

// Null before the data centre exists. The readers then fall back to current index 0 and completed
// index -1, which makes the first stage current and leaves no stage complete.
const DataCenterMainStage* Progress() {
  return DataCenter::instance ? DataCenter::instance->m_dataCenterMainStage.get() : nullptr;
}
int32_t CurProgress() {
  return MainStageManager::GetCurProgress();
}
int32_t CompleteIndex() {
  const DataCenterMainStage* progress = Progress();
  // -1 lies below the first index, so the >= comparisons report nothing as complete; a fallback of
  // 0 would mark the first stage as done.
  return progress ? progress->GetCompleteIndex() : -1;
}

std::string_view ConditionClassName(int32_t type) {
  // The type comes from a table cell and may match no enumerator. Such a value falls out of the
  // switch to the empty name, which AddCondition treats as an unhandled type. A new condition kind
  // needs a case here.
  switch (static_cast<EMainStageConditionType>(type)) {
    case EMainStageConditionType::MainStageConditionUnConditional:
      return MainStageConditionUnConditional::kClassName.name;
    case EMainStageConditionType::MainStageConditionUserLevel:
      return MainStageConditionUserLevel::kClassName.name;
    case EMainStageConditionType::MainStageConditionBuildingLevel:
      return MainStageConditionBuildingLevel::kClassName.name;
    case EMainStageConditionType::MainStageConditionMainTask:
      return MainStageConditionMainTask::kClassName.name;
  }
  return {};
}

std::shared_ptr<const ConfigConditionStatement> Statement(int32_t id) {
  const ConfigTables* tables = ConfigTables::Current();
  return tables ? tables->conditionStatementDic.Find(id) : nullptr;
}

// The condition's statement formatted with the arguments; empty and logged without the statement row.
template <class... Args>
std::string FormatStatement(int32_t id, const Args&... args) {
  const auto row = Statement(id);
  if (!row) {
    // The caller gets an empty text, so a wrong statement id shows up in the log and not as an
    // error in the window.
    Log::Error("[主线关卡] 条件语句的编号错误,无法获取到配置. 编号:{0}", id);
    return {};
  }
  return Utility::Text::Format(row->statement, args...);
}

// The numbers after the type code; missing ones read 0.
int32_t Parameter(std::span<const int32_t> row, size_t position) {
  return position < row.size() ? row[position] : 0;
}

std::shared_ptr<PortBuilding> Building(int32_t buildingId) {
  const auto port = FrameworkEntry::GetModule<PortManager>();
  const auto found = port->m_buildingDic.find(buildingId);
  // An entry without a config counts as no building, so callers may read m_config on a result that
  // is not null.
  if (found == port->m_buildingDic.end() || !found->second || !found->second->m_config) return nullptr;
  return found->second;
}

}  // namespace

// ---------------------------------------------------------------- conditions

bool MainStageConditionUserLevel::Init(std::span<const int32_t> row, int32_t /*stageId*/) {
  // The row arrives whole, with the type code still in front, and that code also serves as the id
  // of the statement shown to the player. A short row stores 0 for the missing level and returns
  // false.
  mId = Parameter(row, 0);
  mUserNeedLevel = Parameter(row, 1);
  return row.size() > 1;
}

bool MainStageConditionUserLevel::GetResult() const {
  const DataCenter* centre = DataCenter::instance;
  // Without user data the condition counts as not met.
  return centre && centre->m_dataCenterUser && centre->m_dataCenterUser->m_iLevel >= mUserNeedLevel;
}

std::string MainStageConditionUserLevel::GetTips() const {
  return FormatStatement(mId, mUserNeedLevel);
}

bool MainStageConditionBuildingLevel::Init(std::span<const int32_t> row, int32_t /*stageId*/) {
  // In a row such as t,5,3 the building id is 5 and the level to reach is 3, with t as both type
  // and statement id.
  mId = Parameter(row, 0);
  mBuildingId = Parameter(row, 1);
  mBuildingLevel = Parameter(row, 2);
  return row.size() > 2;
}

bool MainStageConditionBuildingLevel::GetResult() const {
  const std::shared_ptr<PortBuilding> building = Building(mBuildingId);
  // A building the port does not have keeps the stage locked, and each check logs it again.
  if (!building) {
    Log::Error("[主线关卡] 港口没有建筑:{0},条件不会达成", mBuildingId);
    return false;
  }
  return building->m_config->level >= mBuildingLevel;
}

std::string MainStageConditionBuildingLevel::GetTips() const {
  const std::shared_ptr<PortBuilding> building = Building(mBuildingId);
  // The tip is still built when the building is missing, with an empty name in its place.
  return FormatStatement(mId, building ? building->m_config->name : std::string(), mBuildingLevel);
}

bool MainStageConditionMainTask::Init(std::span<const int32_t> row, int32_t /*stageId*/) {
  mId = Parameter(row, 0);
  mTaskId = Parameter(row, 1);
  return row.size() > 1;
}

bool MainStageConditionMainTask::GetResult() const {
  return FrameworkEntry::GetModule<MainTaskManager>()->IsComplete(mTaskId);
}

std::string MainStageConditionMainTask::GetTips() const {
  const auto statement = Statement(mId);
  // The statement and the task are looked up separately, so each failure returns its own message
  // as the tip.
  if (!statement) return "条件语句的编号错误,无法获取到配置.";
  const ConfigTables* tables = ConfigTables::Current();
  const auto task = tables ? tables->mainTaskList.GetConfig(mTaskId) : nullptr;
  if (!task) return "主线人物编号错误,无法获取到配置.";
  return Utility::Text::Format(statement->statement, task->name);
}

// ---------------------------------------------------------------- group

void MainStageConditionGroup::Parse(int32_t stageId, std::string_view condition) {
  mMainStageId = stageId;
  // Parsing again replaces the earlier conditions, and an empty text leaves the group without any,
  // which GetResult treats as met.
  mConditions.clear();
  if (condition.empty()) return;
  // Semicolons separate conditions and commas separate numbers: "1,10;2,5,3" gives the rows {1,10}
  // and {2,5,3}. Empty rows are passed over, so AddCondition receives at least the type code.
  const IntRows rows = UtilString::SplitStrToIntArr2(condition, ";", ",");
  if (!rows) return;
  for (const IntArray& row : *rows)
    if (row && !row->empty()) AddCondition(*row);
}

void MainStageConditionGroup::AddCondition(std::span<const int32_t> row) {
  const int32_t type = Parameter(row, 0);
  const std::string_view className = ConditionClassName(type);
  // Objects are made by class name through the type registry, so a new kind must be registered
  // there as well as named in ConditionClassName.
  std::unique_ptr<MainStageCondition> condition =
      className.empty() ? nullptr : engine::TypeRegistry::Global().CreateAs<MainStageCondition>(className);
  // Reached for an unknown type and for a class the registry cannot create. The condition is left
  // out of the group, so it does not hold the stage back.
  if (!condition) {
    Log::Error("[主线关卡] 副本编号:{0}  配置的条件类型:{1},尚未在程序中处理", mMainStageId, type);
    return;
  }
  // The answer only says whether the row had what the kind reads; the condition joins either way.
  (void)condition->Init(row, mMainStageId);
  mConditions.push_back(std::move(condition));
}

bool MainStageConditionGroup::GetResult() const {
  // Conditions are joined by AND, and checking stops at the first one not met. An empty group
  // gives true.
  return std::all_of(mConditions.begin(), mConditions.end(),
                     [](const auto& condition) { return condition->GetResult(); });
}

std::string MainStageConditionGroup::GetConditionTips() const {
  std::string tips;
  const size_t count = mConditions.size();
  for (size_t i = 0; i < count; ++i) {
    tips += mConditions[i]->GetTips();
    if (i > 0 && i + 1 < count) tips += " and ";
  }
  return tips;
}

// ---------------------------------------------------------------- stage

MainStage::MainStage(std::shared_ptr<const ConfigMainStage> config)
    : mConfig(std::move(config)),
      mAllRewards(Util::combAwardArray(mConfig->stateItemReward, mConfig->stateReward)) {
  // The initialisers above read mConfig after config was moved into it, which relies on mConfig
  // being declared before mAllRewards. The config pointer must not be null.
  mCondition.Parse(mConfig->id, mConfig->condition);
  UpdateState();
}

void MainStage::UpdateState() {
  const int32_t boss = IsBoos() ? 1 : 0;
  // The state is computed as a number, so the order of EMainStageState matters: 0 plain, 1 boss, 2
  // current, 3 current boss, 4 complete, 5 complete boss. Completion is tested first, so a stage
  // that is both complete and current gets 4 or 5.
  const int32_t state = IsComplete() ? 4 + boss : boss + (IsCurrent() ? 2 : 0);
  mState = static_cast<EMainStageState>(state);
}

bool MainStage::IsCurrent() const {
  return CurProgress() == GetIndex();
}
bool MainStage::IsComplete() const {
  return CompleteIndex() >= GetIndex();
}
bool MainStage::PreviousIsComplete() const {
  // Equivalent to index <= current progress: with progress 3, stages 0 to 3 pass and stage 4 does
  // not.
  return GetIndex() - 1 < CurProgress();
}
bool MainStage::CanChallenge() const {
  return PreviousIsComplete() && mCondition.GetResult();
}

// ---------------------------------------------------------------- module

class MainStageManager::RecordForwarder final : public IMainStageManager {
 public:
  // The forwarder holds a plain pointer back to the module and does not own it; once that pointer
  // is null, the count is 0 and updates do nothing.
  explicit RecordForwarder(MainStageManager* module) : owner(module) {}
  int64_t MainStageCount() const override {
    return owner ? static_cast<int64_t>(owner->GetAllMainStages().size()) : 0;
  }
  void UpdateAllState() override {
    if (owner) owner->UpdateAllState();
  }

  MainStageManager* owner;
};

MainStageManager::MainStageManager() : recordForwarder_(std::make_shared<RecordForwarder>(this)) {
  // The runtime is handed the forwarder and not the module, so a service reference kept elsewhere
  // never extends the module's life.
  if (engine::Runtime::HasCurrent())
    engine::Runtime::Current().SetService<IMainStageManager>(recordForwarder_);
}

MainStageManager::~MainStageManager() {
  // The forwarder is shared and may outlive the module, so its pointer is cut here to keep later
  // calls from reaching a destroyed object.
  recordForwarder_->owner = nullptr;
}

void MainStageManager::Init() {
  const ConfigTables* tables = ConfigTables::Current();
  // Returns before the clear, so stages built earlier stay in place when the table is missing or
  // empty.
  if (!tables || tables->mainStageList.values().empty()) return;
  mMainStages.clear();
  for (const auto& row : tables->mainStageList.values())
    mMainStages.push_back(std::make_shared<MainStage>(row));
  UpdateCurOutPut();
}

void MainStageManager::UpdateCurOutPut() {
  const int32_t current = CurProgress();
  // Equal indexes mean the current stage is already complete, so the record is asked to move on
  // before the sailing stage is chosen.
  if (DataCenter::instance && current == CompleteIndex())
    DataCenter::instance->m_dataCenterMainStage->UpdateCurProgress();
  if (const std::shared_ptr<const ConfigMainStage> row = DrivingConfig(current))
    FrameworkEntry::GetModule<SailingManager>()->SetMainStageConfig(*row, false);
}

std::shared_ptr<const ConfigMainStage> MainStageManager::GetCurrentConfig() const {
  return DrivingConfig(CurProgress());
}

std::shared_ptr<const ConfigMainStage> MainStageManager::DrivingConfig(int32_t current) {
  const ConfigTables* tables = ConfigTables::Current();
  if (!tables || !DataCenter::instance) return nullptr;
  const auto& rows = tables->mainStageList.values();
  if (rows.empty()) return nullptr;
  // Sailing is driven by the last completed stage, not the one being attempted: with 4 completed
  // and 5 current, row 4 is used. At progress 0 the first row serves.
  const int32_t index = current != 0 ? CompleteIndex() : 0;
  if (index >= 0 && static_cast<size_t>(index) < rows.size()) return rows[static_cast<size_t>(index)];
  Log::Error("[主线关卡] 进度编号:{0} 超出关卡表({1}行),按{2}行计", index, static_cast<int32_t>(rows.size()),
             index < 0 ? "首" : "末");
  // An index outside the table is logged and pulled to the nearest end: with 40 rows, -1 gives the
  // first row and 50 the last.
  return index < 0 ? rows.front() : rows.back();
}

std::shared_ptr<MainStage> MainStageManager::GetMainStageByIndex(int32_t index) const {
  // The sign is checked first, since a negative index cast to size_t would become a huge number.
  if (index < 0 || static_cast<size_t>(index) >= mMainStages.size()) return nullptr;
  return mMainStages[static_cast<size_t>(index)];
}

std::shared_ptr<MainStage> MainStageManager::GetMainStageById(int32_t stageId) const {
  const auto found = std::find_if(mMainStages.begin(), mMainStages.end(),
                                  [stageId](const auto& stage) { return stage->GetId() == stageId; });
  return found == mMainStages.end() ? nullptr : *found;
}

bool MainStageManager::GetStageIsComplete(int32_t index) const {
  return CompleteIndex() >= index;
}

int32_t MainStageManager::GetCurProgress() {
  const DataCenterMainStage* progress = Progress();
  return progress ? progress->GetCurProgressIndex() : 0;
}

void MainStageManager::UpdateAllState() {
  // States are stored values, not computed on reading, so they stay as they were until this runs
  // after a change in progress.
  for (const auto& stage : mMainStages) stage->UpdateState();
}

void MainStageManager::WinStage(const MainStage& stage) {
  FrameworkEntry::GetModule<SailingManager>()->SetMainStageConfig(*stage.mConfig, true);
  if (DataCenter::instance) {
    DataCenterMainStage& progress = *DataCenter::instance->m_dataCenterMainStage;
    // The stage is marked complete before the current index is worked out again, and the event
    // comes after both, so its listeners see the new progress. The event is fired even when there
    // is no data centre.
    progress.CompleteStage(stage.GetId());
    progress.UpdateCurProgress();
  }
  if (EventComponent::instance)
    EventComponent::instance->Fire(this, MainStageCompleteEventArgs::Create(stage.GetId()));
}

}  // namespace tv
