/*
 * Runs the sailing loop: each cycle pays a cost and produces boxes, and opening a box draws its
 * reward. The boxes themselves are player props; dicBoxProp and curTotalBoxNum mirror them by
 * quality and follow the calls that reach the listener. curBoxId is the box chosen for the next
 * opening, 0 for none. Production needs both Init and SetMainStageConfig, and then waits until
 * GetOfflineReward has run once. State is saved through SaveSailing, which the batch operations
 * hold back so that they write once at the end.
 */
#include "sailing/SailingManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <utility>

#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/PlayerPrefsUtil.h"
#include "data/PlayerRecords.h"
#include "data/ProgressRecordSupport.h"
#include "engine/core/Runtime.h"
#include "framework/EnumText.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "framework/ShipEventArgs.h"
#include "framework/Util.h"
#include "framework/UtilTime.h"
#include "platform/AnalyticsTools.h"
#include "progression/FunctionManager.h"
#include "sailing/SailingLogSave.h"
#include "sailing/SailingSave.h"
#include "sailing/UISailingWindow.h"
#include "ship/DataCenterBoat.h"
#include "ui/UI.h"
#include "ui/UILitAlertWindow.h"

namespace tv {
namespace {

constexpr int32_t kBoxPropType = 18;
// The cost id GetSingleConsume reports, with an amount of 0, when the stage has no complete cost
// row.
constexpr int32_t kDefaultCostId = 3;

int32_t Now() {
  return UtilTime::GetServerTime();
}

// Without an event component the event is dropped, so callers need no check of their own.
void FireEvent(int32_t eventId, std::shared_ptr<GameEventArgs> e) {
  if (EventComponent::instance) EventComponent::instance->Fire(eventId, std::move(e));
}

// A row [id, count, ...] as its first two numbers, none when shorter.
std::optional<std::pair<int32_t, int32_t>> Pair(const IntArray& row) {
  if (!row || row->size() < 2) return std::nullopt;
  return std::make_pair((*row)[0], (*row)[1]);
}

// The background opening's notice of a special reward.
void ShowRewardToast(int32_t id, int32_t count) {
  if (!UI::instance) return;
  if (auto* toast = UI::instance->GetWindow<UILitAlertWindow>())
    toast->ShowWindow(Util::GetRewardWordTip(id, count), "获得奖励！");
}

}  // namespace

// Stands between the runtime's services and the module. The listener is shared with the runtime
// and can outlive the module, so the destructor clears owner and later calls do nothing.
class SailingManager::BoxListener final : public ISailingManager {
 public:
  explicit BoxListener(SailingManager* module) : owner(module) {}
  void AddBoxProp(int32_t boxId, int32_t count, bool notSave) override {
    if (owner) owner->AddBoxProp(boxId, count, notSave);
  }
  void DecBoxDic(int32_t boxId, int32_t count) override {
    if (owner) owner->DecBoxDic(boxId, count);
  }

  SailingManager* owner;
};

SailingManager::SailingManager() : boxListener_(std::make_shared<BoxListener>(this)) {
  if (engine::Runtime::HasCurrent()) engine::Runtime::Current().SetService<ISailingManager>(boxListener_);
}

SailingManager::~SailingManager() {
  boxListener_->owner = nullptr;
}

// Without a boat record the limit is 0, so the stock counts as full and nothing is produced.
int32_t SailingManager::BoxMax() const {
  const DataCenterBoat* boat = records::Boat();
  return boat ? boat->GetBoxMax() : 0;
}

// While a batch has raised deferSaves_, a request only leaves a mark. The batch methods drop the
// mark and save once themselves, so hundreds of cycles do not cause hundreds of writes.
void SailingManager::SaveSailing() {
  if (deferSaves_ > 0) {
    savePending_ = true;
    return;
  }
  SailingSave::self.Save();
}

// ---------------------------------------------------------------- lifecycle and settings

void SailingManager::Init() {
  // The stock has to be counted first, because DrawCurBoxId below finds no box in an empty
  // dicBoxProp.
  ResetDicBoxProp();
  curBoxId = PlayerPrefsUtil::GetInt(PlayerPrefsUtil::SailBoxId);
  if (curBoxId == 0) DrawCurBoxId();
  autoSailTime = Now();
  checkRateTime = Now();
  // Makes the next GetOfflineReward run the catch-up; CheckCanCreate allows no production before
  // that.
  isOfflineReward = false;
  wishBoxType = static_cast<ESailBoxType>(PlayerPrefsUtil::GetInt(PlayerPrefsUtil::WishBoxType));
  isReady1 = true;
}

void SailingManager::ComputeBoxRange(int32_t boxNumOnce, int32_t bet, int32_t& min, int32_t& max) {
  const float n = static_cast<float>(boxNumOnce);
  // Both steps in float: a float quotient times a double product would floor 18 to 17 (n 10, bet 2).
  const float share = boxNumOnce == 0 ? 0.0f : (n - 1.0f) / n;
  const float product = share * static_cast<float>(int64_t{bet} * boxNumOnce);
  min = std::max(1, static_cast<int32_t>(std::floor(product)));
  const float top = static_cast<float>(int64_t{boxNumOnce} * bet) * 1.2f;
  max = static_cast<int32_t>(std::floor(top));
}

// Counts whole cycles only: 0.5 hours at 700 seconds a cycle is 1800 / 700 = 2.57, which gives 2.
// A cycle of 0 or less gives 0 instead of a division by zero.
int32_t SailingManager::CyclesInHours(float hours, int32_t cycleSeconds) {
  if (cycleSeconds <= 0) return 0;
  const float cycles = hours * 3600.0f / static_cast<float>(cycleSeconds);
  return static_cast<int32_t>(std::floor(cycles));
}

// Caches what production needs from the stage: cost, total weight and box range. Cost and range
// also depend on the bet, so OnBetChange works those two out again. With newComplete the stage's
// reward rows join listFirstBox, which GetRandomBoxId_Open serves ahead of its random draw.
void SailingManager::SetMainStageConfig(const ConfigMainStage& mainStageConfig, bool newComplete) {
  configMainStage = mainStageConfig;
  // A new stage may log its own bad cycle once.
  badCycleLogged_ = false;
  const auto cost = mainStageConfig.autoCost_Once;
  curCostId = cost && !cost->empty() ? (*cost)[0] : 0;
  curCostNum = cost && cost->size() >= 2 ? (*cost)[1] * curBoxBet : 0;
  // Rows too short for Pair are left out here just as in GetRandomBoxId_Create, so the total
  // matches the weights that the draw walks through. The sum is 64-bit so that it cannot overflow
  // before it is clamped.
  int64_t weights = 0;
  if (mainStageConfig.boxProb)
    for (const IntArray& row : *mainStageConfig.boxProb)
      if (const auto entry = Pair(row)) weights += entry->second;
  totalWeight = static_cast<int32_t>(std::clamp<int64_t>(weights, 0, INT32_MAX));
  ComputeBoxRange(mainStageConfig.boxNum_Once, curBoxBet, curCreateBoxMin, curCreateBoxMax);
  isReady2 = true;
  // Rows are appended, so first boxes still waiting from an earlier stage keep their place ahead
  // of these.
  if (newComplete && mainStageConfig.stateReward)
    for (const IntArray& row : *mainStageConfig.stateReward)
      if (const auto entry = Pair(row)) listFirstBox.push_back({entry->first, entry->second});
}

// The bet multiplies the stage's cost: a row amount of 5 at bet 3 costs 15 a cycle. With no stage
// set only the bet is stored, and SetMainStageConfig applies it later.
void SailingManager::OnBetChange(int32_t value) {
  curBoxBet = value;
  if (configMainStage) {
    const auto& cost = configMainStage->autoCost_Once;
    curCostNum = cost && cost->size() >= 2 ? (*cost)[1] * value : 0;
    ComputeBoxRange(configMainStage->boxNum_Once, curBoxBet, curCreateBoxMin, curCreateBoxMax);
  }
  if (UISailingWindow* window = VisibleSailWindow()) window->RefreshBoxTipState();
}

void SailingManager::OnAutoOpenBox() {
  isAutoSail = !isAutoSail;
  // Starts a full interval, so the first background opening does not come at once because of an
  // old start time.
  if (isAutoSail) autoSailTime = Now();
}

void SailingManager::SetSailWindow(UISailingWindow* window) {
  sailingWindow = window;
}

void SailingManager::SetLobbyWindow(UIWindow* lobbyWin) {
  lobbyWindow = lobbyWin;
}

// True when the sailing window is not in front to do the opening itself: a window is missing or
// inactive, or the top window is not the lobby. Update then opens boxes through BackStageAutoOpen.
bool SailingManager::CheckIsBackStage() const {
  const UIWindow* lobby = lobbyWindow.Get();
  const UISailingWindow* window = sailingWindow.Get();
  if (!lobby || !window || !lobby->GetObject().IsActiveInTree() || !window->GetObject().IsActiveInTree())
    return true;
  return !UI::instance || UI::instance->FindTopWindow() != lobby;
}

UISailingWindow* SailingManager::VisibleSailWindow() const {
  UISailingWindow* window = sailingWindow.Get();
  return window && window->IsVisible() ? window : nullptr;
}

// ---------------------------------------------------------------- update

void SailingManager::Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
  const int64_t now = Now();
  // Limits the work below to once per server second, however many frames pass.
  if (now - checkRateTime < 1) return;
  checkRateTime = now;
  if (isReady1 && isReady2 && CheckCanCreate()) UpdateCreateBox();
  if (!isAutoSail) return;
  if (!CheckIsBackStage()) {
    if (UISailingWindow* window = sailingWindow.Get()) window->UpdateAutoSail();
    return;
  }
  if (now - autoSailTime >= static_cast<int64_t>(AUTO_OPEN_TOTAL_TIME)) {
    // Set to now and not moved on by one interval, so a long gap leads to one opening and not to a
    // burst.
    autoSailTime = now;
    BackStageAutoOpen();
  }
}

// Decides on production and on the window's tip together. The tip is 0 when production was never
// started, when the catch-up is still due, or when the cost is short and Sail_IdleSettings is
// locked; 1 when the cost is short and that function is unlocked; 2 while producing; 4 when the
// stock is full.
bool SailingManager::CheckCanCreate() {
  int32_t& tipState = UISailingWindow::BOX_TIPS_STATE;
  bool candidate = false;
  if (PlayerPrefsUtil::GetInt(PlayerPrefsUtil::StartCreateBox) == 0) {
    tipState = 0;
  } else {
    const DataCenterProp* props = records::Props();
    if (props && props->HaveEnoughProp(curCostId, curCostNum)) {
      const bool full = curTotalBoxNum >= BoxMax();
      tipState = full ? 4 : 2;
      candidate = !full;
    } else {
      const auto functions = FrameworkEntry::GetModule<FunctionManager>();
      tipState = functions && functions->IsUnlock(EFunction::Sail_IdleSettings) ? 1 : 0;
    }
  }
  const bool result = isOfflineReward && candidate;
  if (!isOfflineReward) tipState = 0;
  // While the return's catch-up has not run, production only pauses: the cycle under way keeps its
  // start, so the catch-up works it off and no sailing time is lost.
  if (isOfflineReward && result != isCanCreateBox) {
    isCanCreateBox = result;
    // Going from blocked to allowed starts a fresh cycle, so the time spent with a full stock or
    // too little cost earns no boxes.
    if (result) lastCreateBoxTime = Now();
    SaveSailing();
  }
  if (UISailingWindow* window = VisibleSailWindow()) window->RefreshBoxTipState();
  return result;
}

// Callers need this check before they step by the cycle: a length of 0 would leave
// lastCreateBoxTime standing still in GetOfflineReward's loop. The flag keeps a check made every
// second from filling the log.
bool SailingManager::HasUsableCycle() {
  if (!configMainStage) return false;
  if (configMainStage->autoTime_Once > 0) return true;
  if (!badCycleLogged_) {
    badCycleLogged_ = true;
    Log::Error("错误：出航周期时长无效 autoTime_Once=" + std::to_string(configMainStage->autoTime_Once) +
               " | stage=" + std::to_string(configMainStage->id));
  }
  return false;
}

// Works off at most one cycle per call; a longer backlog goes down by one cycle with each call
// from Update.
void SailingManager::UpdateCreateBox() {
  if (!HasUsableCycle()) return;
  const int32_t cycle = configMainStage->autoTime_Once;
  const int32_t now = Now();
  if (int64_t{now} - lastCreateBoxTime >= cycle) {
    const int32_t boxId = GetRandomBoxId_Create();
    // A failed draw pays nothing and gives nothing; the cycle is still used up.
    if (boxId > 0) {
      const int32_t boxNum = GetRandomBoxNum();
      if (DataCenterProp* props = records::Props()) {
        props->DescProp(curCostId, curCostNum, 0, PropSource::Sailing);
        props->AddProp(boxId, boxNum, PropSource::Sailing);
      }
      // Moved on by one cycle, not set to now, so the surplus counts towards the next one: with a
      // cycle of 60 and 75 seconds gone, 15 are kept and the countdown below shows 45.
      lastCreateBoxTime += cycle;
      // After an empty stock no box was chosen, so the new boxes are the first chance to pick one.
      if (curBoxId == 0) DrawCurBoxId();
      FireEvent(SailCreateBoxEventArgs::EventId, SailCreateBoxEventArgs::Create(boxId, boxNum));
    } else {
      lastCreateBoxTime += cycle;
    }
    SaveSailing();
  }
  if (UISailingWindow* window = VisibleSailWindow())
    window->RefreshCreateBoxCountTime(static_cast<int32_t>(int64_t{lastCreateBoxTime} + cycle - Now()));
}

// Draws by weight: with rows [101, 30] and [102, 70] the total is 100, so r from 0 to 29 gives 101
// and 30 to 99 gives 102. Returns 0 when no row is reached, as with no stage or a total of 0.
// quiet suppresses the log for callers that draw in a loop.
int32_t SailingManager::GetRandomBoxId_Create(bool quiet) {
  const int32_t r = engine::Runtime::Current().GetRandom().Range(0, totalWeight);
  if (configMainStage && configMainStage->boxProb) {
    int64_t sum = 0;
    for (const IntArray& row : *configMainStage->boxProb) {
      const auto entry = Pair(row);
      if (!entry) continue;
      sum += entry->second;
      if (sum > r) return entry->first;
    }
  }
  if (!quiet)
    Log::Error("错误：生产宝箱失败_random = " + std::to_string(r) +
               " | totalWeight=" + std::to_string(totalWeight) +
               " | stage=" + std::to_string(configMainStage ? configMainStage->id : 0));
  return 0;
}

// A bet of 1 gives the stage's fixed number; any other bet draws from the range that
// ComputeBoxRange set.
int32_t SailingManager::GetRandomBoxNum() {
  if (curBoxBet == 1) return configMainStage ? configMainStage->boxNum_Once : 0;
  return engine::Runtime::Current().GetRandom().Range(curCreateBoxMin, curCreateBoxMax);
}

// ---------------------------------------------------------------- choosing and opening

bool SailingManager::DrawCurBoxId() {
  curBoxId = GetRandomBoxId_Open();
  PlayerPrefsUtil::SetInt(PlayerPrefsUtil::SailBoxId, curBoxId);
  return curBoxId != 0;
}

// Chooses in up to three steps: a waiting first box, else a held quality with equal chances, then
// a box of that quality weighted by the number held. A rare quality is therefore as likely as a
// common one, whatever their stocks. Nothing is spent here; SpendCurBox does that.
int32_t SailingManager::GetRandomBoxId_Open() {
  if (dicBoxProp.empty()) return 0;
  std::vector<EPropQualityType> candidates;
  for (const auto& [quality, boxes] : dicBoxProp) candidates.push_back(quality);

  const DataCenterProp* props = records::Props();
  // Serves the first entry whose box the player holds: [101, 2] returns 101 and stays as [101, 1].
  // Entries in front of it that are too short, used up or not held are dropped for good.
  for (auto entry = listFirstBox.begin(); entry != listFirstBox.end();) {
    const int32_t boxId = entry->size() >= 2 ? (*entry)[0] : 0;
    const int32_t remaining = entry->size() >= 2 ? (*entry)[1] : 0;
    if (remaining >= 1 && props && props->GetPropCount(boxId) >= 1) {
      if (remaining - 1 <= 0)
        listFirstBox.erase(entry);
      else
        (*entry)[1] = remaining - 1;
      SaveSailing();
      return boxId;
    }
    entry = listFirstBox.erase(entry);
  }
  SaveSailing();

  bool forced = false;
  // Two draws of the same quality in a row exclude it from this one, provided another quality is
  // held: a history of 3, 3 with 2, 3 and 4 in stock leaves 2 and 4. A 0 is an empty slot and
  // never counts as a repeat.
  const int32_t older = arrOpenBoxQuality[0];
  if (older != 0 && older == arrOpenBoxQuality[1] && candidates.size() > 1) {
    const auto repeated =
        std::find(candidates.begin(), candidates.end(), static_cast<EPropQualityType>(older));
    if (repeated != candidates.end()) {
      candidates.erase(repeated);
      forced = true;
    }
  }
  engine::Random& random = engine::Runtime::Current().GetRandom();
  const EPropQualityType quality =
      candidates[static_cast<size_t>(random.Range(0, static_cast<int32_t>(candidates.size())))];
  const OrderedMap<int32_t, int32_t>& boxes = dicBoxProp.at(quality);
  int32_t boxId = 0;
  if (boxes.size() == 1) {
    boxId = boxes.begin()->first;
  } else if (boxes.size() > 1) {
    int64_t total = 0;
    for (const auto& [id, count] : boxes) total += count;
    const int32_t r = random.Range(0, static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX)));
    int64_t sum = 0;
    // With 5 of box 101 and 15 of box 102, r below 5 picks 101, a chance of one in four.
    for (const auto& [id, count] : boxes) {
      sum += count;
      if (sum > r) {
        boxId = id;
        break;
      }
    }
  }
  if (boxId <= 0) {
    Log::Error("错误: 严重错误 随机获得打开宝箱id错误！！！");
    return boxId;
  }
  // After a forced change the history starts empty, and the forced quality is not recorded.
  // Otherwise the two slots shift and take in the new one. A failed draw has returned above and
  // leaves the history as it was.
  if (forced) {
    arrOpenBoxQuality[0] = 0;
    arrOpenBoxQuality[1] = 0;
  } else {
    arrOpenBoxQuality[0] = arrOpenBoxQuality[1];
    arrOpenBoxQuality[1] = static_cast<int32_t>(quality);
  }
  return boxId;
}

// Takes one chosen box from the props. If that fails, the mirror no longer matches the props, so
// it is rebuilt and another box chosen if there is one. The caller still gets false and opens
// nothing this time.
bool SailingManager::SpendCurBox(PropSource source) {
  DataCenterProp* props = records::Props();
  if (props && props->JudgeAndDescProp(curBoxId, 1, source)) return true;
  Log::Error("错误: 消耗道具错误，宝箱id" + std::to_string(curBoxId));
  curBoxId = 0;
  ResetDicBoxProp();
  OnGetBoxAndRefreshUI();
  return false;
}

// Spends the chosen box, draws and grants its rewards, then chooses the next box. False means that
// nothing was opened. award returns in the form ConvertEntityReward gives it, while awardType was
// rated on the reward as drawn.
bool SailingManager::OpenBox(RewardList& award, RewardList& attachAward, int32_t& awardType) {
  award.clear();
  attachAward.clear();
  awardType = 1;
  if (curBoxId == 0) return false;
  if (!SpendCurBox(PropSource::Sailing)) return false;
  RewardList drawn;
  OpenOneBox(curBoxId, awardType, drawn, attachAward, EBoxOpenSource::Sailing);
  if (DataCenter* center = DataCenter::instance) {
    award = center->ConvertEntityReward(drawn);
    center->AddEntity(award, PropSource::Sailing_OpenBox);
    center->AddEntity(attachAward, PropSource::Sailing_OpenBox);
  } else {
    award = std::move(drawn);
  }
  // Comes after the spending, because the box just opened may have been the last of its kind.
  DrawCurBoxId();
  return true;
}

// The first source that knows the id decides: the award quality list, which also weighs amount and
// player level, then the role for 20000 to 29999, then the prop row. Id 20015 looks up role 10015.
// With no answer the quality is 1.
int32_t SailingManager::AwardQuality(const RewardEntry& entry) const {
  const ConfigTables* tables = ConfigTables::Current();
  if (entry.size() < 2 || !tables) return 1;
  const int32_t id = entry[0];
  if (tables->boxAwardQualityList.IsHave(id)) {
    const DataCenterUser* user = records::User();
    const int32_t level = user ? user->m_iLevel : 0;
    return tables->boxAwardQualityList.GetAwardQuality(id, entry[1], level);
  }
  if (id >= 20000 && id <= 29999) {
    if (const auto role = tables->roleList.GetRoleById(id - 10000)) return role->quality;
  }
  if (const ConfigProp* row = ConfigTables::PropRow(id)) return row->quality;
  return 1;
}

// Draws a box's rewards but neither spends the box nor grants anything; OpenBox and QuickOpenBox
// do both around it. An unknown box returns before anything is counted. A known one is counted,
// announced and reported even if no reward was drawn.
void SailingManager::OpenOneBox(int32_t boxId, int32_t& awardType, RewardList& award, RewardList& attachAward,
                                EBoxOpenSource boxOpenSource) {
  award.clear();
  attachAward.clear();
  awardType = 1;
  const ConfigProp* row = ConfigTables::PropRow(boxId);
  if (!row) {
    Log::Error("错误：宝箱配置不存在 boxId=" + std::to_string(boxId));
    return;
  }
  int32_t total = 0;
  // The weight sum of a box is worked out on its first opening and looked up after that.
  if (const auto cached = dicBoxRewardWeight.find(boxId); cached != dicBoxRewardWeight.end()) {
    total = cached->second;
  } else {
    int64_t sum = 0;
    if (row->useReward)
      for (const IntArray& reward : *row->useReward)
        if (reward && reward->size() >= 3) sum += (*reward)[2];
    total = static_cast<int32_t>(std::clamp<int64_t>(sum, 0, INT32_MAX));
    dicBoxRewardWeight.insert_or_assign(boxId, total);
  }
  if (total > 0 && row->useReward) {
    const int32_t r = engine::Runtime::Current().GetRandom().Range(0, total);
    int64_t sum = 0;
    // A row is [id, count, weight], and shorter rows are skipped here as in the sum. With weights
    // 70 and 30, an r of 69 takes the first row and 70 the second.
    for (const IntArray& reward : *row->useReward) {
      if (!reward || reward->size() < 3) continue;
      sum += (*reward)[2];
      if (sum > r) {
        award.push_back({(*reward)[0], (*reward)[1]});
        break;
      }
    }
  }
  if (award.empty())
    Log::Error("错误：宝箱奖励为空 boxId=" + std::to_string(boxId));
  else
    awardType = AwardQuality(award.front());

  // Counted under the quality of the reward, not that of the box; the next line counts by box id.
  AddOpenBoxCount(awardType, 1);
  AddOpenShopBoxCount(boxId, 1);
  FireEvent(SailOpenBoxEventArgs::EventId,
            SailOpenBoxEventArgs::Create(static_cast<EPropQualityType>(awardType), boxOpenSource, boxId));
  // Attached rewards are not drawn: each complete row is added on every opening.
  if (row->attachReward)
    for (const IntArray& reward : *row->attachReward)
      if (const auto entry = Pair(reward)) attachAward.push_back({entry->first, entry->second});
  AnalyticsTools::SendOpenBox(engine::Runtime::Current(), boxId, ToText(boxOpenSource));
}

// Adds up the counts per id within three groups, so [10, 1] and [10, 2] become 3 of id 10 under
// SpecialProp. The role test comes first and so wins over the id range. Entries without a count
// are skipped.
SailingManager::GroupedRewards SailingManager::HandleRewardType(const RewardList& reward) {
  GroupedRewards groups;
  for (const RewardEntry& entry : reward) {
    if (entry.size() < 2) continue;
    const int32_t id = entry[0];
    const EBoxRewardType type = DataCenter::IsRoleId(id)                   ? EBoxRewardType::NewRole
                                : id == 10 || (id >= 20000 && id <= 49999) ? EBoxRewardType::SpecialProp
                                                                           : EBoxRewardType::NormalProp;
    int32_t& count = groups[type][id];
    count = static_cast<int32_t>(std::clamp<int64_t>(int64_t{count} + entry[1], INT32_MIN, INT32_MAX));
  }
  return groups;
}

// Opens one box without the window's help. A failed opening switches automatic sailing off, so
// Update does not try again at each interval.
void SailingManager::BackStageAutoOpen() {
  RewardList award;
  RewardList attachAward;
  int32_t awardType = 1;
  if (!OpenBox(award, attachAward, awardType)) {
    isAutoSail = false;
    if (UISailingWindow* window = VisibleSailWindow()) window->RefreshAutoSailUI();
    return;
  }
  // The first background opening also starts production, since CheckCanCreate and GetOfflineReward
  // both refuse while this is 0.
  if (PlayerPrefsUtil::GetInt(PlayerPrefsUtil::StartCreateBox) == 0)
    PlayerPrefsUtil::SetInt(PlayerPrefsUtil::StartCreateBox, 1);
  // Saved only when the mark changes, not on every opening.
  if (haveNewLog != 1) {
    haveNewLog = 1;
    SaveSailing();
  }
  GroupedRewards groups = HandleRewardType(award);
  // Roles are announced before special props; normal props appear only in the log.
  for (const EBoxRewardType type : {EBoxRewardType::NewRole, EBoxRewardType::SpecialProp}) {
    const auto group = groups.find(type);
    if (group == groups.end()) continue;
    for (const auto& [id, count] : group->second) ShowRewardToast(id, count);
  }
  AddLog(SailingLog{award, true});
  OnGetBoxAndRefreshUI();
}

// Called after stock changes: chooses a box if none is chosen and updates the window if it is
// visible. The skin is refreshed only when this call chose a new box.
void SailingManager::OnGetBoxAndRefreshUI() {
  bool drawn = false;
  if (curBoxId == 0) drawn = DrawCurBoxId();
  if (UISailingWindow* window = VisibleSailWindow()) {
    if (drawn) window->RefreshBoxSkin();
    window->RefreshBoxNum();
  }
}

// ---------------------------------------------------------------- box stock

void SailingManager::ResetDicBoxProp() {
  dicBoxProp.clear();
  curTotalBoxNum = 0;
  const DataCenterProp* props = records::Props();
  if (!props) return;
  int64_t total = 0;
  for (const DataProp* prop : props->GetPropByType(kBoxPropType)) {
    const int32_t count = prop->GetNum();
    if (count <= 0) continue;
    const ConfigProp* row = ConfigTables::PropRow(prop->propId);
    // A box without a config row goes under quality 0, so it still counts towards the total and
    // can be chosen.
    const auto quality = static_cast<EPropQualityType>(row ? row->quality : 0);
    dicBoxProp[quality][prop->propId] = count;
    total += count;
  }
  curTotalBoxNum = static_cast<int32_t>(std::min<int64_t>(total, INT32_MAX));
}

// Changes the mirror only, not the props. Ids without a config row are refused, as their quality
// is unknown. notSave skips this method's own save request.
void SailingManager::AddBoxProp(int32_t boxId, int32_t boxNum, bool notSave) {
  if (boxNum <= 0) return;
  const ConfigProp* row = ConfigTables::PropRow(boxId);
  if (!row) {
    Log::Error("错误：宝箱存储错误boxId " + std::to_string(boxId));
    return;
  }
  int32_t& held = dicBoxProp[static_cast<EPropQualityType>(row->quality)][boxId];
  held = static_cast<int32_t>(std::min<int64_t>(int64_t{held} + boxNum, INT32_MAX));
  curTotalBoxNum = static_cast<int32_t>(std::min<int64_t>(int64_t{curTotalBoxNum} + boxNum, INT32_MAX));
  if (!notSave) SaveSailing();
  // These may be the first boxes after an empty stock, in which case one is chosen now.
  OnGetBoxAndRefreshUI();
}

// Takes boxes out of the mirror only. A quality that runs empty is erased, because
// GetRandomBoxId_Open treats each quality present as a candidate and would find no box in an empty
// one.
void SailingManager::DecBoxDic(int32_t boxId, int32_t boxNum) {
  bool found = false;
  for (auto quality = dicBoxProp.begin(); quality != dicBoxProp.end(); ++quality) {
    auto box = quality->second.find(boxId);
    if (box == quality->second.end()) continue;
    found = true;
    if (box->second < boxNum) {
      Log::Error("错误：宝箱数量存储错误boxId " + std::to_string(boxId) + " | _boxNum" +
                 std::to_string(boxNum) + "|存储数量" + std::to_string(box->second));
    } else {
      box->second -= boxNum;
      if (box->second == 0) quality->second.erase(box);
      if (quality->second.empty()) dicBoxProp.erase(quality);
    }
    // The search has to end here, because the iterators may just have been erased.
    break;
  }
  if (!found) Log::Error("错误：宝箱存储错误boxId " + std::to_string(boxId));
  curTotalBoxNum = static_cast<int32_t>(std::max<int64_t>(0, int64_t{curTotalBoxNum} - boxNum));
}

// ---------------------------------------------------------------- offline and quick operations

SailingManager::BoxCounts SailingManager::GetOfflineReward(int32_t& offlineTime) {
  offlineTime = 0;
  BoxCounts result;
  if (isOfflineReward) return result;
  // Set ahead of the other checks, so that regular production may begin even when there is nothing
  // to catch up.
  isOfflineReward = true;
  if (PlayerPrefsUtil::GetInt(PlayerPrefsUtil::StartCreateBox) == 0) return result;
  const int32_t now = Now();
  offlineTime =
      static_cast<int32_t>(std::clamp<int64_t>(int64_t{now} - lastCreateBoxTime, INT32_MIN, INT32_MAX));
  DataCenterProp* props = records::Props();
  if (props && HasUsableCycle()) {
    const int32_t cycle = configMainStage->autoTime_Once;
    const int32_t boxMax = BoxMax();
    bool drawFailed = false;
    ++deferSaves_;
    // With a cycle of 60 and 200 seconds gone, at most three cycles run and 20 seconds remain for
    // the next one. Stock and cost are tested again before each cycle.
    while (int64_t{now} - lastCreateBoxTime >= cycle && curTotalBoxNum < boxMax &&
           props->HaveEnoughProp(curCostId, curCostNum)) {
      // Passing drawFailed logs only the first failed draw of the run.
      const int32_t boxId = GetRandomBoxId_Create(drawFailed);
      // Moved on before the result is tested, so a failed draw uses up its cycle and the loop
      // still comes to an end.
      lastCreateBoxTime += cycle;
      if (boxId <= 0) {
        drawFailed = true;
        continue;
      }
      const int32_t boxNum = GetRandomBoxNum();
      props->DescProp(curCostId, curCostNum, 0, PropSource::Sailing, true);
      props->AddProp(boxId, boxNum, PropSource::Sailing, 0, true);
      int32_t& tally = result[boxId];
      tally = static_cast<int32_t>(std::min<int64_t>(int64_t{tally} + boxNum, INT32_MAX));
    }
    --deferSaves_;
    // The mark can go, because SaveSailing is called below in any case.
    savePending_ = false;
    if (!result.empty()) props->Save();
  }
  OnGetBoxAndRefreshUI();
  SaveSailing();
  return result;
}

// Produces up to count boxes at once and pays for each cycle begun: 25 boxes at 10 a cycle cost
// three payments, the last for only 5 boxes. The bet plays no part, and lastCreateBoxTime is left
// alone, so the regular cycle runs on. Returns the boxes gained as [id, count] rows.
SailingManager::RewardList SailingManager::QuickGetBox(int32_t count) {
  const auto started = std::chrono::steady_clock::now();
  RewardList tallied;
  BoxCounts tally;
  DataCenterProp* props = records::Props();
  const IntArray cost = GetSingleConsume();
  // GetSingleConsume always returns at least two numbers, so both reads are within range.
  const int32_t costId = (*cost)[0];
  const int32_t costNum = (*cost)[1];
  const int32_t perCycle = GetSingleBoxAmount();
  if (props && perCycle > 0 && count > 0) {
    ++deferSaves_;
    int32_t left = count;
    int32_t cycles = 0;
    while (left > 0) {
      // Boxes from the cycles already paid for are kept and returned when the cost runs out.
      if (!props->HaveEnoughProp(costId, costNum)) {
        Log::Error("QuickGetBox: 消耗不足，收取在第" + std::to_string(cycles + 1) + "轮停止 | 剩余宝箱" +
                   std::to_string(left));
        break;
      }
      props->DescProp(costId, costNum, 0, PropSource::QuickGetBox, true);
      ++cycles;
      for (int32_t i = 0; i < perCycle && left > 0; ++i, --left) {
        const int32_t boxId = GetRandomBoxId_Create();
        // The loop header still counts this place down, so a failed draw costs one box and cannot
        // keep the loop running.
        if (boxId <= 0) continue;
        props->AddProp(boxId, 1, PropSource::QuickGetBox, 0, true);
        ++tally[boxId];
        FireEvent(SailCreateBoxEventArgs::EventId, SailCreateBoxEventArgs::Create(boxId, 1));
      }
    }
    --deferSaves_;
    savePending_ = false;
    props->Save();
  }
  const auto elapsed =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  Log::Info("QuickGetBox: " + std::to_string(elapsed.count()));
  OnGetBoxAndRefreshUI();
  SaveSailing();
  for (const auto& [boxId, boxNum] : tally) tallied.push_back({boxId, boxNum});
  return tallied;
}

// Resets a day's count when it is next asked for, so no timer is needed at midnight. The three
// getters below call it before they subtract and so never use a count from an earlier day.
void SailingManager::ResetDayCount(int32_t& lastTime, int32_t& todayCount) {
  const int32_t now = Now();
  if (UtilTime::GetAbsDaysDifference(lastTime, now) > 0) {
    todayCount = 0;
    lastTime = now;
    SaveSailing();
  }
}

// Without VIP the answer is 0, and the stored day count is left untouched.
int32_t SailingManager::GetRemainingFreeQuickGetBoxTimes() {
  if (!DataCenter::instance || !DataCenter::instance->m_dataCenterUser->IsVip()) return 0;
  ResetDayCount(lastFreeQuickGetBoxTime, todayFreeQuickGetBoxCount);
  return progress_records::WorldParam("month_card_quick_treasure_hunt_times", 1) - todayFreeQuickGetBoxCount;
}

int32_t SailingManager::GetRemainingQuickGetBoxTimes() {
  ResetDayCount(lastQuickGetBoxTime, todayQuickGetBoxCount);
  return progress_records::WorldParam("quick_treasure_hunt_times", 1) - todayQuickGetBoxCount;
}

int32_t SailingManager::GetRemainQuickOpenBoxTimes() {
  ResetDayCount(lastQuickOpenBoxTime, todayQuickOpenBoxCount);
  return progress_records::WorldParam("month_card_quick_open_box_times", 5) - todayQuickOpenBoxCount;
}

// Opens up to count boxes in one run and grants the combined rewards at the end. It stops early
// when no box is left to choose or one cannot be spent; openCount tells how many were opened. The
// whole run uses up one of the day's times, however many boxes it opened.
IntRows SailingManager::QuickOpenBox(int32_t count, int32_t& openCount) {
  openCount = 0;
  IntRows result;
  while (curBoxId != 0 && openCount < count) {
    if (!SpendCurBox(PropSource::QuickOpenBox)) break;
    RewardList award;
    RewardList attachAward;
    int32_t awardType = 1;
    OpenOneBox(curBoxId, awardType, award, attachAward, EBoxOpenSource::QuickOpenBox);
    ++openCount;
    if (DataCenter* center = DataCenter::instance) award = center->ConvertEntityReward(award);
    for (const RewardList* list : {&award, &attachAward})
      for (const RewardEntry& entry : *list) result = Util::combAwardArray(result, IntArray(entry));
    // Calls the draw directly and not DrawCurBoxId, so the stored choice is written once after the
    // loop and not for each box.
    curBoxId = GetRandomBoxId_Open();
  }
  PlayerPrefsUtil::SetInt(PlayerPrefsUtil::SailBoxId, curBoxId);
  if (!result) return std::nullopt;
  ++todayQuickOpenBoxCount;
  lastQuickOpenBoxTime = Now();
  if (DataCenter* center = DataCenter::instance) center->AddEntity(result, PropSource::QuickOpenBox);
  SaveSailing();
  OnGetBoxAndRefreshUI();
  return result;
}

int32_t SailingManager::GetSingleOutputTime() const {
  return configMainStage ? configMainStage->autoTime_Once : 0;
}

int32_t SailingManager::GetSingleBoxAmount() const {
  return configMainStage ? configMainStage->boxNum_Once : 0;
}

// The stage's cost for one cycle as configured, without the bet. The fallback row spares callers a
// check for none.
IntArray SailingManager::GetSingleConsume() const {
  if (configMainStage && configMainStage->autoCost_Once && configMainStage->autoCost_Once->size() >= 2)
    return configMainStage->autoCost_Once;
  return std::vector<int32_t>{kDefaultCostId, 0};
}

void SailingManager::GetCurCreateBoxNumRange(float& min, float& max) const {
  min = static_cast<float>(curCreateBoxMin);
  max = static_cast<float>(curCreateBoxMax);
}

// ---------------------------------------------------------------- counters and log

namespace {

// Adds to the key and also to key 0, which holds the total: one more of type 3 raises entries 3
// and 0. A key of 0 means the total itself and is added only once.
void AddCount(OrderedMap<int32_t, int32_t>& counts, int32_t key, int32_t count) {
  for (const int32_t k : {key, 0}) {
    int32_t& value = counts[k];
    value = static_cast<int32_t>(std::clamp<int64_t>(int64_t{value} + count, INT32_MIN, INT32_MAX));
    if (key == 0) break;
  }
}

// A key never counted reads as 0 and is not inserted by asking.
int32_t CountOf(const OrderedMap<int32_t, int32_t>& counts, int32_t key) {
  const auto found = counts.find(key);
  return found == counts.end() ? 0 : found->second;
}

}  // namespace

void SailingManager::AddOpenBoxCount(int32_t type, int32_t count) {
  AddCount(m_dicOpenBoxCount, type, count);
}

int32_t SailingManager::GetOpenBoxCount(int32_t type) const {
  return CountOf(m_dicOpenBoxCount, type);
}

void SailingManager::AddOpenShopBoxCount(int32_t propId, int32_t count) {
  AddCount(m_dicShopOpenBoxCount, propId, count);
}

int32_t SailingManager::GetOpenShopBoxCount(int32_t propId) const {
  return CountOf(m_dicShopOpenBoxCount, propId);
}

// Four-digit years give ten characters, which fit the buffer with the terminator. AddLog compares
// these labels to notice a new day, so a change of format would start a second group for the same
// day.
std::string SailingManager::LogDateLabel(int32_t serverSeconds) {
  const DateTime local = UtilTime::ConvertToLocalDateTime(serverSeconds);
  char label[16];
  std::snprintf(label, sizeof label, "%04d.%02d.%02d", local.Year(), local.Month(), local.Day());
  return label;
}

// Days are kept newest first, but entries within a day are appended, so the oldest entry of all is
// the first one in the last group. The trimming below relies on this order.
void SailingManager::AddLog(const SailingLog& log) {
  const std::string today = LogDateLabel(Now());
  // Label and group are inserted together at the front, so that the same index means the same day
  // in both lists.
  if (logDateList.empty() || logDateList.front() != today || logGroupList.empty()) {
    logDateList.insert(logDateList.begin(), today);
    logGroupList.insert(logGroupList.begin(), std::vector<SailingLog>{});
  }
  logGroupList.front().push_back(log);

  size_t count = 0;
  for (const auto& group : logGroupList) count += group.size();
  if (count > kMaxLogCount) {
    size_t excess = count - kMaxLogCount;
    // Removes the oldest entries first. With 3 too many and an oldest day of 2, that day goes with
    // its label and the next one loses its first entry. A day that matches the excess exactly is
    // removed whole, so no empty group stays behind.
    while (!logGroupList.empty()) {
      std::vector<SailingLog>& oldest = logGroupList.back();
      if (excess < oldest.size()) {
        oldest.erase(oldest.begin(), oldest.begin() + static_cast<std::ptrdiff_t>(excess));
        break;
      }
      excess -= oldest.size();
      logGroupList.pop_back();
      if (!logDateList.empty()) logDateList.pop_back();
      if (excess == 0) break;
    }
  }
  // The log has a record of its own, so this write is not held back by deferSaves_.
  SailingLogSave::self.Save();
}

}  // namespace tv
