#pragma once
// The idle-sailing module: turns the current main stage's cycle cost into treasure boxes one production
// cycle at a time, mirrors the boxes held (by box quality), picks and opens the next box, catches up the
// cycles missed while the game was away, and offers the quick collection and the quick opening with their
// daily allowances. Its state is stored by SailingSave and SailingLogSave; the sailing window and its side
// windows are its screens.
//
// Creating the module installs it as the runtime's ISailingManager (the inventory reports every box gain
// and spend through it, by a small forwarder the runtime owns); a re-created module replaces the old one,
// and a destroyed one's forwarder reports to nobody.
//
// Single precision: the box ranges of bets above 1 are computed in float before the floor, as the
// settings window shows them. Loops that work off many cycles at once (the catch-up, the quick collection)
// save nothing inside the loop; their one save at the end carries every change. Main loop only.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ConfigAdventure.h"
#include "data/ISailingManager.h"
#include "data/RewardEntry.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "framework/EnumNames.h"
#include "framework/FrameworkModule.h"
#include "framework/GameEnums.h"
#include "framework/IntArray.h"
#include "framework/OrderedMap.h"

namespace tv {

class UISailingWindow;
class UIWindow;

// A rise of the player level waiting to be shown after box rewards.
struct DataUserLevelUpInfo {
  int32_t originLevel = 0;
  int32_t currentLevel = 0;
};

// The box kind a player may wish for; the display texts are the settings window's labels.
enum class ESailBoxType : int32_t { None = 0, Crew = 1, GrowthResource = 2, BuildingMaterial = 3, Gold = 4 };

template <>
struct EnumNames<ESailBoxType> {
  using E = ESailBoxType;
  static constexpr EnumMember<E> members[] = {{"无", E::None},
                                              {"船员", E::Crew},
                                              {"养成资源", E::GrowthResource},
                                              {"建造材料", E::BuildingMaterial},
                                              {"金币", E::Gold}};
};

// How an opened box's rewards are grouped for display.
enum class EBoxRewardType : int32_t { None = 0, NewRole = 1, SpecialProp = 2, NormalProp = 3 };

// One box opening of the sailing log: its rewards after duplicate crew became fragments (attached
// rewards not included), and whether the player has yet to see it.
struct SailingLog {
  std::vector<RewardEntry> mOutputs;
  bool isNew = false;
};

class SailingManager : public FrameworkModule, public ISailingManager {
 public:
  TV_CLASS(SailingManager, FrameworkModule);

  using RewardList = std::vector<RewardEntry>;
  using BoxCounts = OrderedMap<int32_t, int32_t>;
  using GroupedRewards = OrderedMap<EBoxRewardType, OrderedMap<int32_t, int32_t>>;

  // Seconds between two background openings.
  static constexpr float AUTO_OPEN_TOTAL_TIME = 5.0f;
  // Entries the sailing log keeps over all days.
  static constexpr size_t kMaxLogCount = 100;

  SailingManager();
  ~SailingManager() override;

  // At most one pass per server second: production, then the automatic opening.
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override {}

  // --- lifecycle and settings
  // Once per login after the records loaded and the main-stage module set the stage: rebuilds the box
  // mirror from the inventory, takes the next box from "SailBoxId" (drawing and storing one when 0),
  // reads the wish and clears isOfflineReward.
  void Init();
  // The row that drives production. With newComplete the row's stateReward boxes are queued to open
  // first (stored with the next save).
  void SetMainStageConfig(const ConfigMainStage& mainStageConfig, bool newComplete);
  void OnBetChange(int32_t value);
  void OnAutoOpenBox();
  void SetSailWindow(UISailingWindow* window);
  // The lobby registers itself when it shows.
  void SetLobbyWindow(UIWindow* lobbyWin);

  // --- box stock (ISailingManager; the inventory calls these)
  void AddBoxProp(int32_t boxId, int32_t boxNum, bool notSave) override;
  void DecBoxDic(int32_t boxId, int32_t boxNum) override;
  int32_t GetCurTotalBoxNum() const { return curTotalBoxNum; }

  // --- opening
  // Spends and opens curBoxId, grants the converted award and the attached rewards (source
  // Sailing_OpenBox) and picks the next box. False (outputs empty, awardType 1) with no box or one that
  // cannot be spent (logged; the mirror is rebuilt from the inventory).
  bool OpenBox(RewardList& award, RewardList& attachAward, int32_t& awardType);
  // Draws one box's rewards, counts the opening and fires SailOpenBoxEventArgs; spends and grants nothing.
  void OpenOneBox(int32_t boxId, int32_t& awardType, RewardList& award, RewardList& attachAward,
                  EBoxOpenSource boxOpenSource);
  static GroupedRewards HandleRewardType(const RewardList& reward);
  // The next box to open, 0 when none is held.
  int32_t GetRandomBoxId_Open();

  // --- offline and quick operations
  // The cycles missed since the last one, once per login or return (no events); the seconds away in
  // offlineTime.
  BoxCounts GetOfflineReward(int32_t& offlineTime);
  // Up to `count` boxes, paid one cycle (one cycle's cost at bet 1, GetSingleBoxAmount boxes) at a time;
  // the first cycle that cannot be paid ends the collection. One event per box.
  RewardList QuickGetBox(int32_t count);
  int32_t GetRemainingFreeQuickGetBoxTimes();
  int32_t GetRemainingQuickGetBoxTimes();
  // Opens up to `count` boxes and grants their merged rewards (source QuickOpenBox); none when nothing
  // opened (the day's allowance is then not used).
  IntRows QuickOpenBox(int32_t count, int32_t& openCount);
  int32_t GetRemainQuickOpenBoxTimes();
  // The stage's numbers at bet 1; 0 and [3, 0] without a row.
  int32_t GetSingleOutputTime() const;
  int32_t GetSingleBoxAmount() const;
  IntArray GetSingleConsume() const;
  void GetCurCreateBoxNumRange(float& min, float& max) const;
  // The range of boxes per cycle for bets above 1, in single precision: [min, max) with min lifted to 1.
  static void ComputeBoxRange(int32_t boxNumOnce, int32_t bet, int32_t& min, int32_t& max);
  // Whole cycles of cycleSeconds in `hours` hours, in single precision; 0 for a cycle of 0 s or less.
  static int32_t CyclesInHours(float hours, int32_t cycleSeconds);

  // --- counters and log
  void AddOpenBoxCount(int32_t type, int32_t count);
  int32_t GetOpenBoxCount(int32_t type) const;
  void AddOpenShopBoxCount(int32_t propId, int32_t count);
  int32_t GetOpenShopBoxCount(int32_t propId) const;
  // Appends the entry to today's group (local date), keeps at most kMaxLogCount entries and saves the log.
  void AddLog(const SailingLog& log);

  // --- the window's side
  // Whether production may run; also sets the window's tip state (UISailingWindow::BOX_TIPS_STATE).
  bool CheckCanCreate();
  // False only while the lobby and the sailing window are active and the lobby is the top window.
  bool CheckIsBackStage() const;
  // The background opening: every 5 s while automatic opening is on and the window is not in front.
  void BackStageAutoOpen();
  // After a stock change: draws the next box when none is set and refreshes the window.
  void OnGetBoxAndRefreshUI();
  // Clears and rebuilds the box mirror from the inventory's type-18 items.
  void ResetDicBoxProp();
  // The day label of the log for that server second ("yyyy.MM.dd", device local time).
  static std::string LogDateLabel(int32_t serverSeconds);
  // Saves the sailing record, or only notes it while a loop defers its saves.
  void SaveSailing();

  // --- fields, in the game's order
  std::vector<std::string> logDateList;
  std::vector<std::vector<SailingLog>> logGroupList;
  int32_t curAreaId = 0;
  int32_t curBoxBet = 1;
  bool isCanCreateBox = false;
  int32_t lastCreateBoxTime = 0;
  int32_t curBoxId = 0;
  int32_t haveNewLog = 0;
  std::vector<std::vector<int32_t>> listFirstBox;
  OrderedMap<int32_t, int32_t> m_dicOpenBoxCount;
  OrderedMap<int32_t, int32_t> m_dicShopOpenBoxCount;
  ESailBoxType wishBoxType = ESailBoxType::None;
  bool isAutoSail = false;
  // The offline catch-up since the last login or return from the background has run.
  bool isOfflineReward = false;
  // Set when the player level rose; cleared when the level-up window closes.
  std::optional<DataUserLevelUpInfo> dataUserLevelUpInfo;
  int32_t lastFreeQuickGetBoxTime = 0;
  int32_t todayFreeQuickGetBoxCount = 0;
  int32_t lastQuickGetBoxTime = 0;
  int32_t todayQuickGetBoxCount = 0;
  int32_t lastQuickOpenBoxTime = 0;
  int32_t todayQuickOpenBoxCount = 0;
  int32_t curCostId = 0;
  int32_t curCostNum = 0;
  int32_t totalWeight = 0;
  int32_t curTotalBoxNum = 0;
  int32_t curCreateBoxMin = 0;
  int32_t curCreateBoxMax = 0;
  int32_t arrOpenBoxQuality[2] = {0, 0};
  int64_t autoSailTime = 0;
  int64_t checkRateTime = 0;
  bool isReady1 = false;
  bool isReady2 = false;
  std::optional<ConfigMainStage> configMainStage;
  OrderedMap<int32_t, int32_t> dicBoxRewardWeight;
  OrderedMap<EPropQualityType, OrderedMap<int32_t, int32_t>> dicBoxProp;
  engine::Ref<UISailingWindow> sailingWindow;
  engine::Ref<UIWindow> lobbyWindow;

 private:
  // One production cycle when due.
  void UpdateCreateBox();
  // The produced box of one cycle, 0 when no row is drawn (logged unless quiet).
  int32_t GetRandomBoxId_Create(bool quiet = false);
  int32_t GetRandomBoxNum();
  // A day allowance pair reset on a new UTC day (saved).
  void ResetDayCount(int32_t& lastTime, int32_t& todayCount);
  // A cycle length that production can use; logs a bad one once per stage row.
  bool HasUsableCycle();
  // The sailing window when it is set and shown.
  UISailingWindow* VisibleSailWindow() const;
  // Takes the next box, stores it in "SailBoxId" and answers whether one was drawn.
  bool DrawCurBoxId();
  // Spends one curBoxId by check-and-deduct; on failure logs, clears it, rebuilds the mirror, refreshes.
  bool SpendCurBox(PropSource source);
  int32_t AwardQuality(const RewardEntry& entry) const;
  int32_t BoxMax() const;

  // The runtime's ISailingManager while this module lives: forwards to it, and to nobody once it is gone
  // (the runtime keeps its services until it ends).
  class BoxListener;
  std::shared_ptr<BoxListener> boxListener_;
  // While above 0, SaveSailing only notes the save for the loop's own save at the end.

  int32_t deferSaves_ = 0;
  bool savePending_ = false;
  bool badCycleLogged_ = false;
};

}  // namespace tv
