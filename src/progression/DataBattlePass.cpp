/*
 * Turns gained experience into pass levels and, past the top level, into counted repeat rewards,
 * then pays both out. AddExp works on the season's running experience totals and hands what is
 * left over at the top to AddExtraExp. Claiming goes through TakeLevel and TakeRepeats, which
 * record the claim and merge the rewards into a list that the public claim methods pass to Grant.
 * The free and paid sides keep separate records, so each can be claimed without the other.
 */
#include "progression/DataBattlePass.h"

#include <algorithm>
#include <limits>
#include <string>

#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DataCenterUser.h"
#include "framework/GameEnums.h"
#include "framework/Log.h"
#include "framework/Util.h"

namespace tv {

namespace {

constexpr int32_t kRepeatLevel = 999;

// Sums and products are formed in 64 bits and pinned here, so 2147483647 plus 10 stays 2147483647
// instead of wrapping to a negative number.
int32_t Clamp32(int64_t value) {
  return static_cast<int32_t>(
      std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

bool Contains(const std::vector<int32_t>& levels, int32_t level) {
  return std::find(levels.begin(), levels.end(), level) != levels.end();
}

const ConfigBattlePassRewardList* Rewards() {
  const ConfigTables* tables = ConfigTables::Current();
  return tables ? &tables->battlePassRewardList : nullptr;
}

// The rows with every count multiplied by `times`, as `times` merged copies would read.
IntRows Repeated(const IntRows& rows, int32_t times) {
  if (!rows || times <= 0) return std::nullopt;
  // Works on a copy, because the rows passed in belong to the shared configuration. With three
  // repeats a row {5, 20} becomes {5, 60}, and a row of fewer than two cells stays as it is.
  IntRows scaled = rows;
  for (IntArray& row : *scaled)
    if (row && row->size() >= 2) (*row)[1] = Clamp32(int64_t{(*row)[1]} * times);
  return scaled;
}

bool IsEmpty(const IntRows& rows) {
  return !rows || rows->empty();
}

void Grant(const IntRows& list) {
  if (DataCenter* center = DataCenter::instance)
    center->AddRewardsAndShow(list, PropSource::BattlePass, 0, true, {});
}

}  // namespace

// The season must not be null, as it is dereferenced at once and by most methods later.
std::shared_ptr<DataBattlePass> DataBattlePass::Create(std::shared_ptr<const ConfigBattlePassSeason> season) {
  auto pass = std::make_shared<DataBattlePass>();
  pass->configBattlePassSeason = std::move(season);
  const ConfigBattlePassSeason& row = *pass->configBattlePassSeason;
  if (const ConfigBattlePassRewardList* rewards = Rewards())
    pass->configRepeatReward = rewards->GetBattlePassReward(row.seasonId, kRepeatLevel);
  if (!pass->configRepeatReward)
    Log::Error("Battle pass season " + std::to_string(row.seasonId) + " has no repeat reward row");
  // The season's own pay id, bought within the season: a purchase of an earlier season does not count.
  const DataCenter* center = DataCenter::instance;
  const DataInfullDetail* bought = center && center->m_dataCenterUser
                                       ? center->m_dataCenterUser->GetDataInfullDetail(row.infullId)
                                       : nullptr;
  const std::optional<int64_t> start = row.GetStartSeconds();
  // Both ends count: for a season from 1000 to 2000, purchases dated 1000 and 2000 are paid and
  // one dated 2001 is not. An unreadable start leaves the pass unpaid.
  if (bought && start && *start <= bought->buyDate && bought->buyDate <= pass->GetEndTime()) pass->isPay = 1;
  return pass;
}

int64_t DataBattlePass::GetEndTime() const {
  return configBattlePassSeason->GetEndSeconds().value_or(0);
}

bool DataBattlePass::IsMax() const {
  // At or above, not equal, because LevelUp adds levels without a bound.
  return level >= configBattlePassSeason->maxLevel;
}

// ReachedRows lets a level 0 row through, so the refusal of level 0 here is what keeps it from
// being claimed.
bool DataBattlePass::CanClaimFree(int32_t claimLevel) const {
  return claimLevel != 0 && claimLevel <= level && !Contains(gettedFree, claimLevel);
}

// Has its own claimed list, so buying the pass late opens earlier levels: at level 5 with free
// levels 1 to 5 taken, the paid sides of 1 to 5 become claimable once isPay is 1.
bool DataBattlePass::CanClaimePay(int32_t claimLevel) const {
  return claimLevel != 0 && claimLevel <= level && isPay == 1 && !Contains(gettedPay, claimLevel);
}

bool DataBattlePass::CanClaim(int32_t type, const ConfigBattlePassReward& row) const {
  return type == kFree ? CanClaimFree(row.level) : CanClaimePay(row.level);
}

bool DataBattlePass::IsClaim(int32_t type, const ConfigBattlePassReward& row) const {
  return Contains(type == kFree ? gettedFree : gettedPay, row.level);
}

// Unlike CanClaim and IsClaim, which treat every type other than kFree as paid, an unknown type is
// refused here.
bool DataBattlePass::CanClaimRepeat(int32_t type) const {
  if (!configRepeatReward) return false;
  if (type == kFree) return extraFreeCount > 0;
  if (type == kPay) return extraPayCount > 0 && isPay == 1;
  return false;
}

bool DataBattlePass::CanGetExtra() const {
  return CanClaimRepeat(kFree) || CanClaimRepeat(kPay);
}

std::vector<std::shared_ptr<const ConfigBattlePassReward>> DataBattlePass::ReachedRows() const {
  std::vector<std::shared_ptr<const ConfigBattlePassReward>> reached;
  const ConfigBattlePassRewardList* rewards = Rewards();
  if (!rewards) return reached;
  const auto season = rewards->dicBattlePass().find(configBattlePassSeason->seasonId);
  if (season == rewards->dicBattlePass().end()) return reached;
  for (const auto& [rowLevel, row] : season->second)
    if (rowLevel >= 0 && rowLevel <= level) reached.push_back(row);
  // Sorting makes the order in which ClaimAll merges rewards follow the levels, whatever order the
  // table is walked in.
  std::stable_sort(reached.begin(), reached.end(),
                   [](const auto& a, const auto& b) { return a->level < b->level; });
  return reached;
}

bool DataBattlePass::HaveUnclaimedReward() const {
  if (CanGetExtra()) return true;
  for (const auto& row : ReachedRows())
    if (CanClaimFree(row->level) || CanClaimePay(row->level)) return true;
  return false;
}

// Level 0 is accepted, an out-of-range value changes nothing, and exp is left alone in both cases.
bool DataBattlePass::SetLevel(int32_t value) {
  if (value < 0 || value > configBattlePassSeason->maxLevel) return false;
  level = value;
  return true;
}

void DataBattlePass::AddExp(int32_t gain) {
  const ConfigBattlePassSeason& season = *configBattlePassSeason;
  const ConfigBattlePassRewardList* rewards = Rewards();
  if (!rewards) return;
  if (level < season.maxLevel) {
    // The progress is turned into a season total, which is then split again into a level and a
    // rest. If level 3 starts at 300 and level 4 at 400, exp 40 plus a gain of 90 at level 3 makes
    // 430, so level 4 with exp 30.
    const int32_t total =
        Clamp32(int64_t{rewards->GetTotalExp(season.seasonId, level)} + int64_t{exp} + int64_t{gain});
    level = rewards->GetLevel(season, total);
    const int32_t rest = Clamp32(int64_t{total} - rewards->GetTotalExp(season.seasonId, level));
    if (level < season.maxLevel) {
      exp = rest;
      return;
    }
    // Just reached the top: the old exp is already inside the total.
    exp = 0;
    gain = rest;
  }
  // Reached with the surplus after the top level was just attained, or with the whole gain when
  // the pass was already there.
  AddExtraExp(gain);
}

void DataBattlePass::AddExtraExp(int32_t gain) {
  const int64_t e = int64_t{exp} + gain;
  const int32_t r = configRepeatReward ? configRepeatReward->exp : 0;
  // Without a positive repeat cost the division below would fail, and a negative sum would produce
  // negative repeats, so both cases just store the sum.
  if (r <= 0 || e < 0) {
    exp = Clamp32(e);
    return;
  }
  // With a cost of 100, exp 30 and a gain of 250 make 280: both counters rise by 2 and exp becomes
  // 80. The paid counter rises on an unpaid pass too, so those repeats can be claimed after a
  // purchase.
  const int64_t repeats = e / r;
  extraFreeCount = Clamp32(extraFreeCount + repeats);
  extraPayCount = Clamp32(extraPayCount + repeats);
  exp = static_cast<int32_t>(e % r);
}

bool DataBattlePass::ClaimReward(int32_t claimLevel) {
  const ConfigBattlePassRewardList* rewards = Rewards();
  const auto row =
      rewards ? rewards->GetBattlePassReward(configBattlePassSeason->seasonId, claimLevel) : nullptr;
  IntRows list;
  if (!row || !TakeLevel(*row, list)) return false;
  // Granted after TakeLevel has recorded the claim, so code that runs during the grant already
  // sees the level as claimed.
  Grant(list);
  return true;
}

// Adds to the caller's list instead of replacing it, which lets ClaimAll gather many levels into a
// single grant. The result reports whether a claim was recorded, even if the row's rewards are
// empty.
bool DataBattlePass::TakeLevel(const ConfigBattlePassReward& row, IntRows& list) {
  const bool free = CanClaimFree(row.level);
  const bool pay = CanClaimePay(row.level);
  if (free) {
    list = Util::combAwardArray(list, row.freeReward);
    gettedFree.push_back(row.level);
  }
  if (pay) {
    list = Util::combAwardArray(list, row.payReward);
    gettedPay.push_back(row.level);
  }
  return free || pay;
}

bool DataBattlePass::TakeRepeats(IntRows& list) {
  if (!configRepeatReward) return false;
  bool changed = false;
  if (extraFreeCount > 0) {
    list = Util::combAwardArray(list, Repeated(configRepeatReward->freeReward, extraFreeCount));
    extraFreeCount = 0;
    changed = true;
  }
  // An unpaid pass keeps its paid counter: with 2 free and 2 paid repeats, the free ones are taken
  // and the 2 paid ones wait.
  if (isPay == 1 && extraPayCount > 0) {
    list = Util::combAwardArray(list, Repeated(configRepeatReward->payReward, extraPayCount));
    extraPayCount = 0;
    changed = true;
  }
  return changed;
}

bool DataBattlePass::ClaimAll() {
  IntRows list;
  for (const auto& row : ReachedRows()) TakeLevel(*row, list);
  TakeRepeats(list);
  if (IsEmpty(list)) return false;
  Grant(list);
  return true;
}

bool DataBattlePass::ClaimRepeatReward() {
  IntRows list;
  if (!TakeRepeats(list)) return false;
  // Rows without rewards still clear the counters, so the result is true although there is nothing
  // to grant.
  if (!IsEmpty(list)) Grant(list);
  return true;
}

}  // namespace tv
