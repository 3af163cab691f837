/*
 * Converts rewards, grants them and shows them, and owns the player records that receive them. A
 * reward granted for show passes through ConvertOne, which settles ownership and random draws,
 * then through AddEntityAt and RouteEntity, which pick the record by id, and last through the
 * window hooks, with the new-crew reveal put before the labels or the pop-up. The records are made
 * at construction and again by ResetDataCenter. InitData lists them in the registry that LoadAll
 * and SaveAll walk, so it must run before those two, and again after a reset.
 */
#include "data/DataCenter.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "data/ConfigTables.h"
#include "data/GameSaveManager.h"
#include "data/PlayerDataSupport.h"
#include "data/UtilSpritePath.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "framework/UtilString.h"

namespace tv {
namespace {

using player_data::LogBadEntry;

// Crew 10005 has the fragment 20005. That id lies outside the ranges RouteEntity tests, so crew
// fragments end up in the inventory.
constexpr int32_t kFragmentOffset = 10000;
constexpr int32_t kAntiqueCurrency = static_cast<int32_t>(EPropId::AntiqueShopCurrency);
constexpr int32_t kUnknownQuality = 3;

// Calls each(entry, index) for every present entry of the table array in order; a missing one is logged
// as a bad entry and skipped.
template <class Each>
void ForEachEntry(const IntRows& rows, Each&& each) {
  if (!rows) return;
  for (size_t i = 0; i < rows->size(); ++i) {
    // The index counts missing entries too, so a logged position is the one in the source array.
    if (const IntArray& entry = (*rows)[i])
      each(*entry, i);
    else
      LogBadEntry(i);
  }
}

// count × repeatCount without wrapping.
int32_t Times(int64_t count, int64_t repeatCount) {
  // Callers pass values of 32-bit size, so the 64-bit product cannot overflow before the clamp; a
  // product of 3,000,000,000 becomes 2,147,483,647.
  return static_cast<int32_t>(std::clamp<int64_t>(count * repeatCount, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

// The window of that class name, loaded when needed; null without the UI layer's fetcher, a window
// manager or a template.
UIWindow* FetchWindow(std::string_view name) {
  return DataCenter::windowFetcher ? DataCenter::windowFetcher(name) : nullptr;
}

// The new-crew reveal first when the list holds crew, then `next` once it closes; `next` at once
// otherwise, or when the reveal cannot be shown (the rewards are still shown).
void AfterNewRoleReveal(const IRoleRecord* roster, const DataCenter::RewardList& rewards,
                        std::function<void()> next) {
  if (roster && roster->HaveRole(rewards) && DataCenter::newRoleRevealOpener) {
    if (UIWindow* reveal = FetchWindow(DataCenter::kNewRoleRevealWindowName)) {
      // `next` is moved only here, on the path that returns, so the call below still finds it
      // whole when the window could not be fetched.
      DataCenter::newRoleRevealOpener(*reveal, rewards, std::move(next));
      return;
    }
  }
  next();
}

void ShowFlyRewards(const DataCenter::RewardList& rewards, engine::Vector2 screenPoint) {
  UIWindow* window = FetchWindow(DataCenter::kFlyRewardsWindowName);
  if (window && DataCenter::flyRewardsOpener) DataCenter::flyRewardsOpener(*window, rewards, 0, screenPoint);
}

void ShowEarnRewards(const DataCenter::RewardList& rewards, PropSource source,
                     DataCenter::CloseCallback call) {
  UIWindow* window = FetchWindow(DataCenter::kEarnRewardsWindowName);
  if (window && DataCenter::earnRewardsOpener) {
    DataCenter::earnRewardsOpener(*window, rewards, source, std::move(call));
    return;
  }
  // No pop-up to close: the caller's continuation must still run.
  if (call) call();
}

}  // namespace

void DataCenter::SetSystemVersion(std::string_view version) {
  m_sSystemVersion = std::string(version);
  const size_t lastDot = version.rfind('.');
  std::string digits;
  if (lastDot != std::string_view::npos) {
    // Only a capital "V" and the dots are dropped; any other letter reaches StrToInt, so "v1.2.3"
    // is read as "v12".
    for (const char c : version.substr(0, lastDot))
      if (c != 'V' && c != '.') digits.push_back(c);
  }
  m_intMainVersion = UtilString::StrToInt(digits);
  engine::Log::Info("m_sSystemVersion:" + m_sSystemVersion +
                    " m_intMainVersion:" + std::to_string(m_intMainVersion));
}

DataCenter::DataCenter() {
  // The member initialisers have already run, so a maker gets a data centre whose seven other
  // records exist.
  MakeSubsystemRecords();
}

void DataCenter::MakeSubsystemRecords() {
  // Everything is cleared before the makers run: without a maker the record is then null, and no
  // old roster or ship stays behind in one of the three views of it.
  m_dataCenterRole.reset();
  m_dataCenterBoat.reset();
  roleRecord_.reset();
  boatRecord_.reset();
  roleEntry_.reset();
  boatEntry_.reset();
  if (makeRoleRecord) makeRoleRecord(*this);
  if (makeBoatRecord) makeBoatRecord(*this);
}

void DataCenter::Awake() {
  SingletonGameObject<DataCenter>::Awake();
  GetRuntime().KeepAcrossScenes(&GetObject());
}

void DataCenter::OnPause(bool paused) {
  // Going to the background does nothing; on the way back a user id of 0 counts as not logged in.
  if (paused) return;
  if (m_dataCenterUser && m_dataCenterUser->GetUserId() != 0 && onReturnWithUser)
    onReturnWithUser(GetRuntime());
}

// ---------------------------------------------------------------- registry

void DataCenter::InitData() {
  // Clearing lets go of the records from before a reset. The calls below then fix the load and
  // save order, so moving one changes when its record loads relative to the others.
  m_dataDic.clear();
  Register(m_dataCenterUser);
  Register(m_dataCenterProp);
  RegisterSubsystemRecord(roleEntry_);
  RegisterSubsystemRecord(boatEntry_);
  RegisterListed(EGameSaveType::Port);
  RegisterListed(EGameSaveType::Adventure);
  RegisterListed(EGameSaveType::Sailing);
  RegisterListed(EGameSaveType::SailLog);
  RegisterListed(EGameSaveType::MainTask);
  Register(m_dataCenterCase);
  Register(m_dataCenterCollection);
  RegisterListed(EGameSaveType::Adventure_Map);
  RegisterListed(EGameSaveType::Beginner);
  Register(m_dataCenterMainStage);
  RegisterListed(EGameSaveType::Function);
  Register(m_dataCenterDungeon);
  RegisterListed(EGameSaveType::RegularTask);
  RegisterListed(EGameSaveType::RoleCollect);
  RegisterListed(EGameSaveType::BattlePass);
  RegisterListed(EGameSaveType::Trading);
  RegisterListed(EGameSaveType::Shop);
  Register(m_dataCenterTrials);
  RegisterListed(EGameSaveType::SevenTask);
  RegisterListed(EGameSaveType::Gift);
}

void DataCenter::RegisterSubsystemRecord(const std::optional<RegistryEntry>& entry) {
  // The key is the class the setter was given, which is the type Load<T> and Save<T> must name to
  // find the record.
  if (entry) m_dataDic.insert_or_assign(entry->type, entry->record);
}

void DataCenter::RegisterListed(EGameSaveType key) {
  const auto listed = listedRecords_.find(key);
  if (listed == listedRecords_.end()) return;
  // The shared_ptr is built from an empty owner and a raw pointer, so it tests as non-null but
  // never deletes the record. This is needed because the listed records are not owned here; they
  // must outlive the registry entry.
  m_dataDic.insert_or_assign(
      listed->second.type,
      std::shared_ptr<DataStructBase>(std::shared_ptr<DataStructBase>(), listed->second.record));
}

void DataCenter::LoadAll() {
  // The null test is needed because the record fields are public and are registered as they stand,
  // even when empty.
  for (const auto& [type, record] : m_dataDic)
    if (record) record->Load();
}

void DataCenter::SaveAll() {
  for (const auto& [type, record] : m_dataDic)
    if (record) record->Save();
}

DataStructBase* DataCenter::Registered(std::type_index type) const {
  const auto found = m_dataDic.find(type);
  return found == m_dataDic.end() ? nullptr : found->second.get();
}

void DataCenter::ResetDataCenter() {
  // This must come before MakeSubsystemRecords, which clears the roster. The registry can keep the
  // old roster alive until the next InitData, so dropping the pointer alone would not end its
  // subscriptions.
  if (IRoleRecord* roster = RoleRecord()) roster->UnRegisterEvents();
  m_dataCenterUser = std::make_shared<DataCenterUser>();
  m_dataCenterProp = std::make_shared<DataCenterProp>();
  MakeSubsystemRecords();
  m_dataCenterCase = std::make_shared<DataCenterCase>();
  m_dataCenterCollection = std::make_shared<DataCenterCollection>();
  m_dataCenterDungeon = std::make_shared<DataCenterDungeon>();
  m_dataCenterMainStage = std::make_shared<DataCenterMainStage>();
  m_dataCenterTrials = std::make_shared<DataCenterTrials>();
  FrameworkEntry::GetModule<GameSaveManager>()->ResetUploads();
}

// ---------------------------------------------------------------- granting

void DataCenter::AddEntity(const RewardEntry& data, PropSource source, int32_t propTime) {
  // A lone entry has no place in a list, so an error about it reports position 0.
  AddEntityAt(data, 0, source, propTime);
}

void DataCenter::AddEntity(const IntRows& data, PropSource source, int32_t propTime) {
  ForEachEntry(data, [&](const RewardEntry& entry, size_t i) { AddEntityAt(entry, i, source, propTime); });
}

void DataCenter::AddEntity(const RewardList& data, PropSource source, int32_t propTime) {
  for (size_t i = 0; i < data.size(); ++i) AddEntityAt(data[i], i, source, propTime);
}

void DataCenter::AddEntityAt(std::span<const int32_t> data, size_t index, PropSource source,
                             int32_t propTime) {
  // An antique id alone is one copy; every other kind needs its count.
  if (data.empty() || (data.size() < 2 && !IsCollectionId(data[0]))) {
    LogBadEntry(index);
    return;
  }
  const int32_t id = data[0];
  if (IsRandomBox(id)) {
    // Only an antique id can get past the first check without a count; this stops the loop below
    // from reading a count that is not there.
    if (data.size() < 2) {
      LogBadEntry(index);
      return;
    }
    // A drawn entry goes straight to RouteEntity, without another box test, so a box drawn from a
    // box is not opened here.
    for (int32_t draw = 0; draw < data[1]; ++draw)
      if (const std::optional<RewardEntry> drawn = GetRandomdReward(id))
        RouteEntity(*drawn, source, propTime);
    return;
  }
  RouteEntity(data, source, propTime);
}

// Needs a non-empty entry, with a count for every kind but an antique, since data[1] is read
// unchecked. AddEntityAt makes sure of this before it calls.
void DataCenter::RouteEntity(std::span<const int32_t> data, PropSource source, int32_t propTime) {
  const int32_t id = data[0];
  if (IsRoleId(id)) {
    // Without a roster the crew entry is dropped; it does not fall through to the inventory.
    if (IRoleRecord* roster = RoleRecord()) roster->AddRole(id, source, data[1]);
  } else if (IsCollectionId(id)) {
    m_dataCenterCollection->AddCollection(data);
  } else if (id == kAntiqueCurrency) {
    // The museum shop spends the collection record's currency; nothing reads item 11 from the bag.
    m_dataCenterCollection->AddCurrency(data[1]);
  } else if (!IsCollectionFragmentId(id)) {
    // The whole entry is passed on, so the hours of a three-number entry reach the inventory.
    m_dataCenterProp->AddProp(data, source, propTime, false);
  } else {
    m_dataCenterCollection->AddCollectionFragment(id, data[1]);
  }
}

// ---------------------------------------------------------------- conversion

DataCenter::RewardList DataCenter::ConvertEntityReward(const IntRows& rewards) const {
  RewardList out;
  ForEachEntry(rewards, [&](const RewardEntry& entry, size_t i) { ConvertOne(entry, i, out); });
  return out;
}

DataCenter::RewardList DataCenter::ConvertEntityReward(const RewardList& rewards) const {
  RewardList out;
  for (size_t i = 0; i < rewards.size(); ++i) ConvertOne(rewards[i], i, out);
  return out;
}

void DataCenter::ConvertOne(std::span<const int32_t> data, size_t index, RewardList& out) const {
  // The same test as in AddEntityAt, so an entry dropped here would not have been granted either.
  if (data.empty() || (data.size() < 2 && !IsCollectionId(data[0]))) {
    LogBadEntry(index);
    return;
  }
  const int32_t id = data[0];
  const int32_t count = data.size() < 2 ? 1 : data[1];
  // Copies the entry whole, hours included, whereas the rewritten entries below carry just an id
  // and a count.
  const auto unchanged = [&] { out.emplace_back(data.begin(), data.end()); };

  if (IsRoleId(id)) {
    // The fragment id follows from the crew id, so a crew id without its row still converts.
    const int32_t fragmentId = id + kFragmentOffset;
    // For [10005, 3], an owned crew gives [20005, 3]; one not owned gives [10005, 1] and [20005,
    // 2].
    if (const IRoleRecord* roster = RoleRecord(); roster && roster->HaveRole(id)) {
      out.push_back({fragmentId, count});
    } else if (count >= 2) {
      out.push_back({id, 1});
      out.push_back({fragmentId, count - 1});
    } else {
      unchanged();
    }
    return;
  }

  if (IsCollectionId(id)) {
    // Looked up before ownership is tested, because both outcomes need the fragment id and the
    // repeat count from these rows.
    const std::optional<DataCenterCollection::AntiqueRows> rows = DataCenterCollection::FindAntiqueRows(id);
    if (!rows) {
      unchanged();
      return;
    }
    const int32_t fragmentId = rows->row->GetFragmentId();
    const int32_t repeatCount = rows->quality->repeatCount;
    if (m_dataCenterCollection && m_dataCenterCollection->HaveCollection(id)) {
      // With a repeat count of 20, two copies of an owned antique give 40 of its fragment, or 40
      // of the currency at the top star. Three copies of one not owned give the antique and 2 × 20
      // = 40 fragments.
      const int32_t target = m_dataCenterCollection->IsCollectionMax(id) ? kAntiqueCurrency : fragmentId;
      out.push_back({target, Times(count, repeatCount)});
    } else if (count >= 2) {
      out.push_back({id, 1});
      out.push_back({fragmentId, Times(int64_t{count} - 1, repeatCount)});
    } else {
      unchanged();
    }
    return;
  }

  if (IsRandomBox(id)) {
    // Drawn entries are added as drawn and are not converted again. The draw is made now, so
    // converting the same list twice can give different results.
    for (int32_t draw = 0; draw < count; ++draw)
      if (std::optional<RewardEntry> drawn = GetRandomdReward(id)) out.push_back(std::move(*drawn));
    return;
  }
  unchanged();
}

// ---------------------------------------------------------------- shown rewards

void DataCenter::AddRewardsAndFly(const IntRows& rewards, PropSource source, int32_t propTime,
                                  CloseCallback newRoleCloseCallback, engine::Vector2 flyScreenPosition) {
  if (!rewards) return;
  // Conversion comes before the grant because it reads what the player owns now. The converted
  // list is also the one granted: box draws are settled in it, so the player sees what was
  // received.
  RewardList converted = ConvertEntityReward(rewards);
  AddEntity(converted, source, propTime);
  // The continuation holds its own copy of the list, since the reveal may run it after this method
  // has returned. Moving the list in instead could empty the one passed by reference beside it.
  AfterNewRoleReveal(RoleRecord(), converted,
                     [converted, callback = std::move(newRoleCloseCallback), flyScreenPosition] {
                       ShowFlyRewards(converted, flyScreenPosition);
                       if (callback) callback();
                     });
}

void DataCenter::AddRewardsAndShow(const IntRows& rewards, PropSource source, int32_t propTime,
                                   bool isAddEntity, CloseCallback call) {
  if (!rewards || rewards->empty()) return;
  RewardList shown;
  if (isAddEntity) {
    shown = ConvertEntityReward(rewards);
    AddEntity(shown, source, propTime);
  } else {
    // No conversion here: the caller has already granted the list, so new crew would read as owned
    // and be shown as fragments.
    ForEachEntry(rewards, [&shown](const RewardEntry& entry, size_t) { shown.push_back(entry); });
  }
  // `mutable` lets `call` be moved out when the continuation runs, so the continuation is good for
  // a single run.
  AfterNewRoleReveal(RoleRecord(), shown, [shown, source, call = std::move(call)]() mutable {
    ShowEarnRewards(shown, source, std::move(call));
  });
}

// ---------------------------------------------------------------- ids

bool DataCenter::IsRandomBox(int32_t id) {
  const ConfigProp* row = ConfigTables::PropRow(id);
  return row && row->type == static_cast<int32_t>(EPropType::RandomBox);
}

std::optional<RewardEntry> DataCenter::GetRandomdReward(int32_t id) {
  const ConfigProp* row = ConfigTables::PropRow(id);
  // The spans point into the table's own arrays, so the row must stay loaded until the draw is
  // done.
  std::vector<std::span<const int32_t>> rows;
  int64_t totalWeight = 0;
  if (row && row->useReward) {
    for (size_t i = 0; i < row->useReward->size(); ++i) {
      const IntArray& entry = (*row->useReward)[i];
      if (!entry || entry->size() < 3) {
        LogBadEntry(i);
        continue;
      }
      rows.emplace_back(*entry);
      totalWeight += (*entry)[2];
    }
  }
  // Range is asked only for a positive total, and the cap keeps the cast within 32 bits.
  const int32_t random =
      totalWeight > 0
          ? engine::Runtime::Current().GetRandom().Range(
                0, static_cast<int32_t>(std::min<int64_t>(totalWeight, std::numeric_limits<int32_t>::max())))
          : 0;
  Log::Error("totalWeight:" + std::to_string(totalWeight) + " random:" + std::to_string(random));
  if (totalWeight <= 0) return std::nullopt;

  int64_t running = 0;
  for (const std::span<const int32_t> entry : rows) {
    running += entry[2];
    // Weights 10, 30 and 60 add up to 100: a random of 0 to 9 takes the first row, 10 to 39 the
    // second, 40 to 99 the third. A weight of 0 leaves the running sum as it was, so that row
    // cannot be drawn.
    if (running > random) {
      Log::Error("reward[0]:" + std::to_string(entry[0]));
      return RewardEntry{entry[0], entry[1]};
    }
  }
  // The running sum ends at the total, so this is reached only when the random number is not below
  // it.
  return std::nullopt;
}

bool DataCenter::EntityIsExist(int32_t id) const {
  // A missing record counts as not owned, here and in the two cases below.
  if (IsRoleId(id)) return RoleRecord() && RoleRecord()->HaveRole(id);
  if (IsCollectionId(id)) return m_dataCenterCollection && m_dataCenterCollection->HaveCollection(id);
  return m_dataCenterProp && m_dataCenterProp->HasProp(id);
}

std::string DataCenter::GetRewardIcon(int32_t id) {
  if (IsRoleId(id)) return UtilSpritePath::GetHeadIconPath(id, EHeadType::square);
  return UtilSpritePath::GetPropIconPath(id);
}

int32_t DataCenter::GetRewardQuality(int32_t id) {
  const ConfigTables* tables = player_data::Tables();
  if (!tables) return kUnknownQuality;
  if (IsRoleId(id)) {
    const auto row = tables->roleList.GetRoleById(id);
    return row ? row->quality : kUnknownQuality;
  }
  // Antiques and fragments are looked up in the item list too; only crew have a list of their own
  // here.
  const auto row = tables->propList.GetProp(id);
  return row ? row->quality : kUnknownQuality;
}

}  // namespace tv
