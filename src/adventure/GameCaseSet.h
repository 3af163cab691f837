#pragma once
// A case set and its draw: a main line that advances through a chapter after enough counted draws, a
// weighted pool of ordinary cases, and a pity path that guarantees a branch case after a number of
// draws without one. All draw state lives in the per-chapter counters of the case record
// (DataCenterCase); the draw reads the chapter from GameCaseManager::GetCurCaseChapter, which the caller
// sets first. Sets are built once when the case manager initialises. Main loop only.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/GameEnums.h"
#include "framework/UtilWeights.h"

namespace tv {

class ConfigGameCaseSet;

struct GameCaseConstant {
  static constexpr float ADVENTURE_REQUIRE_LOWER_LIMIT = 0.8f;
  static constexpr float ADVENTURE_REQUIRE_UPPER_LIMIT = 1.3f;
};

class GameCaseSetMain {
 public:
  // The entry at index 0 is due once the chapter's count reaches its own count; later entries once it
  // reaches the chapter's stored next requirement.
  bool IsTrigger(int32_t chapterId) const;

  int32_t mCaseId = 0;
  int32_t mIndex = 0;
  int32_t mAdventureCountCondition = 0;
};

class GameCaseSetMainLibrary {
 public:
  GameCaseSetMainLibrary(int32_t caseSetId, std::string_view text);
  // The due main case of the chapter; 0 (logged past the end of the list) otherwise.
  int32_t GetTriggerCaseId(int32_t chapterId) const;
  // The rise of the next requirement for the entry after the chapter's progress: its count times a
  // factor from 0.8 to 1.3 rounded to two decimals, truncated; 0 at the end of the list.
  int32_t GetNextRequire(int32_t chapterId) const;
  bool GetLastMainCaseIsComplete(int32_t chapterId) const;

  int32_t mCaseSetId = 0;
  std::vector<GameCaseSetMain> mMains;
};

class GameCaseSetWeights final : public IWeights {
 public:
  GameCaseSetWeights(int32_t caseId, int32_t weights, int32_t caseSetId)
      : mCaseId(caseId), mWeights(weights), mCaseSetId(caseSetId) {}
  int32_t GetId() const override { return mCaseId; }
  int32_t GetWeights() const override { return mWeights; }

  int32_t mCaseId = 0;
  int32_t mWeights = 0;
  int32_t mCaseSetId = 0;
};

class GameCaseSetWeightsLibrary {
 public:
  // An empty text and rows with fewer than two numbers are logged; short rows are skipped.
  GameCaseSetWeightsLibrary(int32_t caseSetId, std::string_view text);
  int32_t RandomCaseId() const;
  bool Contains(int32_t caseId) const;

  std::vector<GameCaseSetWeights> mRandoms;
  int32_t mCaseSetId = 0;
};

struct GameCaseSetRandom {
  int32_t mCaseId = 0;
  int32_t mCaseSetId = 0;
};

class GameCaseSetRandomLibrary {
 public:
  // The text split on ";"; unparsable and empty parts read 0.
  GameCaseSetRandomLibrary(int32_t caseSetId, std::string_view text);
  // Uniform over the entries; 0 for none.
  int32_t RandomCaseId() const;

  std::vector<GameCaseSetRandom> mRandoms;
  int32_t mCaseSetId = 0;
};

struct GameCaseUtility {
  // The weighted pick over the entries; 0 for none or a total weight of 0.
  static int32_t GetRandomCaseId(std::span<const GameCaseSetWeights> entries, int32_t caseSetId);
};

class GameCaseSet {
 public:
  explicit GameCaseSet(const ConfigGameCaseSet& row);

  // One drawn case id (0 when nothing could be drawn); a drawn case that cannot trigger is logged and
  // still returned. The assure path's reset saves the case record at once; the rest is saved by the caller.
  int32_t Spawn();
  int32_t GetNextRequire(int32_t chapterId) const { return mMainLibrary.GetNextRequire(chapterId); }
  bool GetLastMainCaseIsComplete() const;
  // The case exists and its trigger conditions hold.
  static bool GetCaseCanTrigger(int32_t caseId);
  int32_t ExtractBranchCase();

  int32_t mId = 0;
  std::string mName;
  EGameCaseSetType mType = EGameCaseSetType::Undefined;
  int32_t mChapterId = 0;
  int32_t mBranchAssureTriggerCount = 0;
  GameCaseSetMainLibrary mMainLibrary;
  GameCaseSetWeightsLibrary mBranchLibrary;
  GameCaseSetRandomLibrary mBranchAssureLibrary;
  GameCaseSetRandomLibrary mBranchProtectLibrary;
  // Read by no draw.
  int32_t mGraduateAssureValue = 0;
  GameCaseSetWeightsLibrary mGraduateRandomLibrary;
  GameCaseSetWeightsLibrary mGraduateAssureLibrary;
};

}  // namespace tv
