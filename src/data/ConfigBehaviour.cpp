/*
 * Groups loaded rows by scene or by character and answers lookups and weighted picks from those
 * groups. RebuildMaps derives the maps from mValues, so the getters that read them reflect the
 * rows as of the last rebuild. Weight totals are summed in the same loop that groups the rows, and
 * the random picks rely on the two agreeing. NPC rows have no maps: a scene lookup scans them all,
 * and a row asks the runtime's progress functions and the current tables for its lock state and
 * model.
 */
#include "data/ConfigBehaviour.h"

#include "data/ConfigNeighbours.h"
#include "data/ConfigSplit.h"
#include "data/ConfigTables.h"
#include "framework/LenientNumber.h"
#include "framework/Log.h"

namespace tv {

namespace {
// r from [0, total) with the shared generator; the total narrows as the table's 32-bit sum would, and
// Range(0, 0) (or an empty range) gives 0 without a draw.
int64_t Draw(engine::Runtime& runtime, int64_t total) {
  return runtime.GetRandom().Range(0, static_cast<int32_t>(total));
}
}  // namespace

// ---------------------------------------------------------------- role_ai
ConfigFieldList<ConfigRoleAI> ConfigRoleAI::Fields() {
  using C = ConfigRoleAI;
  return ConfigFieldsOf<C>()
      .Field("stateId", &C::stateId)
      .Field("scene", &C::scene)
      .Field("roomId", &C::roomId)
      .Field("roleId", &C::roleId)
      .Field("isStart", &C::isStart)
      .Field("isRandom", &C::isRandom)
      .Field("isLoop", &C::isLoop)
      .Field("loopTime", &C::loopTime)
      .Field("randomWeight", &C::randomWeight)
      .Field("isSpecial", &C::isSpecial)
      .Field("next", &C::next)
      .Field("parma", &C::parma)
      .Field("canBreak", &C::canBreak)
      .Field("info", &C::info)
      .Field("join", &C::join)
      .Field("chat", &C::chat);
}

// The second pass runs only when the first finds nothing, so a character with rows of its own gets
// none of the shared ones mixed in. A known scene with neither kind gives an empty list, unlike
// the nullopt of an unknown scene.
std::optional<std::vector<ConfigRoleAIList::RowPtr>> ConfigRoleAIList::GetAIList(int32_t sceneId,
                                                                                 int32_t roleId) const {
  const auto scene = mSceneDic.find(sceneId);
  if (scene == mSceneDic.end()) return std::nullopt;
  std::vector<RowPtr> own;
  for (const RowPtr& row : scene->second)
    if (row->roleId == roleId) own.push_back(row);
  if (!own.empty()) return own;
  std::vector<RowPtr> shared;
  for (const RowPtr& row : scene->second)
    if (row->roleId == 0) shared.push_back(row);
  return shared;
}

ConfigRoleAIList::RowPtr ConfigRoleAIList::GetStartAI(int32_t sceneId) const {
  const auto found = mStartAIDic.find(sceneId);
  return found == mStartAIDic.end() ? nullptr : found->second;
}

// Returns the row whose slice of the running sum holds r. With weights 30 (random), 50 (not
// random) and 20 (random) the total is 100: r from 0 to 29 gives the first row, 30 to 49 the
// third, and 50 to 99 lies past the final sum of 50 and gives null.
ConfigRoleAIList::RowPtr ConfigRoleAIList::GetRandomState(int32_t sceneId, engine::Runtime& runtime) const {
  const auto scene = mSceneDic.find(sceneId);
  if (scene == mSceneDic.end()) return nullptr;
  // The key is present whenever the scene was found, because RebuildMaps adds to mWeightAll for
  // each row it files in mSceneDic.
  const int64_t r = Draw(runtime, mWeightAll.at(sceneId));
  int64_t sum = 0;
  for (const RowPtr& row : scene->second) {
    if (row->isRandom != 1) continue;
    sum += row->randomWeight;
    if (r < sum) return row;
  }
  return nullptr;
}

void ConfigRoleAIList::ClearAll() {
  mSceneDic.clear();
  mWeightAll.clear();
  mStartAIDic.clear();
}

void ConfigRoleAIList::RebuildMaps() {
  ClearAll();
  for (const auto& row : mValues) {
    mSceneDic[row->scene].push_back(row);
    mWeightAll[row->scene] += row->randomWeight;
  }
  for (const auto& [scene, rows] : mSceneDic)
    for (const RowPtr& row : rows)
      if (row->isStart == 1) {
        // Stopping after the first match keeps the earliest start row in file order.
        mStartAIDic.try_emplace(scene, row);
        break;
      }
}

// ---------------------------------------------------------------- role_ai_chat
ConfigFieldList<ConfigRoleAIChat> ConfigRoleAIChat::Fields() {
  using C = ConfigRoleAIChat;
  return ConfigFieldsOf<C>()
      .Field("roleId", &C::roleId)
      .Field("chatType", &C::chatType)
      .Field("chatAIStateId", &C::chatAIStateId)
      .Field("scene", &C::scene)
      .Field("lvMin", &C::lvMin)
      .Field("lvMax", &C::lvMax)
      .Field("lockType", &C::lockType)
      .Field("unLockType", &C::unLockType)
      .Field("chat", &C::chat)
      .Field("weight", &C::weight);
}

ConfigRoleAIChatList::RowPtr ConfigRoleAIChatList::GetChat(int32_t id) const {
  const auto found = mLastById.find(id);
  return found == mLastById.end() ? nullptr : found->second;
}

// Here each grouped row adds to both the total and the running sum. Weights 10, 0 and 30 total 40:
// r from 0 to 9 picks the first row, 10 to 39 the third, and the zero-weight row cannot be picked.
// Rows filed under roleId 0 are not added for other ids.
ConfigRoleAIChatList::RowPtr ConfigRoleAIChatList::GetRandomState(int32_t roleId,
                                                                  engine::Runtime& runtime) const {
  const auto rows = mAiChatDic.find(roleId);
  if (rows == mAiChatDic.end()) return nullptr;
  const int64_t r = Draw(runtime, mWeightAll.at(roleId));
  int64_t sum = 0;
  for (const RowPtr& row : rows->second) {
    sum += row->weight;
    if (r < sum) return row;
  }
  return nullptr;
}

void ConfigRoleAIChatList::ClearAll() {
  mAiChatDic.clear();
  mWeightAll.clear();
}

void ConfigRoleAIChatList::RebuildMaps() {
  ClearAll();
  // ClearAll leaves this map alone, so it is emptied here; otherwise GetChat would still find ids
  // that are gone from the table.
  mLastById.clear();
  for (const auto& row : mValues) {
    mAiChatDic[row->roleId].push_back(row);
    mWeightAll[row->roleId] += row->weight;
    mLastById.insert_or_assign(row->id, row);
  }
}

// ---------------------------------------------------------------- role_npc
ConfigFieldList<ConfigNpc> ConfigNpc::Fields() {
  using C = ConfigNpc;
  return ConfigFieldsOf<C>()
      .Field("modelName", &C::modelName)
      .Field("roleId", &C::roleId)
      .Field("scene", &C::scene)
      .Field("stand", &C::stand)
      .Field("ai", &C::ai)
      .Field("unLockType", &C::unLockType)
      .Field("unLockLv", &C::unLockLv)
      .Field("npcType", &C::npcType)
      .Field("action", &C::action);
}

// unLockLv is a level for type 1 but a row id for types 2 and 3. Progress is counted in indexes,
// so the id is first turned into its row's index: if task 205 has index 7, a complete index of 7
// unlocks and 6 does not. Absent tables are handled like an absent row.
bool ConfigNpc::IsUnlock(engine::Runtime& runtime) const {
  const ConfigNeighbours& progress = runtime.Service<ConfigNeighbours>();
  const ConfigTables* tables = ConfigTables::Current();
  switch (unLockType) {
    case 1:
      return progress.UserLevel() >= unLockLv;
    case 2: {
      const auto task = tables ? tables->mainTaskList.GetConfig(unLockLv) : nullptr;
      if (!task) {
        Log::Error("NPC " + std::to_string(id) + ": unlock main task " + std::to_string(unLockLv) +
                   " has no row; the NPC stays locked");
        return false;
      }
      return progress.MainTaskCompleteIndex() >= task->index;
    }
    case 3: {
      const auto stage = tables ? tables->mainStageList.GetConfig(unLockLv) : nullptr;
      if (!stage) {
        Log::Error("NPC " + std::to_string(id) + ": unlock main stage " + std::to_string(unLockLv) +
                   " has no row; the NPC stays locked");
        return false;
      }
      return progress.MainStageCompleteIndex() >= stage->index;
    }
    default:
      return true;
  }
}

std::optional<std::string> ConfigNpc::GetModelPath() const {
  if (!modelName.empty()) return modelName;
  const ConfigTables* tables = ConfigTables::Current();
  if (roleId == 0 || !tables) return std::nullopt;
  if (const auto role = tables->roleList.GetRoleById(roleId)) return role->GetModelPath();
  return std::nullopt;
}

// Ignores this row's own modelName, so an NPC with modelName set and roleId 0 has an empty skin
// name.
std::string ConfigNpc::GetSkinName() const {
  const ConfigTables* tables = ConfigTables::Current();
  if (roleId == 0 || !tables) return "";
  const auto role = tables->roleList.GetRoleById(roleId);
  return role ? role->modelName : "";
}

const std::vector<BeTouchActionParma>& ConfigNpc::GetTouchActions() const {
  if (touchActions) return *touchActions;
  // Engaged before parsing, so an empty action is cached as an empty list too and not examined
  // again.
  touchActions.emplace();
  if (action.empty()) return *touchActions;
  for (std::string_view piece : SplitKeepEmpty(action, ';')) {
    const std::vector<std::string_view> parts = SplitKeepEmpty(piece, ',');
    // "wave,12,30;sit,5" yields one reaction, because the second piece has two parts and is
    // dropped without a log line.
    if (parts.size() != 3) continue;
    touchActions->emplace_back(std::string(parts[0]), LenientNumber::ParseInt32(parts[1]).value_or(0),
                               LenientNumber::ParseInt32(parts[2]).value_or(0));
  }
  return *touchActions;
}

std::vector<ConfigNpcList::RowPtr> ConfigNpcList::GetAllNpcByScene(int32_t scene) const {
  std::vector<RowPtr> rows;
  for (const auto& row : mValues)
    if (row->scene == scene) rows.push_back(row);
  return rows;
}

}  // namespace tv
