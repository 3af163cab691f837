#pragma once
// The scene-level owner of the player's data for the whole run (it survives scene loads): the nine
// player records, the registry of the 24 save records loaded at lobby entry, the device record, the
// server version, and the reward routing that converts and grants every reward of the game and shows it.
//
// The main version must be set (SetSystemVersion) before the tables load: the row filter compares
// minVersion and maxVersion with it, and at 0 every row with a minVersion above 0 is dropped.
//
// Ownership: the nine records are replaced as a whole (never patched) by ResetDataCenter. The registry
// shares ownership of the records it lists, so after a reset and before the next InitData it still
// loads (and keeps alive) the old records; the fifteen records of other subsystems are their classes'
// static `self`, which the registry only refers to. Main loop only.
//
// Reward entries are [id, count] or [id, count, hours] (data/RewardEntry.h); an array (IntRows, as table
// cells and server texts give them) may hold none entries. Routing by id (AddEntity): a random box item
// is replaced by `count` weighted draws; 10000-19999 crew (roster); 30000-39999 antiques; 11 the antique
// currency of the collection record; 40000-49999 antique fragments; anything else the inventory (which
// also feeds the five virtual items). Entries that carry too little to be granted are skipped with the
// engine error "第{0}个道具长度不符合规范" ({0} the entry's position from 0): none and empty entries, and
// an id without a count, except an antique id alone, which is one copy.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "data/DataCenterCase.h"
#include "data/DataCenterCollection.h"
#include "data/DataCenterDungeon.h"
#include "data/DataCenterMainStage.h"
#include "data/DataCenterPhone.h"
#include "data/DataCenterProp.h"
#include "data/DataCenterTrials.h"
#include "data/DataCenterUser.h"
#include "data/DataStructBase.h"
#include "data/IDataCenterRecords.h"
#include "data/RewardEntry.h"
#include "engine/core/Math.h"
#include "framework/ClassName.h"
#include "framework/GameEnums.h"
#include "framework/IntArray.h"
#include "framework/OrderedMap.h"
#include "framework/SingletonGameObject.h"

namespace tv {

class DataCenterBoat;
class DataCenterRole;
class UIWindow;

class DataCenter : public SingletonGameObject<DataCenter> {
 public:
  TV_CLASS(DataCenter, engine::Behaviour);

  using RewardList = std::vector<RewardEntry>;
  // Runs once when the shown rewards are done with; empty: none.
  using CloseCallback = std::function<void()>;

  // Stores the text and derives the main version from the text before the last ".", with every "V"
  // and "." removed, read by UtilString::StrToInt: V1.2.3.4 -> 123, V2.10.0 -> 210. The rule assumes
  // one-digit parts (V1.10.0 -> 110 ranks above V2.0.0 -> 20). A text without "." has nothing before
  // a last ".", so the main version is 0 (with StrToInt's error). Logs both to the engine log (info).
  void SetSystemVersion(std::string_view version);

  // --- registry
  // Empties the registry and registers the 24 save records in their fixed order (Registry order in
  // DataCenter.cpp), which LoadAll and SaveAll follow.
  void InitData();
  // Load of every registered record in registry order. Each load is guarded: an unreadable stored text
  // is logged by its record and the others still load.
  void LoadAll();
  void SaveAll();
  // The registered record of type T; nothing when T is not registered.
  template <class T>
  void Load() {
    if (DataStructBase* record = Registered(typeid(T))) record->Load();
  }
  template <class T>
  void Save() {
    if (DataStructBase* record = Registered(typeid(T))) record->Save();
  }
  // The registered record of the type, null when none.
  DataStructBase* Registered(std::type_index type) const;
  // On an account change: the old roster's badges unsubscribe, nine new records replace the old ones and
  // the save uploads not yet sent are forgotten (they belong to the old account). The device record, the
  // versions and the registry stay until the next InitData.
  void ResetDataCenter();
  std::string GetUuid() const { return ""; }

  // --- rewards
  // One entry. A random box makes `count` draws (none for a count of 0 or less), each granted by its
  // drawn id. propTime: base server second of an item's hours, 0 = now.
  void AddEntity(const RewardEntry& data, PropSource source, int32_t propTime = 0);
  // Every entry in order; none and short entries are skipped with the error (positions from 0).
  void AddEntity(const IntRows& data, PropSource source, int32_t propTime = 0);
  void AddEntity(const RewardList& data, PropSource source, int32_t propTime = 0);
  // What granting the list will give, entry by entry in input order, ownership read now (entries are not
  // converted against each other): crew owned -> [id + 10000, count]; crew not owned with count >= 2 ->
  // [id, 1], [id + 10000, count - 1]; an antique owned -> [11, count × repeatCount] at its top star, else
  // [id + 10000, count × repeatCount]; an antique not owned with count >= 2 -> [id, 1],
  // [id + 10000, (count - 1) × repeatCount]; a random box -> `count` separate draws; anything else as it
  // is. An antique without its collection or quality row passes as it is, with an error. None and short
  // entries are dropped with the error. The input is left unchanged.
  RewardList ConvertEntityReward(const IntRows& rewards) const;
  RewardList ConvertEntityReward(const RewardList& rewards) const;

  // Converts and grants, then (after the new-crew reveal closes, when the list holds crew) the flying
  // labels from flyScreenPosition ((0, 0): none) and newRoleCloseCallback. Absent rewards: nothing.
  void AddRewardsAndFly(const IntRows& rewards, PropSource source, int32_t propTime,
                        CloseCallback newRoleCloseCallback, engine::Vector2 flyScreenPosition);
  // With isAddEntity converts and grants; without, shows the list as given (the caller granted it).
  // Then the reveal for crew, then the rewards-earned pop-up, which runs `call` when it closes. Absent
  // rewards or an empty list: nothing (`call` does not run either; the caller goes on by itself).
  void AddRewardsAndShow(const IntRows& rewards, PropSource source, int32_t propTime, bool isAddEntity,
                         CloseCallback call);

  // --- ids
  static bool IsRoleId(int32_t id) { return id >= 10000 && id <= 19999; }
  static bool IsCollectionId(int32_t id) { return id >= 30000 && id <= 39999; }
  static bool IsCollectionFragmentId(int32_t id) { return id >= 40000 && id <= 49999; }
  static bool IsBoxId(int32_t id) { return id >= 6000 && id <= 6999; }
  // The item table has a row of type RandomBox (19) for the id.
  static bool IsRandomBox(int32_t id);
  // One weighted draw [id, count] from the box's useReward rows [id, count, weight]; logs (error level)
  // "totalWeight:" + total + " random:" + r, then "reward[0]:" + the drawn id. Nothing without rows or
  // with a total weight of 0 or less; rows with fewer than three numbers are skipped with the error.
  static std::optional<RewardEntry> GetRandomdReward(int32_t id);
  // Crew: owned; antique: owned; anything else: held (count above 0, virtual items included).
  bool EntityIsExist(int32_t id) const;
  // Crew: the square head; anything else: the item's icon.
  static std::string GetRewardIcon(int32_t id);
  // The crew or item row's quality; 3 without the row.
  static int32_t GetRewardQuality(int32_t id);

  // --- windows. The data centre opens no window of its own: the UI layer installs these hooks when it
  // registers its classes (ui::RegisterTypes). Until then nothing is shown, and every continuation
  // still runs.
  // The window of that class name, loaded when needed (UI.GetWindow); null when it cannot be had.
  using WindowFetcher = std::function<UIWindow*(std::string_view className)>;
  // How the two reward pop-ups open once their window was fetched by class name: the UI layer's
  // defaults call the shipped classes' ShowWindow. A world that registers another class under one of
  // those names installs the matching opener.
  using FlyRewardsOpener = std::function<void(UIWindow& window, const RewardList& rewards, int32_t propTime,
                                              engine::Vector2 screenPoint)>;
  using EarnRewardsOpener =
      std::function<void(UIWindow& window, const RewardList& rewards, PropSource source, CloseCallback call)>;
  // The new-crew reveal, which runs `next` once it closes; the crew folder installs it with its screens.
  using NewRoleRevealOpener =
      std::function<void(UIWindow& window, const RewardList& rewards, CloseCallback next)>;
  static constexpr std::string_view kFlyRewardsWindowName = "UIFlyRewardsWindow";
  static constexpr std::string_view kEarnRewardsWindowName = "UIEarnRewardsWindow";
  static constexpr std::string_view kNewRoleRevealWindowName = "UIOldNewRoleWindow";
  static inline WindowFetcher windowFetcher;
  static inline FlyRewardsOpener flyRewardsOpener;
  static inline EarnRewardsOpener earnRewardsOpener;
  static inline NewRoleRevealOpener newRoleRevealOpener;
  // Back from the background with a logged-in user (the local reminders are scheduled again); the
  // platform folder installs it with its classes.
  static inline std::function<void(engine::Runtime& runtime)> onReturnWithUser;

  // --- the save records of other subsystems (their classes' static `self`). Each folder lists its own
  // when it registers its classes; InitData registers the listed ones at their places in the fixed
  // order, and a record no folder listed is left out.
  template <class T>
  static void ListRecord(T& record) {
    listedRecords_.insert_or_assign(record.GetDataKey(), ListedRecord{std::type_index(typeid(T)), &record});
  }

  // --- the crew and ship records, which live with their subsystems. Each folder installs the maker
  // of its record when it registers its classes; the maker hands the new record to SetRoleRecord or
  // SetBoatRecord. Both run when the data centre is made and at every ResetDataCenter.
  using RecordMaker = std::function<void(DataCenter& dataCenter)>;
  static inline RecordMaker makeRoleRecord;
  static inline RecordMaker makeBoatRecord;
  template <class R>
  void SetRoleRecord(std::shared_ptr<R> record) {
    roleRecord_ = record;
    roleEntry_ = RegistryEntry{std::type_index(typeid(R)), record};
    m_dataCenterRole = std::move(record);
  }
  template <class R>
  void SetBoatRecord(std::shared_ptr<R> record) {
    boatRecord_ = record;
    boatEntry_ = RegistryEntry{std::type_index(typeid(R)), record};
    m_dataCenterBoat = std::move(record);
  }
  // The two records as the data layer sees them: null without them, or when the field was replaced
  // other than through its setter.
  IRoleRecord* RoleRecord() const {
    return SameRecord(m_dataCenterRole, roleRecord_) ? roleRecord_.get() : nullptr;
  }
  IBoatRecord* BoatRecord() const {
    return SameRecord(m_dataCenterBoat, boatRecord_) ? boatRecord_.get() : nullptr;
  }

  DataCenter();

  // --- fields, in the game's order
  std::shared_ptr<DataCenterUser> m_dataCenterUser = std::make_shared<DataCenterUser>();
  std::shared_ptr<DataCenterProp> m_dataCenterProp = std::make_shared<DataCenterProp>();
  // Made by the makers below; null in a world whose crew or ship folder is not registered.
  std::shared_ptr<DataCenterRole> m_dataCenterRole;
  std::shared_ptr<DataCenterBoat> m_dataCenterBoat;
  std::shared_ptr<DataCenterCase> m_dataCenterCase = std::make_shared<DataCenterCase>();
  std::shared_ptr<DataCenterCollection> m_dataCenterCollection = std::make_shared<DataCenterCollection>();
  std::shared_ptr<DataCenterDungeon> m_dataCenterDungeon = std::make_shared<DataCenterDungeon>();
  std::shared_ptr<DataCenterMainStage> m_dataCenterMainStage = std::make_shared<DataCenterMainStage>();
  std::shared_ptr<DataCenterTrials> m_dataCenterTrials = std::make_shared<DataCenterTrials>();
  OrderedMap<std::type_index, std::shared_ptr<DataStructBase>> m_dataDic;
  // Kept across account changes.
  DataCenterPhone m_dataCenterPhone;
  // Set and read only by the server link's heartbeat.
  bool m_bSendHeartBeat = false;
  int32_t m_intMainVersion = 0;
  std::string m_sSystemVersion;
  std::string m_sResVersion = "v0.0.0";

 protected:
  void Awake() override;
  // Back from the background with a logged-in user: the local reminders are scheduled again.
  void OnPause(bool paused) override;

 private:
  // The crew and ship records anew, through their makers.
  void MakeSubsystemRecords();
  template <class R, class I>
  static bool SameRecord(const std::shared_ptr<R>& field, const std::shared_ptr<I>& record) {
    return record && field && !field.owner_before(record) && !record.owner_before(field);
  }
  template <class T>
  void Register(std::shared_ptr<T> record) {
    m_dataDic.insert_or_assign(std::type_index(typeid(T)), std::move(record));
  }
  // One entry at that position of its list (for the error line).
  void AddEntityAt(std::span<const int32_t> data, size_t index, PropSource source, int32_t propTime);
  // Steps after the random box: crew, antique, antique currency, item, antique fragment.
  void RouteEntity(std::span<const int32_t> data, PropSource source, int32_t propTime);
  void ConvertOne(std::span<const int32_t> data, size_t index, RewardList& out) const;

  struct ListedRecord {
    std::type_index type;
    DataStructBase* record;
  };
  static inline OrderedMap<EGameSaveType, ListedRecord> listedRecords_;
  // Registers the listed record of that key, when there is one.
  void RegisterListed(EGameSaveType key);

  // The same objects as m_dataCenterRole and m_dataCenterBoat, seen through the data layer's interfaces
  // and as the registry lists them.
  struct RegistryEntry {
    std::type_index type;
    std::shared_ptr<DataStructBase> record;
  };
  std::shared_ptr<IRoleRecord> roleRecord_;
  std::shared_ptr<IBoatRecord> boatRecord_;
  std::optional<RegistryEntry> roleEntry_;
  std::optional<RegistryEntry> boatEntry_;
  // Registers the crew or ship record when it is the one its field holds.
  void RegisterSubsystemRecord(const std::optional<RegistryEntry>& entry);
};

}  // namespace tv
