/*
 * Reads a set's case pools from config text and picks one case id per draw. Spawn asks the main
 * line first and falls back to ExtractBranchCase, which takes either the assured path or the
 * weighted pool, depending on a counter in the case record. The libraries do not change after
 * construction; chapter progress, draw counts and the next main requirement come from the record.
 * The chapter comes from GameCaseManager, so it must be set there before Spawn is called.
 */
#include "adventure/GameCaseSet.h"

#include <algorithm>
#include <cmath>

#include "adventure/GameCase.h"
#include "adventure/GameCaseManager.h"
#include "data/ConfigAdventure.h"
#include "data/DataCenterCase.h"
#include "data/PlayerRecords.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "framework/LenientNumber.h"
#include "framework/Log.h"
#include "framework/UtilString.h"

namespace tv {

namespace {

int32_t CurrentChapter() {
  const GameCaseManager* manager = GameCaseManager::instance;
  return manager ? manager->GetCurCaseChapter() : 0;
}

// Without a manager a case counts as not completed.
bool IsComplete(int32_t caseId) {
  const GameCaseManager* manager = GameCaseManager::instance;
  return manager && manager->GetCaseIsComplete(caseId);
}

}  // namespace

bool GameCaseSetMain::IsTrigger(int32_t chapterId) const {
  const DataCenterCase* record = records::Cases();
  if (!record) return false;
  const int32_t count = record->GetAdventureCount(chapterId);
  // Only the first entry is compared with its own configured count. For later entries that count
  // feeds GetNextRequire, and the record's stored requirement decides here.
  if (mIndex == 0) return count >= mAdventureCountCondition;
  return count >= record->GetNextMainRequire(chapterId);
}

GameCaseSetMainLibrary::GameCaseSetMainLibrary(int32_t caseSetId, std::string_view text)
    : mCaseSetId(caseSetId) {
  const IntRows rows = UtilString::SplitStrToIntArr2(text, ";", ",");
  if (!rows) return;
  for (const IntArray& row : *rows) {
    if (!row || row->empty()) continue;
    GameCaseSetMain& entry = mMains.emplace_back();
    // Taken from the list size after the append, so skipped empty rows leave no gaps and the index
    // matches the chapter progress used to look entries up.
    entry.mIndex = static_cast<int32_t>(mMains.size()) - 1;
    entry.mCaseId = (*row)[0];
    // A missing count reads 0, which makes a first entry due from the very first draw.
    entry.mAdventureCountCondition = row->size() > 1 ? (*row)[1] : 0;
  }
}

int32_t GameCaseSetMainLibrary::GetTriggerCaseId(int32_t chapterId) const {
  const DataCenterCase* record = records::Cases();
  const int32_t progress = record ? record->GetMainProgress(chapterId) : 0;
  const auto count = static_cast<int32_t>(mMains.size());
  // Progress is the index of the next main case, so a value equal to the count means the line is
  // used up. Each later draw in that chapter logs this and goes on to the branch pools.
  if (progress >= count) {
    Log::Error("[游戏事件] 事件集id:{0} 主线事件库数量:{1} <= 章节主线进度:{2}", mCaseSetId, count, progress);
    return 0;
  }
  const GameCaseSetMain& entry = mMains[static_cast<size_t>(std::max(progress, 0))];
  // Returning 0 for an entry that is not due yet is the normal case; it sends Spawn to the branch
  // draw.
  return entry.IsTrigger(chapterId) ? entry.mCaseId : 0;
}

int32_t GameCaseSetMainLibrary::GetNextRequire(int32_t chapterId) const {
  const DataCenterCase* record = records::Cases();
  // Widened to 64 bits so that adding 1 to the largest 32-bit progress cannot overflow before the
  // range check.
  const int64_t next = static_cast<int64_t>(record ? record->GetMainProgress(chapterId) : 0) + 1;
  if (next < 0 || next >= static_cast<int64_t>(mMains.size())) return 0;
  const float drawn = engine::Runtime::Current().GetRandom().Range(
      GameCaseConstant::ADVENTURE_REQUIRE_LOWER_LIMIT, GameCaseConstant::ADVENTURE_REQUIRE_UPPER_LIMIT);
  // Rounded to two decimals in double precision, halves away from zero; the product is double too.
  const double factor = std::round(static_cast<double>(drawn) * 100.0) / 100.0;
  // With a count of 10 and a drawn 1.234, the factor is 1.23, the product 12.3 and the result 12.
  const double product =
      factor * static_cast<double>(mMains[static_cast<size_t>(next)].mAdventureCountCondition);
  return static_cast<int32_t>(std::trunc(product));
}

bool GameCaseSetMainLibrary::GetLastMainCaseIsComplete(int32_t chapterId) const {
  const DataCenterCase* record = records::Cases();
  const int32_t progress = record ? record->GetMainProgress(chapterId) : 0;
  // Progress 3 looks at entry 2, the last one passed. Progress 0 and 1 both look at entry 0, and
  // an empty list is logged and gives false.
  const int32_t lastIndex = progress > 0 ? progress - 1 : 0;
  const auto count = static_cast<int32_t>(mMains.size());
  if (lastIndex >= count) {
    Log::Error("[事件功能] 越界, lastIndex:{0} 主线数量:{1}", lastIndex, count);
    return false;
  }
  return IsComplete(mMains[static_cast<size_t>(lastIndex)].mCaseId);
}

GameCaseSetWeightsLibrary::GameCaseSetWeightsLibrary(int32_t caseSetId, std::string_view text)
    : mCaseSetId(caseSetId) {
  const IntRows rows = UtilString::SplitStrToIntArr2(text, ";", ",");
  if (!rows) {
    Log::Error("事件库配置格式错误 事件集id:{0}", caseSetId);
    return;
  }
  for (const IntArray& row : *rows) {
    if (!row || row->size() < 2) {
      Log::Error("事件库配置格式错误 问题:[有数据列长度不足] 事件集id:{0}", caseSetId);
      continue;
    }
    // The first number is the case id and the second its weight; further numbers in the row are
    // ignored.
    mRandoms.emplace_back((*row)[0], (*row)[1], caseSetId);
  }
}

int32_t GameCaseSetWeightsLibrary::RandomCaseId() const {
  return GameCaseUtility::GetRandomCaseId(mRandoms, mCaseSetId);
}

bool GameCaseSetWeightsLibrary::Contains(int32_t caseId) const {
  return std::ranges::any_of(mRandoms,
                             [caseId](const GameCaseSetWeights& entry) { return entry.mCaseId == caseId; });
}

// Split by hand so that every part keeps its place: "7;;9" gives 7, 0 and 9, and a trailing ";"
// adds one more 0. Such entries take part in the uniform draw like the others.
GameCaseSetRandomLibrary::GameCaseSetRandomLibrary(int32_t caseSetId, std::string_view text)
    : mCaseSetId(caseSetId) {
  if (text.empty()) return;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(';', start);
    const std::string_view part =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    mRandoms.push_back({LenientNumber::ParseInt32(part).value_or(0), caseSetId});
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

int32_t GameCaseSetRandomLibrary::RandomCaseId() const {
  if (mRandoms.empty()) return 0;
  // The index is used without a further check, which relies on the integer Range leaving out its
  // upper bound. The empty list is handled first because it has no valid index.
  const int32_t index =
      engine::Runtime::Current().GetRandom().Range(0, static_cast<int32_t>(mRandoms.size()));
  return mRandoms[static_cast<size_t>(index)].mCaseId;
}

int32_t GameCaseUtility::GetRandomCaseId(std::span<const GameCaseSetWeights> entries, int32_t caseSetId) {
  return UtilWeights::GetRandom(entries, "GameCaseUtility.GetRandomCaseId", caseSetId);
}

// Every pool is parsed here, so a malformed weighted pool is logged when the set is built and not
// at its first draw. The set id goes to each library to name the set in those logs.
GameCaseSet::GameCaseSet(const ConfigGameCaseSet& row)
    : mId(row.id),
      mName(row.name),
      mType(static_cast<EGameCaseSetType>(row.type)),
      mChapterId(row.chapterId),
      mBranchAssureTriggerCount(row.branchAssureValue),
      mMainLibrary(row.id, row.mainLibrary),
      mBranchLibrary(row.id, row.branchLibrary),
      mBranchAssureLibrary(row.id, row.branchAssureLibrary),
      mBranchProtectLibrary(row.id, row.branchProtectLibrary),
      mGraduateAssureValue(row.graduateAssureValue),
      mGraduateRandomLibrary(row.id, row.graduateRandomLibrary),
      mGraduateAssureLibrary(row.id, row.graduateAssureLibrary) {}

bool GameCaseSet::GetLastMainCaseIsComplete() const {
  return mMainLibrary.GetLastMainCaseIsComplete(CurrentChapter());
}

bool GameCaseSet::GetCaseCanTrigger(int32_t caseId) {
  GameCaseManager* manager = GameCaseManager::instance;
  const GameCase* gameCase = manager ? manager->GetGameCase(caseId) : nullptr;
  return gameCase && gameCase->CanTrigger();
}

int32_t GameCaseSet::Spawn() {
  int32_t caseId = mMainLibrary.GetTriggerCaseId(CurrentChapter());
  // A main case that is due but whose own conditions fail does not block the draw; a branch case
  // is drawn in its place. Main progress is not advanced here.
  if (caseId == 0 || !GetCaseCanTrigger(caseId)) {
    caseId = ExtractBranchCase();
    if (caseId <= 0) Log::Error("[游戏事件] 配置异常, 本次没有触发任何事件 事件Id:{0}", caseId);
  }
  // An id of 0 or less fails this check too, so an empty draw writes both error lines.
  if (!GetCaseCanTrigger(caseId)) Log::Error("[游戏事件] 配置异常, 事件触发条件不满足 事件Id:{0}", caseId);
  return caseId;
}

int32_t GameCaseSet::ExtractBranchCase() {
  DataCenterCase* record = records::Cases();
  if (!record) return 0;
  const int32_t chapterId = CurrentChapter();
  // With a trigger count of 3, a draw that finds the counter at 3 takes the assured path; a
  // trigger count of 0 would send every draw there.
  if (record->GetBranchAssureCount(chapterId) >= mBranchAssureTriggerCount) {
    // Cleared before a case is chosen, so the counter restarts even when the pick falls through to
    // the protect library.
    record->ClearBranchAssureCount(chapterId);
    const bool anyOpen =
        std::ranges::any_of(mBranchAssureLibrary.mRandoms,
                            [](const GameCaseSetRandom& entry) { return !IsComplete(entry.mCaseId); });
    // Entries are tried in config order and the first open one that can trigger wins, so the order
    // of the text is a priority.
    if (anyOpen)
      for (const GameCaseSetRandom& entry : mBranchAssureLibrary.mRandoms)
        if (!IsComplete(entry.mCaseId) && GetCaseCanTrigger(entry.mCaseId)) return entry.mCaseId;
    // Reached when the assured cases are all completed or none of the open ones can trigger now.
    // This pick is uniform and checks no conditions itself.
    return mBranchProtectLibrary.RandomCaseId();
  }
  const int32_t drawn = mBranchLibrary.RandomCaseId();
  // A failed draw returns before the counter is touched, so it does not bring the assured path
  // closer.
  if (drawn <= 0) return drawn;
  GameCaseManager* manager = GameCaseManager::instance;
  const GameCase* drawnCase = manager ? manager->GetGameCase(drawn) : nullptr;
  if (!drawnCase) {
    Log::Error("[游戏事件] 事件集Id:{0} 一般事件id:{1} 未找到当前事件", mId, drawn);
    return drawn;
  }
  const int32_t followUp = drawnCase->GetCanTriggerBranchCase();
  // The follow-up branch case replaces the drawn one, and since the player got a branch case the
  // count starts over.
  if (followUp != 0) {
    record->ClearBranchAssureCount(chapterId);
    return followUp;
  }
  // Only a draw that ends in an ordinary case counts towards the assured path.
  record->AccumulateBranchAssureCount(chapterId);
  return drawn;
}

}  // namespace tv
