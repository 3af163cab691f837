#pragma once
// Main-stage progress (save record DataCenter_MainStage, its own JSON): the index of the current stage in
// the main-stage module's list, the index of the last cleared one (-1 = none) and the sets of cleared and
// challenged stage ids. Every save also reports the cleared index to analytics (IAnalyticsTools, when the
// runtime has one). Main loop only.
#include <cstdint>
#include <string>

#include "data/DataStructBase.h"
#include "data/UtilJson.h"

namespace tv {

class DataCenterMainStage final : public DataStructBase {
 public:
  void Save() override;
  // Nothing stored keeps the current values; an unreadable text is logged and changes nothing.
  void Load() override;
  EGameSaveType GetDataKey() const override { return EGameSaveType::DataCenter_MainStage; }

  int32_t GetCurProgressIndex() const { return mCurProgress; }
  int32_t GetCompleteIndex() const { return mCompleteIndex; }
  // The current stage becomes the cleared one; the current index moves on unless it is the last stage
  // of MainStageManager. Saves.
  void UpdateCurProgress();
  // Debug setter: current = index, cleared = index - 1, MainStageManager.UpdateAllState, save.
  void SetCurProgressIndex(int32_t index);
  // Not saved.
  void CompleteStage(int32_t stageId);
  void RecordChallengeStage(int32_t stageId);
  bool GetIsComplete(int32_t stageId) const;
  bool GetIsChallengeStage(int32_t stageId) const;

  // "curProgress", "completeIndex", "completeIds", "challengeIds".
  std::string ToJson() const;

 private:
  int32_t mCurProgress = 0;
  int32_t mCompleteIndex = -1;
  UtilJson::IntSet mCompleteIds;
  UtilJson::IntSet mChallengeIds;
};

}  // namespace tv
