/*
 * Moves the player through the main stages and stores the two indexes and two id sets as one JSON
 * record. The length of the stage list comes from the main-stage module, looked up at each use,
 * and bounds the current index. CompleteStage and RecordChallengeStage change memory only, so ids
 * have to be added before the index call whose save should include them.
 */
#include "data/DataCenterMainStage.h"

#include <utility>

#include "data/IAnalyticsTools.h"
#include "data/IMainStageManager.h"
#include "data/JsonWriter.h"
#include "data/PlayerDataSupport.h"
#include "data/ProgressRecordSupport.h"
#include "engine/core/Runtime.h"
#include "framework/FrameworkEntry.h"

namespace tv {

namespace {

// The main-stage module's forwarder; null before the module exists.
IMainStageManager* MainStages() {
  return engine::Runtime::HasCurrent() ? engine::Runtime::Current().FindService<IMainStageManager>()
                                       : nullptr;
}

}  // namespace

std::string DataCenterMainStage::ToJson() const {
  JsonWriter out;
  out.StartObject();
  UtilJson::ToJson(out, "curProgress", mCurProgress);
  UtilJson::ToJson(out, "completeIndex", mCompleteIndex);
  UtilJson::ToJson(out, "completeIds", mCompleteIds);
  UtilJson::ToJson(out, "challengeIds", mChallengeIds);
  out.EndObject();
  return out.Take().value_or("{}");
}

void DataCenterMainStage::Save() {
  SaveUnlessEmpty(ToJson());
  if (auto* analytics = engine::Runtime::Current().FindService<IAnalyticsTools>())
    analytics->SendCompleteMainStage(mCompleteIndex);
}

// The indexes start from their present values, the sets start empty: loaded ids replace the ones
// in memory and are not merged with them.
void DataCenterMainStage::Load() {
  LoadJson([this](const JsonValue& root) {
    int32_t curProgress = mCurProgress;
    int32_t completeIndex = mCompleteIndex;
    UtilJson::IntSet completeIds;
    UtilJson::IntSet challengeIds;
    progress_records::ReadInt(root, "curProgress", curProgress);
    progress_records::ReadInt(root, "completeIndex", completeIndex);
    UtilJson::FromJson(root, "completeIds", completeIds);
    UtilJson::FromJson(root, "challengeIds", challengeIds);
    mCurProgress = curProgress;
    mCompleteIndex = completeIndex;
    mCompleteIds = std::move(completeIds);
    mChallengeIds = std::move(challengeIds);
  });
}

// With 5 stages and index 3, the cleared index becomes 3 and the current one 4; the next call
// makes both 4, since 4 + 1 is not below 5. Without the module the count is 0, so only the cleared
// index moves.
void DataCenterMainStage::UpdateCurProgress() {
  mCompleteIndex = mCurProgress;
  IMainStageManager* stages = MainStages();
  const int64_t stageCount = stages ? stages->MainStageCount() : 0;
  if (int64_t{mCurProgress} + 1 < stageCount) ++mCurProgress;
  Save();
}

// Index 0 gives a cleared index of -1, the value for none. Both indexes are set before the module
// updates its states, so it can read the new values.
void DataCenterMainStage::SetCurProgressIndex(int32_t index) {
  mCurProgress = index;
  mCompleteIndex = player_data::ClampedSum(index, -1);
  if (IMainStageManager* stages = MainStages()) stages->UpdateAllState();
  Save();
}

void DataCenterMainStage::CompleteStage(int32_t stageId) {
  mCompleteIds.insert(stageId);
}

void DataCenterMainStage::RecordChallengeStage(int32_t stageId) {
  mChallengeIds.insert(stageId);
}

bool DataCenterMainStage::GetIsComplete(int32_t stageId) const {
  return mCompleteIds.contains(stageId);
}

bool DataCenterMainStage::GetIsChallengeStage(int32_t stageId) const {
  return mChallengeIds.contains(stageId);
}

}  // namespace tv
