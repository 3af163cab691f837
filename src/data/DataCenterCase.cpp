/*
 * Keeps a player's case counters by chapter and turns them into the JSON record and back. The
 * getters look one chapter up in a map, the counting methods raise an entry through AddTo, and
 * both treat a chapter without an entry as 0. Changes stay in memory until Save runs, except that
 * ClearBranchAssureCount and AddMainBattleFailCase call it themselves. ToJson and Load name the
 * same keys, so a member added to one has to be added to the other or its value is lost across a
 * reload.
 */
#include "data/DataCenterCase.h"

#include <algorithm>
#include <string>
#include <utility>

#include "data/JsonWriter.h"
#include "data/PlayerDataSupport.h"
#include "data/ProgressRecordSupport.h"

namespace tv {
namespace {

// operator[] creates a missing key with 0, so the first call stores the amount itself: an absent
// chapter plus 1 gives 1, and an entry of 3 plus 2 gives 5. The sum goes through ClampedSum
// because plain signed overflow is undefined in C++.
void AddTo(UtilJson::IntMap& map, int32_t key, int32_t amount) {
  int32_t& value = map[key];
  value = player_data::ClampedSum(value, amount);
}

}  // namespace

std::string DataCenterCase::ToJson() const {
  JsonWriter out;
  out.StartObject();
  UtilJson::ToJson(out, "adventureCount", mAdventureCount);
  UtilJson::ToJson(out, "mainProgress", mMainProgress);
  UtilJson::ToJson(out, "nextMainRequire", mNextMainRequire);
  UtilJson::ToJson(out, "branchAssureCount", mBranchAssureCount);
  UtilJson::ToJson(out, "graduateProgress", mGraduateProgress);
  UtilJson::ToJson(out, "graduateAssureCount", mGraduateAssureCount);
  UtilJson::ToJson(out, "sailingAssureCount", mSailingAssureCount);
  UtilJson::ToJson(out, "sailingCaseCount", mSailingCaseCount);
  UtilJson::ToJson(out, "chapterTriggerCaseCount", mChapterTriggerCaseCount);
  UtilJson::ToJson(out, "caseTriggerCount", mCaseTriggerCount);
  UtilJson::ToJson(out, "caseComplete", mCaseComplete);
  UtilJson::ToJson(out, "chapterTriggerCase", mChapterTriggerCase);
  UtilJson::ToJson(out, "adventureTriggerCaseCount", mAdventureTriggerCaseCount);
  UtilJson::ToJson(out, "mainBattleFailCaseId", mMainBattleFailCaseId);
  UtilJson::ToJson(out, "curCaseId", mCurCaseId);
  out.EndObject();
  // Only integers are written, so the writer cannot fail.
  return out.Take().value_or("{}");
}

void DataCenterCase::Save() {
  SaveUnlessEmpty(ToJson());
}

void DataCenterCase::Load() {
  LoadJson([this](const JsonValue& root) {
    // Reading fills a copy that replaces the record only after the last field, so a read that
    // stops partway leaves the live values alone. Starting from *this instead of a blank record
    // means that whatever the readers leave untouched keeps its current value.
    DataCenterCase read = *this;
    UtilJson::FromJson(root, "adventureCount", read.mAdventureCount);
    UtilJson::FromJson(root, "mainProgress", read.mMainProgress);
    UtilJson::FromJson(root, "nextMainRequire", read.mNextMainRequire);
    UtilJson::FromJson(root, "branchAssureCount", read.mBranchAssureCount);
    UtilJson::FromJson(root, "graduateProgress", read.mGraduateProgress);
    UtilJson::FromJson(root, "graduateAssureCount", read.mGraduateAssureCount);
    progress_records::ReadInt(root, "sailingAssureCount", read.mSailingAssureCount);
    UtilJson::FromJson(root, "sailingCaseCount", read.mSailingCaseCount);
    UtilJson::FromJson(root, "chapterTriggerCaseCount", read.mChapterTriggerCaseCount);
    UtilJson::FromJson(root, "caseTriggerCount", read.mCaseTriggerCount);
    UtilJson::FromJson(root, "caseComplete", read.mCaseComplete);
    UtilJson::FromJson(root, "chapterTriggerCase", read.mChapterTriggerCase);
    progress_records::ReadInt(root, "adventureTriggerCaseCount", read.mAdventureTriggerCaseCount);
    UtilJson::FromJson(root, "mainBattleFailCaseId", read.mMainBattleFailCaseId);
    progress_records::ReadInt(root, "curCaseId", read.mCurCaseId);
    *this = std::move(read);
  });
}

// Reads the per-chapter map, not mAdventureTriggerCaseCount, which is one number for the whole
// record.
int32_t DataCenterCase::GetAdventureTriggerCount(int32_t chapterId) const {
  return player_data::TotalOf(mChapterTriggerCaseCount, chapterId);
}

int32_t DataCenterCase::GetAdventureCount(int32_t chapterId) const {
  return player_data::TotalOf(mAdventureCount, chapterId);
}

void DataCenterCase::AccumulateAdventureCount(int32_t chapterId) {
  AddTo(mAdventureCount, chapterId, 1);
}

int32_t DataCenterCase::GetBranchAssureCount(int32_t chapterId) const {
  return player_data::TotalOf(mBranchAssureCount, chapterId);
}

void DataCenterCase::AccumulateBranchAssureCount(int32_t chapterId) {
  AddTo(mBranchAssureCount, chapterId, 1);
}

void DataCenterCase::ClearBranchAssureCount(int32_t chapterId) {
  // Uses find, not operator[], so that clearing a chapter that was never counted does not create
  // an entry for it.
  if (const auto found = mBranchAssureCount.find(chapterId); found != mBranchAssureCount.end())
    found->second = 0;
  Save();
}

int32_t DataCenterCase::GetNextMainRequire(int32_t chapterId) const {
  return player_data::TotalOf(mNextMainRequire, chapterId);
}

// Works as a running total: 3 and then 4 for the same chapter leaves 7. A caller that wants a
// certain value has to pass the difference from GetNextMainRequire.
void DataCenterCase::SetNextMainRequire(int32_t chapterId, int32_t require) {
  AddTo(mNextMainRequire, chapterId, require);
}

int32_t DataCenterCase::GetMainProgress(int32_t chapterId) const {
  return player_data::TotalOf(mMainProgress, chapterId);
}

void DataCenterCase::AccumulateMainProgress(int32_t chapterId) {
  AddTo(mMainProgress, chapterId, 1);
}

int32_t DataCenterCase::GetGraduateProgress(int32_t chapterId) const {
  return player_data::TotalOf(mGraduateProgress, chapterId);
}

void DataCenterCase::AccumulateGraduateProgress(int32_t chapterId) {
  AddTo(mGraduateProgress, chapterId, 1);
}

int32_t DataCenterCase::GetGraduateAssureCount(int32_t chapterId) const {
  return player_data::TotalOf(mGraduateAssureCount, chapterId);
}

void DataCenterCase::AccumulateGraduateAssureCount(int32_t chapterId) {
  AddTo(mGraduateAssureCount, chapterId, 1);
}

void DataCenterCase::ClearGraduateAssureCount(int32_t chapterId) {
  if (const auto found = mGraduateAssureCount.find(chapterId); found != mGraduateAssureCount.end())
    found->second = 0;
}

// Triggering cases 5, 8 and 5 again leaves the list 5, 8. The trigger counts are separate maps and
// are not raised here.
void DataCenterCase::RecordTriggerCase(int32_t chapterId, int32_t caseId) {
  std::vector<int32_t>& cases = mChapterTriggerCase[chapterId];
  if (std::find(cases.begin(), cases.end(), caseId) == cases.end()) cases.push_back(caseId);
}

bool DataCenterCase::GetIsTriggered(int32_t chapterId, int32_t caseId) const {
  const auto found = mChapterTriggerCase.find(chapterId);
  return found != mChapterTriggerCase.end() &&
         std::find(found->second.begin(), found->second.end(), caseId) != found->second.end();
}

void DataCenterCase::AddMainBattleFailCase(int32_t chapterId, int32_t caseId) {
  mMainBattleFailCaseId.insert_or_assign(chapterId, caseId);
  Save();
}

// The id must match because a chapter holds one failed case. If case 12 fails and then case 15,
// the entry is 15, so removing 12 returns false and leaves 15 in place.
bool DataCenterCase::RemoveMainBattleFailCase(int32_t chapterId, int32_t caseId) {
  const auto found = mMainBattleFailCaseId.find(chapterId);
  if (found == mMainBattleFailCaseId.end() || found->second != caseId) return false;
  mMainBattleFailCaseId.erase(found);
  return true;
}

// The value returned is a case id, not a sum; 0 means that the chapter has no failed case.
int32_t DataCenterCase::GetMainBattleFailCaseId(int32_t chapterId) const {
  return player_data::TotalOf(mMainBattleFailCaseId, chapterId);
}

}  // namespace tv
