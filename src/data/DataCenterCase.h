#pragma once
// The adventure's game-case counters per chapter (save record DataCenter_Case, its own JSON): cases
// played, main-line progress and its next due count, pity counters, triggered and completed cases, the
// failed main battle and the case in progress. The counting operations neither save nor report: the case
// flow saves the record when it ends. Map entries of 0 or less and empty collections are not written, so
// a cleared counter vanishes from the text; a record with nothing to write stores "{}" over a stored text
// and otherwise nothing (DataStructBase::SaveUnlessEmpty). Main loop only.
#include <cstdint>
#include <vector>

#include "data/DataStructBase.h"
#include "data/UtilJson.h"

namespace tv {

class DataCenterCase final : public DataStructBase {
 public:
  using IntMap = UtilJson::IntMap;
  using IntSet = UtilJson::IntSet;
  using IntListMap = UtilJson::IntListMap;

  void Save() override;
  // Nothing stored keeps the current values; an unreadable text is logged and changes nothing.
  void Load() override;
  EGameSaveType GetDataKey() const override { return EGameSaveType::DataCenter_Case; }

  // Getters answer 0 for a chapter (or case) without an entry.
  int32_t GetAdventureTriggerCount(int32_t chapterId) const;
  int32_t GetAdventureCount(int32_t chapterId) const;
  void AccumulateAdventureCount(int32_t chapterId);
  int32_t GetBranchAssureCount(int32_t chapterId) const;
  void AccumulateBranchAssureCount(int32_t chapterId);
  // Sets an existing entry to 0 and saves, also when there is no entry.
  void ClearBranchAssureCount(int32_t chapterId);
  int32_t GetNextMainRequire(int32_t chapterId) const;
  // Adds `require` to the stored value (creating it).
  void SetNextMainRequire(int32_t chapterId, int32_t require);
  int32_t GetMainProgress(int32_t chapterId) const;
  void AccumulateMainProgress(int32_t chapterId);
  int32_t GetGraduateProgress(int32_t chapterId) const;
  void AccumulateGraduateProgress(int32_t chapterId);
  int32_t GetGraduateAssureCount(int32_t chapterId) const;
  void AccumulateGraduateAssureCount(int32_t chapterId);
  // Sets an existing entry to 0; not saved.
  void ClearGraduateAssureCount(int32_t chapterId);
  // Appends the case to the chapter's list unless it is there.
  void RecordTriggerCase(int32_t chapterId, int32_t caseId);
  bool GetIsTriggered(int32_t chapterId, int32_t caseId) const;
  // Stores (or replaces) the chapter's failed main-line case and saves.
  void AddMainBattleFailCase(int32_t chapterId, int32_t caseId);
  // Removes the chapter's entry only when it holds caseId; not saved.
  bool RemoveMainBattleFailCase(int32_t chapterId, int32_t caseId);
  int32_t GetMainBattleFailCaseId(int32_t chapterId) const;

  // The record's JSON (members as below, in order).
  std::string ToJson() const;

  // --- saved as "adventureCount", "mainProgress", ... in this order; maps keyed by chapter id unless named
  IntMap mAdventureCount;
  IntMap mMainProgress;
  IntMap mNextMainRequire;
  IntMap mBranchAssureCount;
  // Nothing raises it.
  IntMap mGraduateProgress;
  IntMap mGraduateAssureCount;
  // Saved and loaded, not otherwise used.
  int32_t mSailingAssureCount = 0;
  // By sailing area id.
  IntMap mSailingCaseCount;
  IntMap mChapterTriggerCaseCount;
  // By case id.
  IntMap mCaseTriggerCount;
  IntSet mCaseComplete;
  // Cases in first-trigger order.
  IntListMap mChapterTriggerCase;
  int32_t mAdventureTriggerCaseCount = 0;
  IntMap mMainBattleFailCaseId;
  // 0 = none.
  int32_t mCurCaseId = 0;
};

}  // namespace tv
