#pragma once
// The pass of the running season: its level, the experience inside that level, the claimed levels and the
// repeat rewards earned past the top level. The season's rows come from the loaded tables; a season
// without its level-999 row has no repeats (repeat experience only accumulates and nothing is claimable).
// The paid state is never stored: it is derived from the purchase history when the pass is made.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/ConfigTask.h"
#include "framework/IntArray.h"

namespace tv {

class DataBattlePass {
 public:
  // Claim types of CanClaim, IsClaim and CanClaimRepeat.
  static constexpr int32_t kFree = 1;
  static constexpr int32_t kPay = 2;

  // A fresh pass of the season: level 1, nothing claimed, the season's repeat row (logged when missing),
  // and isPay when the season's own pay id was last bought within the season.
  static std::shared_ptr<DataBattlePass> Create(std::shared_ptr<const ConfigBattlePassSeason> season);

  // The season's start plus its days, in seconds; 0 when the start does not read.
  int64_t GetEndTime() const;
  bool IsMax() const;
  bool CanClaimFree(int32_t claimLevel) const;
  bool CanClaimePay(int32_t claimLevel) const;
  bool CanClaim(int32_t type, const ConfigBattlePassReward& row) const;
  bool IsClaim(int32_t type, const ConfigBattlePassReward& row) const;
  bool CanClaimRepeat(int32_t type) const;
  bool CanClaimRepeat() const { return CanGetExtra(); }
  bool CanGetExtra() const;
  bool HaveUnclaimedReward() const;
  bool SetLevel(int32_t value);
  void LevelUp(int32_t n) { level += n; }
  void ActivateBattlePass() { isPay = 1; }

  // Raises the level through as many levels as the gain covers; past the top level it earns repeats.
  void AddExp(int32_t gain);
  // At the top level: whole repeats of the repeat row's experience go to both counters, the rest stays.
  void AddExtraExp(int32_t gain);
  // Each grants (and shows) what it claimed; false when nothing changed.
  bool ClaimReward(int32_t claimLevel);
  bool ClaimAll();
  bool ClaimRepeatReward();

  std::shared_ptr<const ConfigBattlePassSeason> configBattlePassSeason;
  // Null when the season has no level-999 row.
  std::shared_ptr<const ConfigBattlePassReward> configRepeatReward;
  int32_t level = 1;
  int32_t exp = 0;
  std::vector<int32_t> gettedFree;
  std::vector<int32_t> gettedPay;
  int32_t extraFreeCount = 0;
  int32_t extraPayCount = 0;
  int32_t isPay = 0;

 private:
  // The season's rows of levels 0 to `level`, ascending.
  std::vector<std::shared_ptr<const ConfigBattlePassReward>> ReachedRows() const;
  // The row's claimable free and paid rewards merged into the list and recorded; false when neither was.
  bool TakeLevel(const ConfigBattlePassReward& row, IntRows& list);
  // The repeat row's rewards for both counters (the paid part only with isPay), counters cleared;
  // false without a repeat row or anything earned.
  bool TakeRepeats(IntRows& list);
};

}  // namespace tv
