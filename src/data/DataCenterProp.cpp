/*
 * Grants, spends and counts items. Texts, row lists and entry lists are all cut down to entries of
 * [id, count, optional hours]. Ids such as 1 (gold) and 2 (diamonds) are virtual and go to the
 * profile, the battle pass or the daily tasks; other ids are stacks keyed by expiry second, with 0
 * for stock without a limit. A change to a stack updates the history totals, saves unless told not
 * to, and ends with analytics and the change event. The JudgeAndDescProp calls check the whole
 * price before spending, while the list forms of DescProp treat each entry alone.
 */
#include "data/DataCenterProp.h"

#include <cstdint>
#include <limits>
#include <string>
#include <unordered_map>

#include "data/DataCenterUser.h"
#include "data/IAnalyticsTools.h"
#include "data/IBattlePassManager.h"
#include "data/IRegularTaskManager.h"
#include "data/ISailingManager.h"
#include "data/PlayerDataSupport.h"
#include "data/PlayerRecords.h"
#include "engine/core/Runtime.h"
#include "framework/Log.h"
#include "framework/PlayerEventArgs.h"
#include "framework/UtilString.h"
#include "framework/UtilTime.h"

namespace tv {
namespace {

using player_data::ClampedSum;
using player_data::LogBadEntry;

constexpr int32_t kBoxType = static_cast<int32_t>(EPropType::Box);

// Looks the service up again on every call and needs a current runtime; callers test the result
// for null.
template <class Service>
Service* Neighbour() {
  return engine::Runtime::Current().FindService<Service>();
}

void ReportAddProp(int32_t propId, std::string_view name, int32_t change, PropSource source) {
  if (auto* analytics = Neighbour<IAnalyticsTools>()) analytics->SendAddProp(propId, name, change, source);
}

// The ids match the cases of AddVirtualProp, which need a name here because they are handled
// before a config row is looked up.
std::string_view VirtualName(int32_t propId) {
  switch (propId) {
    case 1:
      return "金币";
    case 2:
      return "钻石";
    case 1003:
      return "船长经验";
    case 1004:
      return "冒险执照经验";
    case 1005:
      return "日常任务积分";
    default:
      return {};
  }
}

// Negates in 64 bits, because the opposite of -2147483648 does not fit an int32_t; it comes out as
// 2147483647.
int32_t Negated(int32_t count) {
  return ClampedSum(0, -static_cast<int64_t>(count));
}

// "2001,3|2002,1,24" gives two entries, [2001, 3] and [2002, 1, 24].
IntRows ParseEntries(std::string_view text) {
  return UtilString::SplitStrToIntArr2(text, "|", ",");
}

}  // namespace

// ---------------------------------------------------------------- DataProp

RecordFieldList<DataProp> DataProp::Fields() {
  return RecordFieldsOf<DataProp>()
      .Field("propId", &DataProp::propId)
      .Field("mNumDic", &DataProp::mNumDic)
      .Field("mNumGetDic", &DataProp::mNumGetDic);
}

// Meant for a fresh record: the count is added to what the stack holds, not set. The time of
// receipt is stamped here and not in AddNum.
void DataProp::InitData(int32_t id, int32_t propNum, int32_t expireTime) {
  propId = id;
  AddNum(expireTime, propNum);
  mNumGetDic.insert_or_assign(expireTime, UtilTime::GetServerTime());
}

// A missing stack is created at 0 first. The last argument is the floor: 5 with -8 added gives 0,
// not -3.
void DataProp::AddNum(int32_t expireTime, int32_t num) {
  int32_t& stack = mNumDic[expireTime];
  stack = ClampedSum(stack, num, 0);
}

// Takes from the unexpired stacks in map order until the count is used up: 4 from stacks of 3 and
// 5 leaves 0 and 4. A count above the holdings empties them and the rest is dropped, so DescProp
// compares with GetNum first. Emptied stacks stay in the map.
void DataProp::DescNum(int32_t count) {
  const int32_t now = UtilTime::GetServerTime();
  std::vector<int32_t> keys;
  keys.reserve(mNumDic.size());
  for (const auto& [key, stack] : mNumDic) keys.push_back(key);
  for (const int32_t key : keys) {
    if (count <= 0) break;
    if (IsExpired(key, now)) continue;
    int32_t& stack = mNumDic.at(key);
    if (stack < count) {
      count -= stack;
      stack = 0;
    } else {
      stack -= count;
      count = 0;
    }
  }
}

// The sum is 64-bit because several large stacks together can pass the int32_t range; the result
// is then clamped.
int32_t DataProp::GetNum() const {
  const int32_t now = UtilTime::GetServerTime();
  int64_t sum = 0;
  for (const auto& [key, stack] : mNumDic)
    if (!IsExpired(key, now)) sum += stack;
  return ClampedSum(sum, 0);
}

// Looks at expiry, not at counts: an item without a limit is valid even with 0 left, and so is a
// limited one with an empty stack that has not expired.
bool DataProp::isValid() const {
  if (!isLimit()) return true;
  const int32_t now = UtilTime::GetServerTime();
  for (const auto& [key, stack] : mNumDic)
    if (!IsExpired(key, now)) return true;
  return false;
}

// Keys are unique, so with two or more at least one is a real expiry. {0: 5} is unlimited; {0: 5,
// T: 2} and {T: 2} are limited; an empty map is not.
bool DataProp::isLimit() const {
  return mNumDic.size() > 1 || (mNumDic.size() == 1 && mNumDic.begin()->first != 0);
}

// ---------------------------------------------------------------- DataCenterProp

RecordFieldList<DataCenterProp> DataCenterProp::Fields() {
  using P = DataCenterProp;
  return RecordFieldsOf<P>()
      .Field("m_dicProps", &P::m_dicProps)
      .Field("m_dicObtain", &P::m_dicObtain)
      .Field("m_dicConsume", &P::m_dicConsume)
      .Field("m_dicTypeObtain", &P::m_dicTypeObtain)
      .Field("m_dicTypeConsume", &P::m_dicTypeConsume);
}

// Guarantees each callback an id and a count. A null list does nothing; a null or too short row is
// logged by its index and skipped, and the rows after it still run.
template <class Each>
void DataCenterProp::ForEachEntry(const IntRows& entries, Each each) {
  if (!entries) return;
  for (size_t i = 0; i < entries->size(); ++i) {
    const IntArray& entry = (*entries)[i];
    if (!entry || entry->size() < 2) {
      LogBadEntry(i);
      continue;
    }
    // The entry is a view into the row, so it must not outlive the list.
    each(Entry(*entry));
  }
}

template <class Each>
void DataCenterProp::ForEachEntry(const Entries& entries, Each each) {
  for (size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].size() < 2) {
      LogBadEntry(i);
      continue;
    }
    each(Entry(entries[i]));
  }
}

void DataCenterProp::AddProp(std::string_view propStr, int32_t propTime) {
  AddProp(ParseEntries(propStr), PropSource::None, propTime);
}

// Each entry is granted separately with saving on, so three ordinary items mean three saves and
// three change events.
void DataCenterProp::AddProp(const IntRows& propData, PropSource source, int32_t propTime) {
  ForEachEntry(propData, [&](Entry entry) { AddProp(entry, source, propTime, false); });
}

void DataCenterProp::AddProp(const Entries& propData, PropSource source, int32_t propTime) {
  ForEachEntry(propData, [&](Entry entry) { AddProp(entry, source, propTime, false); });
}

// The third number is a lifetime in hours, counted from propTime when that is 1 or more, otherwise
// from the server time. [2001, 2, 24] with propTime 1000 expires at 1000 + 24 × HOUR_SECOND.
// Without a third number, or with one below 1, the expiry stays 0.
void DataCenterProp::AddProp(Entry propData, PropSource source, int32_t propTime, bool notSave) {
  if (propData.size() < 2) return;
  int32_t expireTime = 0;
  if (propData.size() >= 3 && propData[2] >= 1) {
    const int64_t base = propTime >= 1 ? propTime : UtilTime::GetServerTime();
    expireTime = ClampedSum(base, static_cast<int64_t>(propData[2]) * UtilTime::HOUR_SECOND);
  }
  AddProp(propData[0], propData[1], source, expireTime, notSave);
}

void DataCenterProp::AddProp(int32_t propId, int32_t propNum, PropSource source, int32_t expireTime,
                             bool notSave) {
  if (propId <= 0) return;
  // Virtual ids leave here, before the row lookup, so they need no config row and enter neither
  // the stacks nor the history totals of this record.
  if (AddVirtualProp(propId, propNum, source)) return;
  const ConfigProp* row = ConfigTables::PropRow(propId);
  if (!row) return;
  // One lookup serves both cases: a new record still lacks its id, which InitData sets, while an
  // existing one only gains stock.
  auto [found, created] = m_dicProps.try_emplace(propId);
  if (created)
    found->second.InitData(propId, propNum, expireTime);
  else
    found->second.AddNum(expireTime, propNum);
  AddHistoryObtain(propId, propNum);
  AddHistoryTypeObtain(row->type, propNum);
  if (!notSave) Save();
  // Boxes are also tracked by the sailing module, which receives notSave so that it knows the
  // caller holds saves back.
  if (row->type == kBoxType)
    if (auto* sailing = Neighbour<ISailingManager>()) sailing->AddBoxProp(propId, propNum, notSave);
  ReportAddProp(propId, row->propName, propNum, source);
  // Sent last, with the total after the grant, so listeners that read the record find the stock
  // and history already updated.
  player_data::Fire(
      this, PropChangeEventArgs::Create(propId, expireTime, propNum, found->second.GetNum(), row->type));
}

// True means the id is virtual, even if its owner is absent; AddProp then stops and opens no stack
// for it.
bool DataCenterProp::AddVirtualProp(int32_t propId, int32_t propNum, PropSource source) {
  DataCenterUser* profile = records::User();
  switch (propId) {
    case 1:
      if (profile) profile->AddGold(propNum, source);
      break;
    case 2:
      if (profile) profile->AddDiamond(propNum);
      break;
    case 1003:
      if (profile) profile->AddExp(propNum);
      break;
    case 1004:
      if (auto* battlePass = Neighbour<IBattlePassManager>()) battlePass->AddExp(propNum);
      break;
    case 1005:
      if (auto* tasks = Neighbour<IRegularTaskManager>()) tasks->AddDailyPoint(propNum);
      break;
    default:
      return false;
  }
  ReportAddProp(propId, VirtualName(propId), propNum, source);
  return true;
}

// The expiry appears only in the error line. It does not choose a stack: DescNum draws on whatever
// has not expired.
void DataCenterProp::DescProp(int32_t propId, int32_t propCount, int32_t expireTime, PropSource source,
                              bool notSave) {
  if (DescVirtualProp(propId, propCount, source)) return;
  if (DataProp* prop = FindProp(propId)) {
    DescProp(*prop, propCount, source, notSave);
    return;
  }
  Log::Error("要扣除的道具未找到，propId={0}, expireTime={1}", propId, expireTime);
}

// All or nothing for one item: with 3 held and 5 asked, the refusal is logged and stock, history
// and events stay untouched. Without this check DescNum would take the 3.
void DataCenterProp::DescProp(DataProp& prop, int32_t propCount, PropSource source, bool notSave) {
  if (prop.GetNum() < propCount) {
    Log::Error("道具數量不足，propId={0}，propCount={1}", prop.propId, propCount);
    return;
  }
  prop.DescNum(propCount);
  const ConfigProp* row = ConfigTables::PropRow(prop.propId);
  // An item without a row can still be spent; its type is then 0, which the per-type totals
  // ignore.
  const int32_t type = row ? row->type : 0;
  AddHistoryConsume(prop.propId, propCount);
  AddHistoryTypeConsume(type, propCount);
  if (type == kBoxType)
    if (auto* sailing = Neighbour<ISailingManager>()) sailing->DecBoxDic(prop.propId, propCount);
  if (!notSave) Save();
  ReportAddProp(prop.propId, row ? std::string_view(row->propName) : std::string_view(), Negated(propCount),
                source);
  // The expiry is sent as 0 because one spend can draw on several stacks.
  player_data::Fire(this,
                    PropChangeEventArgs::Create(prop.propId, 0, Negated(propCount), prop.GetNum(), type));
}

// Entries are independent: one that cannot be paid is logged and the others are still spent. Use
// JudgeAndDescProp where the price must be paid whole or not at all.
void DataCenterProp::DescProp(const IntRows& propData, PropSource source) {
  ForEachEntry(propData, [&](Entry entry) { DescProp(entry, source, false); });
}

void DataCenterProp::DescProp(const Entries& propData, PropSource source) {
  ForEachEntry(propData, [&](Entry entry) { DescProp(entry, source, false); });
}

void DataCenterProp::DescProp(Entry propData, PropSource source, bool notSave) {
  if (propData.size() < 2) return;
  DescProp(propData[0], propData[1], propData.size() >= 3 ? propData[2] : 0, source, notSave);
}

void DataCenterProp::DescProp(std::string_view propStr, PropSource source) {
  DescProp(ParseEntries(propStr), source);
}

// Spending is a grant of the negated count, so the owner applies its own limits. For other ids
// false sends the caller on to the stacks.
bool DataCenterProp::DescVirtualProp(int32_t propId, int32_t propCount, PropSource source) {
  DataCenterUser* profile = records::User();
  const int32_t change = Negated(propCount);
  switch (propId) {
    case 1:
      if (profile) profile->AddGold(change, source);
      break;
    case 2:
      if (profile) profile->AddDiamond(change);
      break;
    case 1003:
      if (profile) profile->AddExp(change);
      break;
    default:
      return false;
  }
  ReportAddProp(propId, VirtualName(propId), change, source);
  return true;
}

// The result holds views, not copies, so the list passed in must live as long as they are used.
template <class List>
std::vector<DataCenterProp::Entry> DataCenterProp::UsableEntries(const List& entries) {
  std::vector<Entry> usable;
  ForEachEntry(entries, [&](Entry entry) { usable.push_back(entry); });
  return usable;
}

bool DataCenterProp::HaveEnough(std::span<const Entry> entries) const {
  // One price may name an id twice: it is affordable only when the total of that id is held.
  OrderedMap<int32_t, int64_t> needed;
  // Prices of [2001, 3] and [2001, 4] need 7 together, so 5 held is too little although each entry
  // alone would pass. The totals are 64-bit so that adding up counts cannot wrap.
  for (const Entry entry : entries) needed[entry[0]] += entry[1];
  for (const auto& [propId, count] : needed)
    if (GetPropCount(propId) < count) return false;
  return true;
}

template <class List>
bool DataCenterProp::JudgeAndDesc(const List& entries, PropSource source) {
  // One walk for the check and the spending, so each bad entry is logged once.
  const std::vector<Entry> usable = UsableEntries(entries);
  // The full price is checked before the first entry is spent, so a refusal leaves all balances as
  // they were.
  if (!HaveEnough(usable)) return false;
  for (const Entry entry : usable) {
    if (DescVirtualProp(entry[0], entry[1], source)) continue;
    // Only a count of 0 can pass the check without the item being held: there is nothing to spend.
    if (DataProp* prop = FindProp(entry[0])) DescProp(*prop, entry[1], source, false);
  }
  return true;
}

bool DataCenterProp::JudgeAndDescProp(const IntRows& propData, PropSource source) {
  return JudgeAndDesc(propData, source);
}

bool DataCenterProp::JudgeAndDescProp(const Entries& propData, PropSource source) {
  return JudgeAndDesc(propData, source);
}

// Copies the single entry into a one-element list to share the same check and spending as the list
// forms.
bool DataCenterProp::JudgeAndDescProp(Entry propData, PropSource source) {
  return JudgeAndDesc(Entries{RewardEntry(propData.begin(), propData.end())}, source);
}

bool DataCenterProp::JudgeAndDescProp(std::string_view propStr, PropSource source) {
  return JudgeAndDesc(ParseEntries(propStr), source);
}

bool DataCenterProp::JudgeAndDescProp(int32_t boxId, int32_t boxNum, PropSource source) {
  return JudgeAndDesc(Entries{{boxId, boxNum}}, source);
}

bool DataCenterProp::HaveEnoughProp(const IntRows& propData) const {
  return HaveEnough(UsableEntries(propData));
}

bool DataCenterProp::HaveEnoughProp(const Entries& propData) const {
  return HaveEnough(UsableEntries(propData));
}

// The temporary list lives until the end of the return expression, which covers the views
// UsableEntries makes. Storing those views in a local first would leave them dangling.
bool DataCenterProp::HaveEnoughProp(Entry propData) const {
  return HaveEnough(UsableEntries(Entries{RewardEntry(propData.begin(), propData.end())}));
}

bool DataCenterProp::HaveEnoughProp(std::string_view propStr) const {
  return HaveEnough(UsableEntries(ParseEntries(propStr)));
}

bool DataCenterProp::HaveEnoughProp(int32_t propId, int32_t propNum) const {
  return HaveEnough(UsableEntries(Entries{{propId, propNum}}));
}

// Virtual balances come first; for stacks only unexpired stock counts, the same figure DescProp
// checks against.
int32_t DataCenterProp::GetPropCount(int32_t propId) const {
  int32_t count = 0;
  if (GetVirtualPropCount(propId, count)) return count;
  const DataProp* prop = FindProp(propId);
  return prop ? prop->GetNum() : 0;
}

// The count is zeroed up front, so 1004 reads as 0 without a battle pass service. False means the
// caller must look in the stacks.
bool DataCenterProp::GetVirtualPropCount(int32_t propId, int32_t& count) const {
  const DataCenterUser* profile = records::User();
  count = 0;
  switch (propId) {
    case 1:
      count = profile ? profile->GetGold() : 0;
      return true;
    case 2:
      count = profile ? profile->GetDiamond() : 0;
      return true;
    case 1003:
      count = profile ? profile->GetTotalExp() : 0;
      return true;
    case 1004:
      if (const auto* battlePass = Neighbour<IBattlePassManager>()) count = battlePass->GetExp();
      return true;
    default:
      return false;
  }
}

// The pointer leads into m_dicProps: use it at once rather than keep it across changes to the map.
DataProp* DataCenterProp::FindProp(int32_t propId) {
  const auto found = m_dicProps.find(propId);
  return found == m_dicProps.end() ? nullptr : &found->second;
}

const DataProp* DataCenterProp::FindProp(int32_t propId) const {
  const auto found = m_dicProps.find(propId);
  return found == m_dicProps.end() ? nullptr : &found->second;
}

// Filters by isValid, not by count, so an unlimited item spent down to 0 is still listed. The
// pointers refer to records in m_dicProps.
std::vector<const DataProp*> DataCenterProp::GetInBagProp() const {
  std::vector<const DataProp*> list;
  for (const auto& [propId, prop] : m_dicProps) {
    const ConfigProp* row = ConfigTables::PropRow(propId);
    if (row && row->inBag == 1 && prop.isValid()) list.push_back(&prop);
  }
  return list;
}

std::vector<const DataProp*> DataCenterProp::GetPropByType(int32_t propType) const {
  std::vector<const DataProp*> list;
  for (const auto& [propId, prop] : m_dicProps) {
    const ConfigProp* row = ConfigTables::PropRow(propId);
    if (row && row->type == propType && prop.isValid()) list.push_back(&prop);
  }
  return list;
}

int32_t DataCenterProp::GetSameTypePropCount(int32_t propType) const {
  int64_t sum = 0;
  for (const DataProp* prop : GetPropByType(propType)) sum += prop->GetNum();
  return ClampedSum(sum, 0);
}

void DataCenterProp::AddHistoryObtain(int32_t propId, int32_t propNum) {
  player_data::AddCappedTotal(m_dicObtain, propId, propNum);
}

void DataCenterProp::AddHistoryConsume(int32_t propId, int32_t propNum) {
  player_data::AddCappedTotal(m_dicConsume, propId, propNum);
}

// Type 0 is what DescProp passes for an item without a row, so it gets no total.
void DataCenterProp::AddHistoryTypeObtain(int32_t propType, int32_t propNum) {
  if (propType != 0) player_data::AddCappedTotal(m_dicTypeObtain, propType, propNum);
}

void DataCenterProp::AddHistoryTypeConsume(int32_t propType, int32_t propNum) {
  if (propType != 0) player_data::AddCappedTotal(m_dicTypeConsume, propType, propNum);
}

// Gold and diamonds are read from the profile, because AddProp hands them over before it reaches
// the totals kept here.
int32_t DataCenterProp::GetHistoryObtain(int32_t propId) const {
  if (propId == 1 || propId == 2) {
    const DataCenterUser* profile = records::User();
    return profile ? profile->GetHistoryObtain(propId) : 0;
  }
  return player_data::TotalOf(m_dicObtain, propId);
}

int32_t DataCenterProp::GetHistoryConsume(int32_t propId) const {
  if (propId == 1 || propId == 2) {
    const DataCenterUser* profile = records::User();
    return profile ? profile->GetHistoryConsume(propId) : 0;
  }
  return player_data::TotalOf(m_dicConsume, propId);
}

int32_t DataCenterProp::GetHistoryTypeObtain(int32_t propType) const {
  return player_data::TotalOf(m_dicTypeObtain, propType);
}

int32_t DataCenterProp::GetHistoryTypeConsume(int32_t propType) const {
  return player_data::TotalOf(m_dicTypeConsume, propType);
}

}  // namespace tv
