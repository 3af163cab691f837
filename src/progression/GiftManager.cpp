/*
 * Runs the timed gift offers and the month card claim on server time. A triggered offer is held in
 * four fields that are set together, closed by its purchase and saved after each change; its end
 * time also starts the cool-down for the next one. The limited gifts keep no state here: their
 * sale window is worked out on each call from the date the new-player gift was bought and the
 * minutes in the gift table.
 */
#include "progression/GiftManager.h"

#include <algorithm>
#include <string>
#include <vector>

#include "crew/DataCenterRole.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DataCenterUser.h"
#include "data/PlayerRecords.h"
#include "data/ProgressRecordSupport.h"
#include "engine/core/Runtime.h"
#include "framework/Log.h"
#include "framework/UtilTime.h"
#include "progression/GiftSave.h"
#include "ui/RedDotComponent.h"

namespace tv {

namespace {

constexpr int32_t kTopQuality = 4;
constexpr int32_t kMaxOfferedStar = 4;
constexpr int32_t kDiamondId = 2;

std::shared_ptr<const ConfigGift> GiftRow(int32_t payId) {
  const ConfigTables* tables = ConfigTables::Current();
  return tables ? tables->giftList.GetGift(payId) : nullptr;
}

// Cell `index` of the row's parameters, 0 when it has fewer cells.
int32_t Parameter(const ConfigGift& row, size_t index) {
  // A null parameter list also reads as 0, so a row without its first cell gives an offer that
  // ends the moment it starts.
  return row.parameters && row.parameters->size() > index ? (*row.parameters)[index] : 0;
}

const DataInfullDetail* Bought(EInfullId id) {
  const DataCenterUser* user = records::User();
  return user ? user->GetDataInfullDetail(PayIdOf(id)) : nullptr;
}

// A random owned top-quality member with at most 4 stars, 0 when there is none.
int32_t PickOfferedRole() {
  const DataCenterRole* roster = records::Roster();
  if (!roster) return 0;
  std::vector<int32_t> candidates;
  for (const BaseRole* role : roster->listRoles())
    if (role && role->GetConfig() && role->GetConfig()->quality == kTopQuality &&
        role->roleStarLevel <= kMaxOfferedStar)
      candidates.push_back(role->Id);
  if (candidates.empty()) return 0;
  // The upper bound is the candidate count, one past the last index; the clamp below keeps the
  // index inside the list even if that bound were returned. The list is known not to be empty
  // here, so size() - 1 is at least 0.
  const int32_t index =
      engine::Runtime::Current().GetRandom().Range(0, static_cast<int32_t>(candidates.size()));
  return candidates[static_cast<size_t>(
      std::clamp<int32_t>(index, 0, static_cast<int32_t>(candidates.size()) - 1))];
}

}  // namespace

bool GiftManager::IsTriggerGiftRunning() const {
  return m_triggerGiftId != 0 && UtilTime::GetServerTime() < m_triggerGiftEndTime;
}

void GiftManager::TriggerGift(int32_t roleId) {
  if (IsTriggerGiftRunning()) return;
  const int64_t now = UtilTime::GetServerTime();
  // The cool-down runs from the end of the last offer, not its start, and the parameter is in
  // minutes. With 30 and an end at 10000, calls are refused until 11800. The product is taken in
  // 64 bits so a large setting cannot overflow.
  if (now - m_triggerGiftEndTime < int64_t{progress_records::WorldParam("trigger_gift_cd", 30)} * 60) return;
  if (roleId == 0) roleId = PickOfferedRole();
  // A crew member, given or picked, selects the crew gift; 0 after the pick means no candidate was
  // found and the box gift is offered.
  const EInfullId gift = roleId != 0 ? EInfullId::TriggerEduGift : EInfullId::TriggerBoxGift;
  const std::shared_ptr<const ConfigGift> row = GiftRow(PayIdOf(gift));
  if (!row) {
    Log::Error("ConfigGift has no row for pay id " + std::to_string(PayIdOf(gift)) + "; no offer made");
    return;
  }
  m_triggerGiftId = row->payId;
  m_triggerRoleId = roleId;
  m_triggerDebrisCount = Parameter(*row, 1);
  // The first parameter is the length in minutes: 120 at time 50000 ends the offer at 57200. The
  // sum is made in 64 bits and clamped because the field is 32 bits wide.
  m_triggerGiftEndTime =
      static_cast<int32_t>(std::clamp<int64_t>(now + int64_t{Parameter(*row, 0)} * 60, INT32_MIN, INT32_MAX));
  GiftSave::self.Save();
}

void GiftManager::BuyTriggerGift(int32_t endTime) {
  // The end time serves as the offer's identity, so a purchase that completes after another offer
  // has replaced the one it was for leaves the newer one alone.
  if (endTime != m_triggerGiftEndTime) return;
  m_triggerGiftId = 0;
  m_triggerRoleId = 0;
  m_triggerDebrisCount = 0;
  // An early purchase pulls the end back to now, while one completed after the end keeps the
  // earlier time, so buying never lengthens the cool-down.
  m_triggerGiftEndTime = std::min(UtilTime::GetServerTime(), m_triggerGiftEndTime);
  GiftSave::self.Save();
}

bool GiftManager::IsNewGiftBought() const {
  return Bought(EInfullId::NewPlayerGift) != nullptr;
}

bool GiftManager::LimitGiftMinutes(EInfullId gift, int32_t& minutes) {
  const std::shared_ptr<const ConfigGift> row = GiftRow(PayIdOf(gift));
  if (!row || !row->parameters || row->parameters->empty()) {
    Log::Error("ConfigGift has no row or no minutes for pay id " + std::to_string(PayIdOf(gift)) +
               "; not on sale");
    return false;
  }
  minutes = (*row->parameters)[0];
  return true;
}

bool GiftManager::CanLimitGift(EInfullId gift) const {
  const DataInfullDetail* newGift = Bought(EInfullId::NewPlayerGift);
  int32_t minutes = 0;
  // The minutes are looked up last, so a missing row is logged only when the new-player gift is
  // bought and this gift is not.
  if (!newGift || Bought(gift) || !LimitGiftMinutes(gift, minutes)) return false;
  // The end itself is excluded: bought at 1000 with 60 minutes, the gift is on sale up to 4599 and
  // gone at 4600.
  return int64_t{UtilTime::GetServerTime()} < int64_t{newGift->buyDate} + int64_t{minutes} * 60;
}

bool GiftManager::CanDevelopGift() const {
  return CanLimitGift(EInfullId::LimitDevelopGift);
}

bool GiftManager::CanCrewGift() const {
  return CanLimitGift(EInfullId::LimitCrewGift);
}

bool GiftManager::IsSowLimitGift() const {
  return CanDevelopGift() || CanCrewGift();
}

int32_t GiftManager::GetNewGiftTime() const {
  const DataInfullDetail* newGift = Bought(EInfullId::NewPlayerGift);
  if (!newGift) return 0;
  int64_t minutes = 0;
  bool any = false;
  // Keeps the smallest minutes among the gifts on sale. The flag marks the first one found, since
  // the starting 0 would otherwise win each comparison. With 120 and 60 minutes the result is the
  // purchase date plus 3600 seconds.
  for (const EInfullId gift : {EInfullId::LimitDevelopGift, EInfullId::LimitCrewGift}) {
    int32_t giftMinutes = 0;
    if (!CanLimitGift(gift) || !LimitGiftMinutes(gift, giftMinutes)) continue;
    minutes = any ? std::min<int64_t>(minutes, giftMinutes) : giftMinutes;
    any = true;
  }
  return static_cast<int32_t>(std::clamp<int64_t>(newGift->buyDate + minutes * 60, INT32_MIN, INT32_MAX));
}

int32_t GiftManager::MonthCardDailyDiamonds(bool vip) {
  return vip ? progress_records::WorldParam("month_card_paid_diamond", 5)
             : progress_records::WorldParam("month_card_free_diamond", 5);
}

bool GiftManager::ClaimMonthCardReward() {
  DataCenterUser* user = records::User();
  if (!user || !user->MonthCardRewardCanGet()) return false;
  const int32_t amount = MonthCardDailyDiamonds(user->IsVip());
  // The claim time is stored and saved before the diamonds are handed out, so the claim is already
  // on record when the reward starts.
  user->m_monthCardRewardGetTime = UtilTime::GetServerTime();
  user->Save();
  if (DataCenter* center = DataCenter::instance)
    center->AddRewardsAndFly(std::vector<IntArray>{std::vector<int32_t>{kDiamondId, amount}},
                             PropSource::MonthCard, 0, {}, {});
  if (RedDotComponent* redDots = RedDotComponent::instance) redDots->SetRedDotValue(kMonthCardRedDotPath, 0);
  return true;
}

}  // namespace tv
