#pragma once
// The player's inventory (save record DataCenter_Prop, saved whole): every held item with its stacks by
// expiry time, and the lifetime totals obtained and consumed by item and by item type. It is also the
// front door of the five virtual items that live elsewhere: gold (1), diamonds (2), player experience
// (1003), battle-pass experience (1004) and daily task points (1005), so every reward entry and price
// [id, count] goes through here alike.
//
// Order matters: items, stacks and totals keep creation order (after a load, the text's order), and stacks
// are spent in that order. Stacks and items are never removed; an expired stack counts 0. Every change of
// a stored item saves the record (unless notSave), is reported to analytics and fires PropChangeEventArgs
// with the inventory as sender. Item rows come from the current tables (prop); an id without a row is
// ignored. Counts and totals never wrap. Main loop only.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "data/DataStructBase.h"
#include "data/RewardEntry.h"
#include "framework/GameEnums.h"
#include "framework/IntArray.h"
#include "framework/OrderedMap.h"

namespace tv {

class ConfigProp;
class DataCenterUser;

// One held item: a count per expiry stamp (0 = permanent; any other key is the server second at which
// that stack expires), in the order the stacks were created.
class DataProp {
 public:
  static RecordFieldList<DataProp> Fields();

  // Sets the id, adds to the stack (creating it) and records the current server time as obtained.
  void InitData(int32_t propId, int32_t propNum, int32_t expireTime);
  // Adds to the stack (creating it); a result below 0 becomes 0.
  void AddNum(int32_t expireTime, int32_t num);
  // Spends from the stacks in creation order, skipping expired ones; a remainder is dropped (callers
  // check GetNum first).
  void DescNum(int32_t count);
  // The sum of the unexpired stacks.
  int32_t GetNum() const;
  // Not limited, or some stack permanent or unexpired; counts are not looked at.
  bool isValid() const;
  // More than one stack, or one that is not permanent.
  bool isLimit() const;
  int32_t GetPropId() const { return propId; }
  // Does nothing: spending goes through DescNum.
  void DescProp(int32_t /*count*/) {}

  int32_t propId = 0;
  OrderedMap<int32_t, int32_t> mNumDic;
  // Server time the item was created, under its first stack's key; saved, read by nothing.
  OrderedMap<int32_t, int32_t> mNumGetDic;

 private:
  bool IsExpired(int32_t expireTime, int32_t now) const { return expireTime != 0 && now >= expireTime; }
};

class DataCenterProp final : public DataStructAuto<DataCenterProp> {
 public:
  using Entry = std::span<const int32_t>;
  using Entries = std::vector<RewardEntry>;

  static RecordFieldList<DataCenterProp> Fields();

  void Load() override { LoadFields(); }
  EGameSaveType GetDataKey() const override { return EGameSaveType::DataCenter_Prop; }

  // --- adding. The list and text forms skip a none or one-number entry with the engine error
  // "第{0}个道具长度不符合规范" ({0} counted from 0) and save after each entry.
  // Text entries "id,count[,hours]" separated by "|", source None.
  void AddProp(std::string_view propStr, int32_t propTime = 0);
  void AddProp(const IntRows& propData, PropSource source, int32_t propTime = 0);
  void AddProp(const Entries& propData, PropSource source, int32_t propTime = 0);
  // [id, count] is permanent; [id, count, hours >= 1] expires hours after propTime (>= 1) or else now;
  // hours <= 0 is permanent. Shorter entries add nothing.
  void AddProp(Entry propData, PropSource source, int32_t propTime = 0, bool notSave = false);
  // The core: ids <= 0 do nothing, virtual ids go to their owners, ids without a row do nothing.
  void AddProp(int32_t propId, int32_t propNum, PropSource source, int32_t expireTime = 0,
               bool notSave = false);
  // True when the id was one of the five virtual items and has been handled.
  bool AddVirtualProp(int32_t propId, int32_t propNum, PropSource source);

  // --- spending
  // Gold, diamonds or experience, or the held item; an item not held logs
  // "要扣除的道具未找到，propId={0}, expireTime={1}" (expireTime only names it).
  void DescProp(int32_t propId, int32_t propCount, int32_t expireTime, PropSource source,
                bool notSave = false);
  // The core: more than held logs "道具數量不足，propId={0}，propCount={1}" and changes nothing.
  void DescProp(DataProp& prop, int32_t propCount, PropSource source, bool notSave = false);
  void DescProp(const IntRows& propData, PropSource source);
  void DescProp(const Entries& propData, PropSource source);
  // The entry's third number, when present, names the expiry in the not-found message.
  void DescProp(Entry propData, PropSource source, bool notSave = false);
  void DescProp(std::string_view propStr, PropSource source);
  // True when the id was gold, diamonds or player experience and has been handled.
  bool DescVirtualProp(int32_t propId, int32_t propCount, PropSource source);

  // All or nothing: false, spending nothing, unless every id is held at least as often as the entries
  // ask for it in total.
  bool JudgeAndDescProp(const IntRows& propData, PropSource source);
  bool JudgeAndDescProp(const Entries& propData, PropSource source);
  bool JudgeAndDescProp(Entry propData, PropSource source);
  bool JudgeAndDescProp(std::string_view propStr, PropSource source);
  bool JudgeAndDescProp(int32_t boxId, int32_t boxNum, PropSource source);
  // Whether the counts asked for, summed per id, are all held.
  bool HaveEnoughProp(const IntRows& propData) const;
  bool HaveEnoughProp(const Entries& propData) const;
  bool HaveEnoughProp(Entry propData) const;
  bool HaveEnoughProp(std::string_view propStr) const;
  bool HaveEnoughProp(int32_t propId, int32_t propNum) const;

  // --- counting and lists
  // Virtual items included (1005 only when held as an item).
  int32_t GetPropCount(int32_t propId) const;
  // True for 1, 2, 1003 and 1004 with their counts; false and 0 otherwise.
  bool GetVirtualPropCount(int32_t propId, int32_t& count) const;
  bool HasProp(int32_t propId) const { return GetPropCount(propId) > 0; }
  DataProp* FindProp(int32_t propId);
  const DataProp* FindProp(int32_t propId) const;
  // Valid held items listed in the bag (row inBag 1), in inventory order; spent-out items included.
  std::vector<const DataProp*> GetInBagProp() const;
  std::vector<const DataProp*> GetPropByType(int32_t propType) const;
  int32_t GetSameTypePropCount(int32_t propType) const;

  // --- lifetime totals, capped at 2,000,000,000 (item type 0 is not recorded)
  void AddHistoryObtain(int32_t propId, int32_t propNum);
  void AddHistoryConsume(int32_t propId, int32_t propNum);
  void AddHistoryTypeObtain(int32_t propType, int32_t propNum);
  void AddHistoryTypeConsume(int32_t propType, int32_t propNum);
  // Gold and diamonds answer the profile's totals.
  int32_t GetHistoryObtain(int32_t propId) const;
  int32_t GetHistoryConsume(int32_t propId) const;
  int32_t GetHistoryTypeObtain(int32_t propType) const;
  int32_t GetHistoryTypeConsume(int32_t propType) const;

  // --- saved fields
  OrderedMap<int32_t, DataProp> m_dicProps;
  OrderedMap<int32_t, int32_t> m_dicObtain;
  OrderedMap<int32_t, int32_t> m_dicConsume;
  OrderedMap<int32_t, int32_t> m_dicTypeObtain;
  OrderedMap<int32_t, int32_t> m_dicTypeConsume;

 private:
  // Walks a list's entries, skipping (and logging) none and one-number entries.
  template <class Each>
  static void ForEachEntry(const IntRows& entries, Each each);
  template <class Each>
  static void ForEachEntry(const Entries& entries, Each each);
  // The list's entries of at least two numbers, viewing the list; none and one-number entries are logged
  // and left out.
  template <class List>
  static std::vector<Entry> UsableEntries(const List& entries);
  bool HaveEnough(std::span<const Entry> entries) const;
  template <class List>
  bool JudgeAndDesc(const List& entries, PropSource source);
};

}  // namespace tv
