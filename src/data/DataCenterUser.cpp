/*
 * Holds the player's profile and applies changes to it, from level, currency and appearance to
 * login days, battle counters and purchases. Changes of currency, experience and appearance update
 * the fields, save, and only then fire their event with this record as sender, so listeners find
 * the new state already stored. Battle counters and purchase details change in memory only. While
 * the game runs, CheckOnlineLogin watches for a new day and then runs UpdateLoginDate before
 * CheckAndFireDailyFirstLogin, which depends on the flag the former sets.
 */
#include "data/DataCenterUser.h"

#include <limits>

#include "data/DataCenter.h"
#include "data/IAnalyticsTools.h"
#include "data/PlayerDataSupport.h"
#include "data/UtilSpritePath.h"
#include "engine/core/Runtime.h"
#include "framework/GlobalObject.h"
#include "framework/PlayerEventArgs.h"
#include "framework/Utf16.h"
#include "framework/UtilTime.h"

namespace tv {
namespace {

using player_data::ClampedSum;

// Null without config tables: AddExp then drops the gain, and GetTotalExp counts only the progress
// within the level.
const ConfigUserLevelList* UserLevels() {
  const ConfigTables* tables = player_data::Tables();
  return tables ? &tables->userLevelList : nullptr;
}

}  // namespace

RecordFieldList<DataCenterUser> DataCenterUser::Fields() {
  using U = DataCenterUser;
  // Members not listed here, such as dicInfullDetail, are not part of the saved text.
  return RecordFieldsOf<U>()
      .Field("language", &U::language)
      .Field("languageCode", &U::languageCode)
      .Field("m_iLevel", &U::m_iLevel)
      .Field("m_iExp", &U::m_iExp)
      .Field("m_iSex", &U::m_iSex)
      .Field("m_sName", &U::m_sName)
      .Field("m_sSignature", &U::m_sSignature)
      .Field("m_iHeadFrame", &U::m_iHeadFrame)
      .Field("m_iHead", &U::m_iHead)
      .Field("m_iGold", &U::m_iGold)
      .Field("m_iDiamond", &U::m_iDiamond)
      .Field("m_loginDays", &U::m_loginDays)
      .Field("m_lastLoginTime", &U::m_lastLoginTime)
      .Field("m_dayFirstLogin", &U::m_dayFirstLogin)
      .Field("m_checkinDays", &U::m_checkinDays)
      .Field("m_lastCheckinTime", &U::m_lastCheckinTime)
      .Field("m_monthCardExpireTime", &U::m_monthCardExpireTime)
      .Field("m_monthCardRewardGetTime", &U::m_monthCardRewardGetTime)
      .Field("m_dicBattleCountV2", &U::m_dicBattleCountV2)
      .Field("m_dicBattleWinCountV2", &U::m_dicBattleWinCountV2)
      .Field("m_dicObtain", &U::m_dicObtain)
      .Field("m_dicConsume", &U::m_dicConsume)
      .Field("enableAndroidLocalPush", &U::enableAndroidLocalPush);
}

void DataCenterUser::Load() {
  LoadFields();
  // Covers a new record as well as a stored 0; the correction reaches the save with the next Save.
  if (m_iLevel == 0) m_iLevel = 1;
}

void DataCenterUser::AddGold(int32_t goldCount, PropSource /*source*/) {
  const int32_t before = m_iGold;
  m_iGold = ClampedSum(m_iGold, goldCount, 0);
  // A negative count spends, and the balance stops at 0. With 30 gold and a count of -50, applied
  // is -30, so the consumed total and the event show 30 spent, not 50.
  const int32_t applied = m_iGold - before;
  AddHistory(1, applied);
  Save();
  player_data::Fire(this, PropChangeEventArgs::Create(1, 0, applied, m_iGold, 0));
}

void DataCenterUser::AddDiamond(int32_t diamondCount) {
  const int32_t before = m_iDiamond;
  m_iDiamond = ClampedSum(m_iDiamond, diamondCount, 0);
  const int32_t applied = m_iDiamond - before;
  // Recorded before Save so that the balance and its lifetime total are written together.
  AddHistory(2, applied);
  Save();
  player_data::Fire(this, PropChangeEventArgs::Create(2, 0, applied, m_iDiamond, 0));
}

void DataCenterUser::AddExp(int32_t exp) {
  const ConfigUserLevelList* levels = UserLevels();
  if (!levels) return;
  const int32_t maxLevel = levels->MaxLevel();
  // At the top level further experience is dropped without a save or an event.
  if (m_iLevel == maxLevel) return;
  const int32_t originLevel = m_iLevel;
  // Works on the experience summed over all levels, so one gain can cross several. If level 3
  // starts at 300 and level 4 at 600, level 3 with 250 gaining 100 totals 650, which becomes level
  // 4 with 50.
  const int32_t total = ClampedSum(ClampedSum(levels->GetTotalLevelExp(m_iLevel), m_iExp), exp);
  m_iLevel = levels->GetLevel(total);
  m_iExp =
      m_iLevel == maxLevel ? 0 : ClampedSum(total, -static_cast<int64_t>(levels->GetTotalLevelExp(m_iLevel)));
  Save();
  // One report per call, however many levels were gained.
  if (m_iLevel != originLevel)
    if (auto* analytics = engine::Runtime::Current().FindService<IAnalyticsTools>())
      analytics->SendUserLevelUp();
  // Fired even when the level stays the same; listeners compare the two levels to notice a change.
  RefreshUserExp(originLevel, m_iLevel);
}

// Stores both values as given, without AddExp's table lookup or its analytics report.
void DataCenterUser::SetLevelAndExp(int32_t level, int32_t exp) {
  const int32_t originLevel = m_iLevel;
  m_iLevel = level;
  m_iExp = exp;
  Save();
  RefreshUserExp(originLevel, level);
}

int32_t DataCenterUser::GetTotalExp() const {
  const ConfigUserLevelList* levels = UserLevels();
  return ClampedSum(levels ? levels->GetTotalLevelExp(m_iLevel) : 0, m_iExp);
}

void DataCenterUser::RefreshUserExp(int32_t originLevel, int32_t currentLevel) {
  player_data::Fire(this, UserExpEventArgs::Create(m_iExp, originLevel, currentLevel));
}

// The sign picks the total: 30 adds to obtained, -30 adds 30 to consumed, and 0 records nothing.
// Negating in 64 bits avoids overflow for the smallest int32.
void DataCenterUser::AddHistory(int32_t propId, int32_t realPropNum) {
  if (realPropNum > 0)
    player_data::AddCappedTotal(m_dicObtain, propId, realPropNum);
  else if (realPropNum < 0)
    player_data::AddCappedTotal(m_dicConsume, propId, ClampedSum(0, -static_cast<int64_t>(realPropNum)));
}

int32_t DataCenterUser::GetHistoryObtain(int32_t propId) const {
  return player_data::TotalOf(m_dicObtain, propId);
}

int32_t DataCenterUser::GetHistoryConsume(int32_t propId) const {
  return player_data::TotalOf(m_dicConsume, propId);
}

// Passing false lets a caller change several fields and then call RefreshBaseInfo once.
void DataCenterUser::FireBaseInfo(bool needRefresh) {
  if (needRefresh) RefreshBaseInfo();
}

void DataCenterUser::SetHead(int32_t head, bool needRefresh) {
  // An unchanged head costs neither a save nor an event; SetSex, SetName and SetSignature have no
  // such shortcut.
  if (m_iHead == head) return;
  m_iHead = head;
  Save();
  FireBaseInfo(needRefresh);
}

void DataCenterUser::SetHeadFrame(int32_t headFrame, bool needRefresh) {
  if (m_iHeadFrame == headFrame) return;
  m_iHeadFrame = headFrame;
  Save();
  FireBaseInfo(needRefresh);
}

void DataCenterUser::SetSex(int32_t sex, bool needRefresh) {
  m_iSex = sex;
  Save();
  FireBaseInfo(needRefresh);
}

// Stores the name unchecked; running CheckName first is up to the caller.
void DataCenterUser::SetName(std::optional<std::string> name, bool needRefresh) {
  m_sName = std::move(name);
  Save();
  FireBaseInfo(needRefresh);
}

void DataCenterUser::SetSignature(std::optional<std::string> signature, bool needRefresh) {
  m_sSignature = std::move(signature);
  Save();
  FireBaseInfo(needRefresh);
}

void DataCenterUser::RefreshBaseInfo() {
  player_data::Fire(this, UserBaseInfoChangeEventArgs::Create());
}

bool DataCenterUser::CheckName(std::string_view name) {
  // The encoding is checked before the length is measured. The limit of 10 is not in bytes, so ten
  // three-byte characters pass.
  return !name.empty() && Utf16::IsValidUtf8(name) && Utf16::Length(name) <= 10 &&
         name.find(' ') == std::string_view::npos;
}

void DataCenterUser::UpdateLoginDate() {
  const int32_t now = UtilTime::GetServerTime();
  m_dayFirstLogin = false;
  // Must compare with the previous login before m_lastLoginTime is overwritten below. An absence
  // of several days still adds just one login day.
  if (UtilTime::GetAbsDaysDifference(now, m_lastLoginTime) > 0) {
    m_loginDays = ClampedSum(m_loginDays, 1);
    m_dayFirstLogin = true;
  }
  m_lastLoginTime = now;
  Save();
}

// The flag is not cleared here, so a second call before the next UpdateLoginDate fires the event
// again.
void DataCenterUser::CheckAndFireDailyFirstLogin() {
  if (m_dayFirstLogin) player_data::Fire(this, DailyFirstLoginEventArgs::Create());
}

void DataCenterUser::CheckOnlineLogin() {
  if (!GlobalObject::instance || !GlobalObject::instance->isSendGameTime || m_iUserID == 0) return;
  engine::Runtime& runtime = engine::Runtime::Current();
  // The task module may call more than once in a frame; the frame's time counts once.
  if (runtime.FrameCount() == m_checkOnlineLoginFrame) return;
  m_checkOnlineLoginFrame = runtime.FrameCount();
  m_checkOnlineLoginLastTime += runtime.DeltaTime();
  if (m_checkOnlineLoginLastTime < 1) return;
  // Subtracting 1 instead of zeroing keeps the remainder, so the checks don't drift. After a frame
  // of 3.5 seconds 2.5 remain, and the next two frames check as well.
  m_checkOnlineLoginLastTime -= 1;
  // True once midnight has passed since the last login; UpdateLoginDate moves the stamp to now,
  // which ends the condition until the next midnight.
  if (m_lastLoginTime < UtilTime::GetDayZeroHourSecond(0, runtime)) {
    UpdateLoginDate();
    CheckAndFireDailyFirstLogin();
  }
}

std::string DataCenterUser::GetBattleSubKey(int32_t type, int32_t subType) {
  return std::to_string(type) + "_" + std::to_string(subType);
}

void DataCenterUser::AddCounter(OrderedMap<std::string, int32_t>& counters, const std::string& key) {
  // A new key starts at 1, so only a key that already existed is incremented.
  auto [entry, added] = counters.try_emplace(key, 1);
  if (!added) entry->second = ClampedSum(entry->second, 1);
}

void DataCenterUser::AddBattleCounters(OrderedMap<std::string, int32_t>& counters, int32_t type,
                                       int32_t subType) {
  // One battle of type 3, subtype 2 raises "3_2", "3" and "0", the last being the total over all
  // types. Without a positive subtype the first is left out.
  if (subType > 0) AddCounter(counters, GetBattleSubKey(type, subType));
  AddCounter(counters, std::to_string(type));
  AddCounter(counters, "0");
}

// Only result 1 counts as a win, and it is counted in both maps.
void DataCenterUser::AddBattleCount(int32_t type, int32_t subType, int32_t result) {
  AddBattleCounters(m_dicBattleCountV2, type, subType);
  if (result == 1) AddBattleWinCount(type, subType);
}

void DataCenterUser::AddBattleWinCount(int32_t type, int32_t subType) {
  AddBattleCounters(m_dicBattleWinCountV2, type, subType);
}

int32_t DataCenterUser::CounterOf(const OrderedMap<std::string, int32_t>& counters, int32_t type,
                                  int32_t subType) {
  // Type 0 without a subtype reads the overall total; a key never counted gives 0.
  const auto found = counters.find(subType > 0 ? GetBattleSubKey(type, subType) : std::to_string(type));
  return found == counters.end() ? 0 : found->second;
}

int32_t DataCenterUser::GetBattleCount(int32_t type, int32_t subType) const {
  return CounterOf(m_dicBattleCountV2, type, subType);
}

int32_t DataCenterUser::GetBattleWinCount(int32_t type, int32_t subType) const {
  return CounterOf(m_dicBattleWinCountV2, type, subType);
}

bool DataCenterUser::IsVip() const {
  return UtilTime::GetServerTime() < m_monthCardExpireTime;
}

// Compares days only; whether the card is still running is answered by IsVip.
bool DataCenterUser::MonthCardRewardCanGet() const {
  return UtilTime::GetAbsDaysDifference(m_monthCardRewardGetTime, UtilTime::GetServerTime()) > 0;
}

int32_t DataCenterUser::GetLifeDay() const {
  // Both ends are taken at midnight, so the hour of registration doesn't matter: registering
  // yesterday at 23:00 gives 1 day here and life day 2 as the result.
  const int64_t days =
      (static_cast<int64_t>(UtilTime::GetDayZeroHourSecond(0)) - UtilTime::GetDayZeroHourSecond(m_iRegDate)) /
      UtilTime::DAY_SECOND;
  return ClampedSum(days, 1);
}

void DataCenterUser::SetListInfullDetail(const std::optional<std::vector<DataInfullDetail>>& list) {
  if (!list) return;
  // An item already present keeps its entry, so a list arriving later doesn't undo what
  // AddPayIdBuyCount recorded; among duplicates in the list the first wins.
  for (const DataInfullDetail& detail : *list) dicInfullDetail.try_emplace(detail.itemId, detail);
}

// The result points into dicInfullDetail, so don't hold it across changes to that map.
const DataInfullDetail* DataCenterUser::GetDataInfullDetail(int32_t itemId) const {
  const auto found = dicInfullDetail.find(itemId);
  return found == dicInfullDetail.end() ? nullptr : &found->second;
}

void DataCenterUser::AddPayIdBuyCount(int32_t payId, bool isDouble) {
  // A first purchase creates the entry here, which is why its itemId is filled in next.
  DataInfullDetail& detail = dicInfullDetail[payId];
  detail.itemId = payId;
  // Only ever set here: a later purchase without the double leaves the mark in place.
  if (isDouble) detail.hasDouble = 1;
  detail.buyCount = ClampedSum(detail.buyCount, 1);
  detail.buyDate = UtilTime::GetServerTime();
}

std::string DataCenterUser::GetHeadPath() const {
  return m_iHead != 0 ? UtilSpritePath::GetHeadIconPath(m_iHead, EHeadType::square) : GetDefaultHead();
}

// Heads owned as items come first, then the role ids, which serve as head ids too. Without a role
// record only the item heads are listed.
std::vector<int32_t> DataCenterUser::GetHeads() const {
  std::vector<int32_t> heads;
  const DataCenter* dataCenter = DataCenter::instance;
  if (!dataCenter) return heads;
  for (const DataProp* prop :
       dataCenter->m_dataCenterProp->GetPropByType(static_cast<int32_t>(EPropType::Head)))
    heads.push_back(prop->GetPropId());
  if (const IRoleRecord* roster = dataCenter->RoleRecord())
    for (const int32_t roleId : roster->GetRoleIds()) heads.push_back(roleId);
  return heads;
}

int32_t DataCenterUser::GetTotalPower() const {
  const DataCenter* dataCenter = DataCenter::instance;
  const IRoleRecord* roster = dataCenter ? dataCenter->RoleRecord() : nullptr;
  // Counts the formation's power as the role record reports it, and 0 while there is no such
  // record.
  return roster ? roster->GetFormationTotalPower() : 0;
}

}  // namespace tv
