/*
 * Fills the debug console with buttons, switches, number fields and status texts that let a tester
 * change game state and try out the platform services. Each option is a label, a group, a number
 * and callbacks that look up the live module or record when they run, so options can be registered
 * before those exist. Plain input fields only store a value in this object, and a button of the
 * same group applies it. Platform calls answer later through events, whose handlers store a text
 * and notify the console by the option's label. Install creates the object and registers
 * everything.
 */
#include "debug/DebugOptions.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleUtil.h"
#include "battle/DataBattleParam.h"
#include "battle/Fighter.h"
#include "battle/UIBattleLoadWindow.h"
#include "crew/BaseRole.h"
#include "crew/DataCenterRole.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DataGameParam.h"
#include "data/PlayerDataSupport.h"
#include "data/PlayerPrefsUtil.h"
#include "data/PlayerRecords.h"
#include "debug/UIBagWindow.h"
#include "debug/UITestFighterWindow.h"
#include "engine/core/Clock.h"
#include "engine/core/Delegate.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/debug/DebugConsole.h"
#include "framework/BattleEventArgs.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/UtilTime.h"
#include "lobby/UILobbyWindow.h"
#include "net/HttpMsgReq.h"
#include "net/LoginManager.h"
#include "platform/BillingResult.h"
#include "platform/DeviceInfo.h"
#include "platform/FacebookLoginResult.h"
#include "platform/GoogleSignResult.h"
#include "platform/KRV_CommonManager.h"
#include "platform/KRV_FacebookLoginManager.h"
#include "platform/KRV_GoogleSignInManager.h"
#include "platform/KRV_PurchaseManager.h"
#include "port/PortBuilding.h"
#include "port/PortManager.h"
#include "port/TradingManager.h"
#include "progression/BattlePassManager.h"
#include "progression/BeginnerManager.h"
#include "progression/FunctionManager.h"
#include "progression/GiftManager.h"
#include "progression/MainStageManager.h"
#include "progression/MainTaskManager.h"
#include "progression/RegularTaskManager.h"
#include "progression/RegularTaskSave.h"
#include "progression/SevenTaskManager.h"
#include "progression/ShopManager.h"
#include "progression/UIMainStageWindow.h"
#include "sailing/SailingManager.h"
#include "sailing/SailingSave.h"
#include "sailing/UISailingWindow.h"
#include "ship/BoatManager.h"
#include "ship/BoatTimePeriodManager.h"
#include "ship/DataCenterBoat.h"
#include "ui/UI.h"
#include "ui/UIAlertWindow.h"

namespace tv {
namespace {

// The data centre's records, or null before the data centre exists.
DataCenterUser* UserRecord() {
  // The pointer is borrowed from the data centre. The callbacks ask for it again on each run and
  // keep no copy, so they follow a data centre that is created or replaced later.
  return DataCenter::instance ? DataCenter::instance->m_dataCenterUser.get() : nullptr;
}
DataCenterMainStage* StageRecord() {
  return DataCenter::instance ? DataCenter::instance->m_dataCenterMainStage.get() : nullptr;
}
DataCenterTrials* TrialsRecord() {
  return DataCenter::instance ? DataCenter::instance->m_dataCenterTrials.get() : nullptr;
}

// Returns shared ownership, so a module held in a local stays alive until the callback ends. The
// result can be null and is tested before use.
template <class T>
std::shared_ptr<T> Module() {
  return FrameworkEntry::GetModule<T>();
}

// The port keeps its buildings under the enum's integer value. Null means either that there is no
// port module or that this type has no entry, and the callers treat both alike.
std::shared_ptr<PortBuilding> FindBuilding(EPortBuilding type) {
  const std::shared_ptr<PortManager> port = Module<PortManager>();
  if (!port) return nullptr;
  const auto found = port->m_buildingDic.find(static_cast<int32_t>(type));
  return found == port->m_buildingDic.end() ? nullptr : found->second;
}

// The daily tasks are the centre stored under key 1. find is used because operator[] on a standard
// map would insert an empty entry when the key is absent.
std::shared_ptr<RegularTaskCenter> DailyCenter() {
  const std::shared_ptr<RegularTaskManager> tasks = Module<RegularTaskManager>();
  if (!tasks) return nullptr;
  const auto found = tasks->dicTaskCenters.find(1);
  return found == tasks->dicTaskCenters.end() ? nullptr : found->second;
}

// Converts typed enum members into the name and integer pairs that AddEnumeration takes, so the
// option's callbacks can cast between int32_t and the enum.
template <class E>
std::vector<std::pair<std::string, int32_t>> MemberNames(
    std::initializer_list<std::pair<const char*, E>> members) {
  std::vector<std::pair<std::string, int32_t>> names;
  for (const auto& [name, value] : members) names.emplace_back(name, static_cast<int32_t>(value));
  return names;
}

UI* Ui() {
  return UI::instance;
}

}  // namespace

// Only stores the references; no option exists until Register runs. Both the runtime and the
// console must outlive this object.
DebugOptions::DebugOptions(engine::Runtime& runtime, engine::DebugConsole& console)
    : runtime_(runtime), console_(console) {}

DebugOptions::~DebugOptions() = default;

// The name has to be the label the option was registered with, character for character. When a
// label changes, change the strings passed here from the callbacks and handlers as well.
void DebugOptions::OnPropertyChanged(const std::string& name) {
  console_.OnPropertyChanged(name);
}

// Clearing first makes a repeated call replace the options and not add a second set. It also
// empties the console of entries registered by others before this call.
void DebugOptions::Register() {
  console_.Clear();
  RegisterPlayerOptions();
  RegisterWorldOptions();
  RegisterPlatformOptions();
}

// Callbacks that capture `this` read and write fields of this object, so it must live as long as
// the console can call them. In this method the hundreds of an option's number go with its group:
// 3xx for items, 8xx for crew.
void DebugOptions::RegisterPlayerOptions() {
  engine::DebugConsole& c = console_;
  c.AddFlag(
      "禁用", "新手引导", 101,
      [] { return Module<BeginnerManager>() && Module<BeginnerManager>()->m_forbidden; },
      [](bool on) {
        if (auto guide = Module<BeginnerManager>()) guide->SetForbidden(on);
      });
  c.AddFlag(
      "调试日志", "新手引导", 102,
      [] { return Module<BeginnerManager>() && Module<BeginnerManager>()->m_debugLog; },
      [](bool on) {
        if (auto guide = Module<BeginnerManager>()) guide->SetDebugLog(on);
      });
  // Only ever stores 1; no option in this panel sets the value back.
  c.AddButton("启用生成宝箱", "新手引导", 103,
              [] { PlayerPrefsUtil::SetInt(PlayerPrefsUtil::StartCreateBox, 1); });
  c.AddButton("全部解锁", "功能解锁", 201, [] {
    if (auto functions = Module<FunctionManager>()) functions->UnlockAllFunction();
  });
  // Typing an id or an amount grants nothing. Both wait in fields until button 303 reads them, so
  // pressing it repeatedly grants the same entry again.
  c.AddInteger(
      "输入实体ID", "道具", 301, [this] { return _addEntityId; }, [this](int32_t v) { _addEntityId = v; });
  c.AddInteger(
      "输入实体数量", "道具", 302, [this] { return _addEntityAmount; },
      [this](int32_t v) { _addEntityAmount = v; });
  c.AddButton("添加实体", "道具", 303, [this] {
    if (DataCenter::instance)
      DataCenter::instance->AddEntity(RewardEntry{_addEntityId, _addEntityAmount}, PropSource::None, 0);
  });
  c.AddButton("一键添加测试道具", "道具", 304, [this] { AddTestProps(); });
  c.AddButton("打开背包", "道具", 306, [] {
    if (UI* ui = Ui()) ui->ShowWindow<UIBagWindow>();
  });
  // A tester's switch only: nothing in the game reads it.
  c.AddFlag(
      "开启道具消耗日志", "道具", 305,
      [] { return PlayerPrefsUtil::GetBool(PlayerPrefsUtil::ENABLE_PROP_LOG); },
      [](bool) {
        PlayerPrefsUtil::SetBool(PlayerPrefsUtil::ENABLE_PROP_LOG,
                                 !PlayerPrefsUtil::GetBool(PlayerPrefsUtil::ENABLE_PROP_LOG));
      });
  // Takes effect as soon as the value is entered, unlike the crew level below, which needs its
  // button. Reads 0 while there is no user record.
  c.AddInteger(
      "用户等级", "用户信息", 401, [] { return UserRecord() ? UserRecord()->m_iLevel : 0; },
      [this](int32_t v) {
        _changeLevel = v;
        OnLevelValueChanged(v);
      });
  // The getter shows the record's current index, so input rejected by OnMainStageLevelValueChanged
  // leaves the old number showing on the next read.
  c.AddInteger(
      "主线关卡进度", "主线关卡", 501,
      [] { return StageRecord() ? StageRecord()->GetCurProgressIndex() : 0; },
      [this](int32_t v) { OnMainStageLevelValueChanged(v); });
  c.AddInteger(
      "主线任务进度", "主线任务", 601,
      [] {
        // Without the module this reads -1, where the other integer options fall back to 0. Both
        // callbacks use mainTask directly, so it must be set whenever the module exists.
        const auto tasks = Module<MainTaskManager>();
        return tasks ? tasks->mainTask->GetCompleteIndex() : -1;
      },
      [](int32_t v) {
        if (auto tasks = Module<MainTaskManager>()) tasks->mainTask->SetCompleteIndex(v);
      });
  c.AddButton("测试战斗", "战斗", 701, [this] { StartTestBattle(); });
  c.AddButton("测试自定义战斗", "战斗", 702, [] {
    if (UI* ui = Ui()) ui->ShowWindow<UITestFighterWindow>();
  });
  c.AddFlag(
      "是否存储战斗日志", "战斗", 703,
      [] { return PlayerPrefsUtil::GetBool(PlayerPrefsUtil::IsSaveBattleData); },
      [](bool on) { PlayerPrefsUtil::SetBool(PlayerPrefsUtil::IsSaveBattleData, on); });
  // Id, level and star level are shared inputs: the id typed here selects the target of both
  // button 803 and button 805.
  c.AddInteger(
      "输入角色Id", "角色", 801, [this] { return roleId; }, [this](int32_t v) { roleId = v; });
  c.AddInteger(
      "输入角色等级", "角色", 802, [this] { return roleLevel; }, [this](int32_t v) { roleLevel = v; });
  // Does nothing when the roster lacks the crew id. The level is handed to SetLevel as typed,
  // without a range check here.
  c.AddButton("修改角色等级", "角色", 803, [this] {
    if (DataCenterRole* roster = records::Roster())
      if (BaseRole* role = roster->GetRoleById(roleId)) role->SetLevel(roleLevel);
  });
  c.AddInteger(
      "输入角色星级", "角色", 804, [this] { return starLevel; }, [this](int32_t v) { starLevel = v; });
  c.AddButton("修改角色星级", "角色", 805, [this] {
    if (DataCenterRole* roster = records::Roster())
      if (BaseRole* role = roster->GetRoleById(roleId)) role->SetStarLevel(starLevel);
  });
  c.AddButton("一键添加所有角色", "角色", 806, [] {
    DataCenterRole* roster = records::Roster();
    const ConfigTables* tables = player_data::Tables();
    if (!roster || !tables) return;
    // Walks the whole crew table but adds only ids the roster lacks, so crew already owned are
    // left alone.
    for (const auto& row : tables->roleList.values())
      if (!roster->HaveRole(row->GetKeyID())) roster->AddRole(row->GetKeyID(), PropSource::None, 1);
  });
}

// The trials, month card and check-in options write record fields directly. Such a write neither
// reaches storage nor updates the panel by itself, hence the Save and OnPropertyChanged calls
// beside each one.
void DebugOptions::RegisterWorldOptions() {
  engine::DebugConsole& c = console_;
  c.AddButton("重置副本挑战次数", "冒险", 901, [] {
    if (DataCenterDungeon* dungeons = records::Dungeons()) dungeons->ResetChallengeTimes();
  });
  // Shows the next stage to play but writes the last cleared one, as the trials record keeps it.
  c.AddInteger(
      "试炼当前进度", "冒险", 910, [] { return TrialsRecord() ? TrialsRecord()->GetCurProgressIndex() : 0; },
      [this](int32_t v) {
        if (DataCenterTrials* trials = TrialsRecord()) {
          trials->mCompleteIndex = v;
          OnPropertyChanged("试炼当前进度");
          trials->Save();
        }
      });
  c.AddInteger(
      "试炼今日已挑战次数", "冒险", 911,
      [] { return TrialsRecord() ? TrialsRecord()->GetChallengedTimes() : 0; },
      [this](int32_t v) {
        // Without a trials record the input is dropped: nothing is written, notified or saved.
        if (DataCenterTrials* trials = TrialsRecord()) {
          trials->mChallengeTimes = v;
          // The count is stored together with the server time of the edit, so the record's update
          // time belongs to the new number and not to an earlier one.
          trials->mLastUpdateNumTime = UtilTime::GetServerTime(runtime_);
          OnPropertyChanged("试炼今日已挑战次数");
          trials->Save();
        }
      });
  c.AddInteger(
      "试炼星级奖励领取进度", "冒险", 912,
      [] { return TrialsRecord() ? TrialsRecord()->mStarRewardReceivedIndex : 0; },
      [this](int32_t v) {
        if (DataCenterTrials* trials = TrialsRecord()) {
          trials->mStarRewardReceivedIndex = v;
          OnPropertyChanged("试炼星级奖励领取进度");
          trials->Save();
        }
      });
  c.AddInteger(
      "试炼总星数", "冒险", 913, [] { return TrialsRecord() ? TrialsRecord()->TotalStar() : 0; },
      [this](int32_t v) {
        if (DataCenterTrials* trials = TrialsRecord()) {
          // Goes through the record's setter where the neighbouring options assign a field,
          // because the total is read through TotalStar() and not from a plain member.
          trials->SetTotalStar(v);
          OnPropertyChanged("试炼总星数");
          trials->Save();
        }
      });
  c.AddFlag(
      "是否开启船只升级限制", "船只", 1001,
      [] { return PlayerPrefsUtil::GetBool(PlayerPrefsUtil::OpenBoatLimit); },
      [](bool on) { PlayerPrefsUtil::SetBool(PlayerPrefsUtil::OpenBoatLimit, on); });
  // Only remembers the level; the boat changes when button 1003 passes it to SetBoatLevel.
  c.AddInteger(
      "船只等级", "船只", 1002, [this] { return boatLevel; }, [this](int32_t v) { boatLevel = v; });
  c.AddButton("设置船只等级", "船只", 1003, [this] {
    if (DataCenterBoat* boat = records::Boat()) boat->SetBoatLevel(boatLevel, ERefresh::Yes);
  });
  // Choosing an entry only stores the period. The scene changes when button 1102 is pressed, so
  // the same period can be forced again without choosing it anew.
  c.AddEnumeration(
      "场景类型", "场景切换", 1101,
      MemberNames<ETimePeriod>({{"dayTime", ETimePeriod::dayTime},
                                {"sunset", ETimePeriod::sunset},
                                {"night", ETimePeriod::night},
                                {"count", ETimePeriod::count}}),
      [this] { return static_cast<int32_t>(timePeriod); },
      [this](int32_t v) { timePeriod = static_cast<ETimePeriod>(v); });
  c.AddButton("切换场景", "场景切换", 1102, [this] {
    // Needs both the boat and its period manager; when either is absent the press has no effect.
    if (BoatManager* boat = BoatManager::instance)
      if (BoatTimePeriodManager* periods = boat->timePeriodManager.Get())
        periods->ForceChangePeriod(static_cast<int32_t>(timePeriod));
  });
  // Built from the enum's own name table, so a building type added there appears in the list
  // without an edit here. The vector is moved into the option below and must not be used
  // afterwards.
  std::vector<std::pair<std::string, int32_t>> buildings;
  for (const auto& member : EnumNames<EPortBuilding>::members)
    buildings.emplace_back(member.name, static_cast<int32_t>(member.value));
  // The chosen type is the target of buttons 1203, 1204 and 1205 alike.
  c.AddEnumeration(
      "建筑", "城镇", 1201, std::move(buildings), [this] { return static_cast<int32_t>(ePortBuilding); },
      [this](int32_t v) { ePortBuilding = static_cast<EPortBuilding>(v); });
  c.AddInteger(
      "建筑等级", "城镇", 1202, [this] { return portBuildingLv; }, [this](int32_t v) { portBuildingLv = v; });
  c.AddButton("修改建筑等级", "城镇", 1203, [this] {
    const std::shared_ptr<PortBuilding> building = FindBuilding(ePortBuilding);
    const ConfigTables* tables = player_data::Tables();
    if (!building || !tables) return;
    // The level is applied as a config row, not as a number. If the table has no row for this type
    // and level, say level 99 where rows end at 20, the building keeps its level.
    if (auto row = tables->portBuildingList.GetConfig(static_cast<int32_t>(ePortBuilding), portBuildingLv))
      building->SetLevel(row);
  });
  c.AddButton("建筑升到顶级", "城镇", 1204, [this] {
    const std::shared_ptr<PortBuilding> building = FindBuilding(ePortBuilding);
    const ConfigTables* tables = player_data::Tables();
    if (!building || !tables) return;
    // Takes the table's top row for the type and ignores the level typed in 1202.
    if (auto row = tables->portBuildingList.GetMaxConfig(static_cast<int32_t>(ePortBuilding)))
      building->SetLevel(row);
  });
  c.AddButton("重置快速收获次数", "城镇", 1205, [this] {
    const std::shared_ptr<PortBuilding> building = FindBuilding(ePortBuilding);
    const ConfigTables* tables = player_data::Tables();
    // The row itself is not used; its presence only confirms that the table knows this building
    // type before the count is reset.
    if (building && tables && tables->portBuildingList.GetMaxConfig(static_cast<int32_t>(ePortBuilding)))
      building->ResetDiamondPayOutTimes();
  });
  c.AddFlag(
      "城镇调试日志", "城镇", 1211, [] { return Module<PortManager>() && Module<PortManager>()->m_debugLog; },
      [](bool on) {
        if (auto port = Module<PortManager>()) port->SetDebugLog(on);
      });
  c.AddButton("重置钻石购买次数", "贸易行", 1301, [] {
    if (auto trading = Module<TradingManager>()) trading->ResetDiamondRefreshCount();
  });
  c.AddButton("重置免费刷新时间", "贸易行", 1302, [] {
    if (auto trading = Module<TradingManager>()) trading->ResetFreeRefreshTime();
  });
  c.AddInteger(
      "设置七日积分", "七日目标", 1401,
      [] { return Module<SevenTaskManager>() ? Module<SevenTaskManager>()->m_score : 0; },
      [](int32_t v) {
        if (auto seven = Module<SevenTaskManager>()) seven->SetScore(v);
      });
  // The crew id is handed to TriggerGift by the button below. Until one is typed, the field's
  // initial value is used.
  c.AddInteger(
      "指定角色ID", "触发礼包", 1501, [this] { return triggerRoleId; },
      [this](int32_t v) { triggerRoleId = v; });
  c.AddButton("触发礼包", "触发礼包", 1502, [this] {
    if (auto gifts = Module<GiftManager>()) gifts->TriggerGift(triggerRoleId);
  });
  c.AddButton("重置月卡钻石领取时间", "月卡", 1601, [] {
    if (DataCenterUser* user = UserRecord()) {
      user->m_monthCardRewardGetTime = 0;
      user->Save();
    }
  });
  // The stored integer time is shown and typed as it is, with no conversion to or from a date.
  c.AddInteger(
      "月卡过期时间", "月卡", 1602, [] { return UserRecord() ? UserRecord()->m_monthCardExpireTime : 0; },
      [this](int32_t v) {
        if (DataCenterUser* user = UserRecord()) {
          user->m_monthCardExpireTime = v;
          OnPropertyChanged("月卡过期时间");
          user->Save();
        }
      });
  // Registers one option for any integer counter of SailingManager, chosen by a pointer to member.
  // The callbacks outlive this call, so they copy the member pointer and the name pointer; the
  // name must therefore be a string literal or otherwise live as long as the option.
  const auto sailingCount = [this](const char* name, int32_t SailingManager::*field, bool refreshFirst) {
    // The first counter gets number 1603 and any other gets 1604, so the two counters registered
    // after it share a number.
    console_.AddInteger(
        name, "月卡", 1603 + (field == &SailingManager::todayQuickGetBoxCount ? 0 : 1),
        [field] { return Module<SailingManager>() ? (*Module<SailingManager>()).*field : 0; },
        [this, name, field, refreshFirst](int32_t v) {
          // The counters are persisted by SailingSave and not by the manager, which is why Save is
          // called on another object. Without the module nothing is saved.
          const std::shared_ptr<SailingManager> sailing = Module<SailingManager>();
          if (!sailing) return;
          (*sailing).*field = v;
          if (refreshFirst) OnPropertyChanged(name);
          SailingSave::self.Save();
          if (!refreshFirst) OnPropertyChanged(name);
        });
  };
  // The last argument selects the order: true notifies the console before saving, false saves
  // first.
  sailingCount("今日快速获取宝箱次数", &SailingManager::todayQuickGetBoxCount, true);
  sailingCount("今日免费快速获取宝箱次数", &SailingManager::todayFreeQuickGetBoxCount, false);
  sailingCount("今日快速开宝箱次数", &SailingManager::todayQuickOpenBoxCount, false);
  c.AddButton("重置免费宝箱时间", "商店", 1701, [] {
    if (auto shop = Module<ShopManager>()) shop->SetFreeTime(0);
  });
  c.AddInteger(
      "冒险执照等级", "冒险执照", 1901,
      [] {
        // Reads 0 when the pass is missing, closed or has no data yet. The setter tests only for
        // the module and leaves the rest to SetLevel.
        const auto pass = Module<BattlePassManager>();
        return pass && pass->IsBattlePassOpen() && pass->dataBattlePass ? pass->dataBattlePass->level : 0;
      },
      [](int32_t v) {
        if (auto pass = Module<BattlePassManager>()) pass->SetLevel(v);
      });
  c.AddButton("测试Reload", "测试Reload", 2002, [this] {
    // The panel is hidden first, and stays hidden even if there is no login module to reload.
    console_.HidePanel();
    if (auto login = Module<LoginManager>()) login->ReloadLogin();
  });
  c.AddButton("测试Reload并清理游客", "测试Reload", 2002, [this] { ReloadAndDeleteGuest(); });
  c.AddInteger(
      "修改当前签到天数", "签到", 2010, [] { return UserRecord() ? UserRecord()->m_checkinDays : 0; },
      [this](int32_t v) {
        // Entering 3 stores three days and sets the last check-in time to 0, so the old time is
        // not kept with the new count. Entering 8 returns before anything is written, saved or
        // notified.
        DataCenterUser* user = UserRecord();
        // A check-in count runs from 0 to 7.
        if (!user || v < 0 || v > 7) return;
        user->m_checkinDays = v;
        user->m_lastCheckinTime = 0;
        user->Save();
        OnPropertyChanged("修改当前签到天数");
      });
  // Clears only the time; the day count set by option 2010 stays.
  c.AddButton("重置签到时间", "签到", 2011, [] {
    if (DataCenterUser* user = UserRecord()) {
      user->m_lastCheckinTime = 0;
      user->Save();
    }
  });
  c.AddInteger(
      "设置每日任务更新时间", "每日任务", 2020,
      [] { return DailyCenter() ? DailyCenter()->m_iLastUpdateTime : 0; },
      [](int32_t v) {
        // The centre is changed in memory and the shared task save then writes it out. With no
        // daily centre nothing is saved.
        if (const std::shared_ptr<RegularTaskCenter> daily = DailyCenter()) {
          daily->m_iLastUpdateTime = v;
          RegularTaskSave::self.Save();
        }
      });
}

// Pressing a button here mostly starts a request. The outcome shows up in the group's read-only
// text once a handler has stored it in the field that the text reads.
void DebugOptions::RegisterPlatformOptions() {
  engine::DebugConsole& c = console_;
  c.AddButton("支付初始化", "谷歌支付", 10001, [this] { BillingSetup(); });
  c.AddReadOnlyText("初始化结果", "谷歌支付", 10002, [this] { return _billingSetupFinishedMsg; });
  c.AddButton("购买商品199", "谷歌支付", 10003, [this] { Purchase(kProduct199); });
  c.AddButton("消耗商品199", "谷歌支付", 10004, [this] { Consume(kProduct199); });
  c.AddButton("购买商品499", "谷歌支付", 10005, [this] { Purchase(kProduct499); });
  c.AddButton("消耗商品499", "谷歌支付", 10006, [this] { Consume(kProduct499); });
  c.AddReadOnlyText("商品状态", "谷歌支付", 10007, [this] { return _productState; });
  // Looks in the client's inventory for an unconsumed purchase of this product. Consume still
  // applies its own setup check, so before a successful billing setup this only logs.
  c.AddButton("检查199购买库存", "谷歌支付", 10008, [this] {
    if (KRV_PurchaseManager::Client(runtime_).Inventory().IsProductPurchased(kProduct199))
      Consume(kProduct199);
  });
  c.AddButton("谷歌登陆初始化", "谷歌登陆", 10101, [this] { GoogleSignInSetup(); });
  c.AddButton("谷歌登陆", "谷歌登陆", 10102, [this] { KRV_GoogleSignInManager::Client(runtime_).SignIn(); });
  c.AddButton("谷歌登出", "谷歌登陆", 10103, [this] {
    // The text is set straight after the call without waiting for an answer, so it tells that
    // sign-out was requested.
    KRV_GoogleSignInManager::Client(runtime_).SignOut();
    _googleSignInResult = "登出成功";
    OnPropertyChanged("登陆状态");
  });
  c.AddReadOnlyText("登陆状态", "谷歌登陆", 10104, [this] { return _googleSignInResult; });
  c.AddButton("获得设备信息", "谷歌通用", 10201, [this] { GetDeviceInfo(); });
  c.AddReadOnlyText("设备信息", "谷歌通用", 10202, [this] { return _deviceInfo; });
  c.AddButton("Facebook登陆初始化", "Facebook", 10301, [this] { FacebookLoginSetup(); });
  c.AddButton("Facebook登陆", "Facebook", 10302, [this] {
    // The flag is set by button 10301. Before that, login is refused with a log line, so the
    // client is not asked to log in before Init has been called.
    if (!_isFacebookLoginInit) {
      engine::Log::Info("Facebook登陆 请先初始化 ");
      return;
    }
    KRV_FacebookLoginManager::Client(runtime_).Login();
  });
  c.AddButton("Facebook登出", "Facebook", 10303, [this] {
    KRV_FacebookLoginManager::Client(runtime_).Logout();
    _facebookLoginResult = "登出成功";
    OnPropertyChanged("Facebook登陆状态");
  });
  c.AddReadOnlyText("Facebook登陆状态", "Facebook", 10304, [this] { return _facebookLoginResult; });
}

// ------------------------------------------------------------------------------------- operations

void DebugOptions::OnLevelValueChanged(int32_t level) {
  // Level and experience are set by one call, so the current experience is passed back in to keep
  // it unchanged.
  if (DataCenterUser* user = UserRecord()) user->SetLevelAndExp(level, user->m_iExp);
}

// Moves the main stage progress and then tells the game about it. With 40 stages, 0 to 39 are
// accepted; -1 and 40 are ignored. The record is written first because both the window refresh and
// the completed index below are meant to see the new progress.
void DebugOptions::OnMainStageLevelValueChanged(int32_t index) {
  const std::shared_ptr<MainStageManager> stages = Module<MainStageManager>();
  DataCenterMainStage* record = StageRecord();
  if (!stages || !record) return;
  if (index < 0 || index >= static_cast<int32_t>(stages->GetAllMainStages().size())) return;
  record->SetCurProgressIndex(index);
  // The list is refreshed only while its window is visible.
  if (UI* ui = Ui(); ui && ui->IsWindowVisible<UIMainStageWindow>())
    if (UIMainStageWindow* strip = ui->GetWindow<UIMainStageWindow>()) strip->RefreshList();
  // -1 means no stage is completed, so there is nothing to announce. Otherwise the event carries
  // the completed stage's id, not its index, and listeners get it as they would any event of this
  // kind. Only that one stage is announced, even when the jump passed several.
  if (record->GetCompleteIndex() != -1)
    if (const std::shared_ptr<MainStage> stage = stages->GetMainStageByIndex(record->GetCompleteIndex()))
      if (EventComponent::instance)
        EventComponent::instance->Fire(this, MainStageCompleteEventArgs::Create(stage->GetId()));
}

// Each grant is "item id,amount": "3,5000" gives 5000 of item 3. The fixed list needs no tables;
// the part after it adds 20 of every item of type 4 and is skipped while no tables are loaded.
// Pressing again adds everything once more.
void DebugOptions::AddTestProps() {
  DataCenterProp* props = records::Props();
  if (!props) return;
  static constexpr const char* kGrants[] = {"1,5000000", "2,100000", "3,5000",   "4,100000", "5,100000",
                                            "6,100000",  "7,100000", "8,100000", "9,100000", "1000,2",
                                            "1001,2",    "2001,1",   "2002,1"};
  for (const char* grant : kGrants) props->AddProp(grant);
  if (const ConfigTables* tables = player_data::Tables())
    for (const auto& row : tables->propList.GetPropsByType(4))
      props->AddProp(std::to_string(row->GetKeyID()) + ",20");
}

// Sets up a fight between two sides with the same crew list, so they differ only in name, fighter
// type and side. The player's side has an empty name when there is no user record or its name is
// unset.
void DebugOptions::StartTestBattle() {
  UI* ui = Ui();
  if (!ui) return;
  BattleUtil::is_Test = true;
  ui->HideWindow<UISailingWindow>();
  DataFigherParam left;
  if (DataCenterUser* user = UserRecord()) left.fighterName = user->m_sName.value_or("");
  left.listId.assign(std::begin(kTestBattleCrew), std::end(kTestBattleCrew));
  left.fighterType = EFighterType::Player;
  left.isLeft = true;
  DataFigherParam right;
  right.fighterName = kTestEnemyName;
  right.listId = left.listId;
  right.fighterType = EFighterType::NormalMonster;
  right.isLeft = false;
  // The fighters are kept in BattleUtil as shared pointers, and the same two objects are handed to
  // the load window, so both places refer to one pair.
  BattleUtil::test_fighter_left = std::make_shared<Fighter>(left);
  BattleUtil::test_fighter_right = std::make_shared<Fighter>(right);
  UIBattleLoadWindow* load = ui->GetWindow<UIBattleLoadWindow>();
  if (!load) return;
  // The result callback ends test mode and returns to the lobby's sailing page. It ignores the
  // result itself, and it looks the UI up again because it runs later, when the pointer taken
  // above may be out of date.
  load->ShowWindow(
      EEnterBattleType::Adventure, BattleUtil::test_fighter_left, BattleUtil::test_fighter_right,
      [](const BattleResult&) {
        BattleUtil::is_Test = false;
        if (UI* shown = Ui())
          if (auto* lobby = shown->GetWindow<UILobbyWindow>()) lobby->ShowWindow(ELobbyBtnType::Sail);
      },
      "",
      IntRows(std::vector<IntArray>{std::vector<int32_t>{1, 200}, std::vector<int32_t>{2, 200},
                                    std::vector<int32_t>{3, 200}}),
      "");
}

// Subscribes before connecting, so an answer that arrives during Connect is not missed. The setup
// handler removes itself after its answer, while the purchase and consume handlers stay subscribed
// for later results.
void DebugOptions::BillingSetup() {
  // Each press subscribes again, as a tester pressing twice would see.
  KRV_PurchaseManager::ActionBillingSetupFinished(runtime_).Add(
      engine::Delegate<void(const BillingResult&)>::Bind<&DebugOptions::OnBillingConnected>(this));
  KRV_PurchaseManager::ActionProductConsumed(runtime_).Add(
      engine::Delegate<void(const BillingResult&)>::Bind<&DebugOptions::OnProductConsumed>(this));
  KRV_PurchaseManager::ActionProductPurchased(runtime_).Add(
      engine::Delegate<void(const BillingResult&)>::Bind<&DebugOptions::OnProductPurchased>(this));
  // Both product ids are joined by a comma into one string, and that same string is passed as the
  // first and the third argument.
  const std::string ids = std::string(kProduct199) + "," + kProduct499;
  KRV_PurchaseManager::Client(runtime_).Connect(ids, "", ids, "");
}

// Refused with a log line until OnBillingConnected has seen a successful answer. The result
// arrives in OnProductPurchased.
void DebugOptions::Purchase(const char* product) {
  if (!billingSetupFinished) {
    engine::Log::Info("请先初始化支付");
    return;
  }
  KRV_PurchaseManager::Client(runtime_).Purchase(product, "payload");
}

// Same setup check as Purchase; the result arrives in OnProductConsumed and replaces the product
// state text.
void DebugOptions::Consume(const char* product) {
  if (!billingSetupFinished) {
    engine::Log::Info("请先初始化支付");
    return;
  }
  KRV_PurchaseManager::Client(runtime_).Consume(product);
}

// Unsubscribes whatever the outcome, since the next press of the setup button subscribes again.
// Remove has to be given a delegate bound to the same method and object as Add was.
void DebugOptions::OnBillingConnected(const BillingResult& result) {
  KRV_PurchaseManager::ActionBillingSetupFinished(runtime_).Remove(
      engine::Delegate<void(const BillingResult&)>::Bind<&DebugOptions::OnBillingConnected>(this));
  // Response 0 is success. After a failure the flag and the panel text keep their former values
  // and only the log below shows the code.
  if (result.Response == 0) {
    billingSetupFinished = true;
    _billingSetupFinishedMsg = "初始化成功";
    OnPropertyChanged("初始化结果");
  }
  engine::Log::Info("InApp OnPurchaseInitiatedResult: " + std::to_string(result.Response));
}

namespace {

// Builds the text shared by the purchase and consume handlers: the head, then "True" for response
// 0 or "False" for any other, then the product id. The purchase can be null, in which case the id
// is left empty.
std::string BillingAnswer(const char* head, const BillingResult& result) {
  return std::string(head) + (result.Response == 0 ? "True" : "False") +
         " ,productId =" + (result.Purchase() ? result.Purchase()->SKU : std::string());
}

}  // namespace

// Purchases and consumptions write to the same text, so the panel shows whichever finished last.
void DebugOptions::OnProductPurchased(const BillingResult& result) {
  _productState = BillingAnswer("购买结束， result.isSuccess =", result);
  OnPropertyChanged("商品状态");
}

void DebugOptions::OnProductConsumed(const BillingResult& result) {
  _productState = BillingAnswer("消耗结束， result.isSuccess =", result);
  OnPropertyChanged("商品状态");
}

// Adds the handler before Init for the same reason as in BillingSetup. This handler is not removed
// after an answer, so it also serves later sign-ins. The success text is set as soon as Init
// returns and says nothing yet about a sign-in.
void DebugOptions::GoogleSignInSetup() {
  KRV_SignInClient& client = KRV_GoogleSignInManager::Client(runtime_);
  client.ActionSignInFinished().Add(
      engine::Delegate<void(const GoogleSignResult&)>::Bind<&DebugOptions::OnSignInFinished>(this));
  client.Init(DataGameParam::GetGoogleClientId(runtime_));
  _googleSignInResult = "初始化成功";
  OnPropertyChanged("登陆状态");
}

// Both outcomes end in a panel text and a notification; the response code of a failure goes to the
// log only.
void DebugOptions::OnSignInFinished(const GoogleSignResult& result) {
  if (result.Response == 0) {
    _googleSignInResult = "登陆成功";
    engine::Log::Info("OnSignInFinished: " + result.Message);
    // Only the name the player shows: never the token or the account id.
    engine::Log::Info("OnSignInFinished: " +
                      (result.GetCredential() ? result.GetCredential()->DisplayName : ""));
  } else {
    _googleSignInResult = "登陆失败";
    engine::Log::Info("OnSignInFinished: " + std::to_string(result.Response) + " ," + result.Message);
  }
  OnPropertyChanged("登陆状态");
}

// Notes the start time before the request, so that the handler can log how long the answer took.
// There is one start field: a second press before the answer restarts the measurement.
void DebugOptions::GetDeviceInfo() {
  swStart_ = runtime_.GetClocks().monotonic->Seconds();
  KRV_CommonClient& client = KRV_CommonManager::Client(runtime_);
  client.ActionGetDeviceFinished().Add(
      engine::Delegate<void(const DeviceInfo&)>::Bind<&DebugOptions::OnGetDeviceFinished>(this));
  client.GetDeviceInfo();
}

void DebugOptions::OnGetDeviceFinished(const DeviceInfo& info) {
  // Monotonic time is used so that a change of the device's clock cannot distort the result. A
  // start at 12.5 s and an answer at 12.75 s log 250 ms; the cast drops fractions of a
  // millisecond.
  const double elapsedMs = (runtime_.GetClocks().monotonic->Seconds() - swStart_) * 1000.0;
  engine::Log::Info("GetDeviceInfo total:" + std::to_string(static_cast<int64_t>(elapsedMs)) + " ms");
  // Subscribed for a single request: the next press adds the handler again.
  KRV_CommonManager::Client(runtime_).ActionGetDeviceFinished().Remove(
      engine::Delegate<void(const DeviceInfo&)>::Bind<&DebugOptions::OnGetDeviceFinished>(this));
  _deviceInfo = info.ToString();
  OnPropertyChanged("设备信息");
}

// Subscribes, then initialises, and only then sets the flag that button 10302 checks. The flag
// means that Init was called, not that anyone is logged in.
void DebugOptions::FacebookLoginSetup() {
  KRV_FacebookLogin& client = KRV_FacebookLoginManager::Client(runtime_);
  client.ActionLoginFinished().Add(
      engine::Delegate<void(const FacebookLoginResult&)>::Bind<&DebugOptions::OnFacebookLoginFinished>(this));
  client.Init();
  _isFacebookLoginInit = true;
}

void DebugOptions::OnFacebookLoginFinished(const FacebookLoginResult& result) {
  // The access token is never shown.
  _facebookLoginResult = result.Response == 0 ? "登陆成功 userId =" + result.userId : result.Message;
  OnPropertyChanged("Facebook登陆状态");
}

// Deletes nothing by itself: it opens an alert, and only the first callback sends the delete
// request and hides the panel. The second is empty, so that choice changes nothing. The first
// captures `this`, so this object must still exist when the alert is answered.
void DebugOptions::ReloadAndDeleteGuest() {
  UI* ui = Ui();
  UIAlertWindow* alert = ui ? ui->GetWindow<UIAlertWindow>() : nullptr;
  if (!alert) return;
  alert->ShowWindow(
      kDeleteAccountAsk,
      [this] {
        HttpMsgReq::SendDeleteUser(runtime_);
        console_.HidePanel();
      },
      [] {});
}

namespace debug {

// Takes the console from the runtime first, because the options keep a reference to it. The object
// is handed to the runtime as a service before Register runs, so the callbacks capture an object
// that is already held there. Calling this again makes a new object, whose Register clears the
// console and so drops the callbacks bound to the former one.
DebugOptions& Install(engine::Runtime& runtime) {
  engine::DebugConsole& console = runtime.Service<engine::DebugConsole>();
  DebugOptions& options = runtime.SetService(std::make_shared<DebugOptions>(runtime, console));
  options.Register();
  return options;
}

}  // namespace debug

}  // namespace tv
