/*
 * Sells and gives away crew boxes and records purchases. An opening settles its claim or payment
 * first, then OpenBox draws and grants the goods, and StartReveals hands what is worth showing to
 * a routine on the calling window. The free box depends on the last claim time in dataShop and the
 * silver row's interval, which also drive the badge that Update refreshes. Box draws and opening
 * counts come from SailingManager.
 */
#include "progression/ShopManager.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "crew/UIOldNewRoleWindow.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DataCenterProp.h"
#include "data/PlayerRecords.h"
#include "data/ProgressRecordSupport.h"
#include "framework/EventComponent.h"
#include "framework/LobbyEventArgs.h"
#include "framework/Log.h"
#include "framework/Util.h"
#include "framework/UtilTime.h"
#include "progression/RedDotShopBox.h"
#include "progression/ShopSave.h"
#include "sailing/SailingManager.h"
#include "ui/RedDotComponent.h"
#include "ui/RedDotNode.h"
#include "ui/UI.h"
#include "ui/UIWindow.h"

namespace tv {

namespace {

constexpr int32_t kDiamondId = 2;
// Ten boxes cost nine: the tenth is free.
constexpr int32_t kTenBoxPrice = 9;

const ConfigShopCrew* ShopCrewRow(int32_t goodsType) {
  const ConfigTables* tables = ConfigTables::Current();
  return tables ? tables->shopCrewList.GetShopCrew(goodsType).get() : nullptr;
}

void FireShopCrewBox(ShopManager* sender) {
  if (EventComponent::instance) EventComponent::instance->Fire(sender, ShopCrewBoxEventArgs::Create());
}

// Builds the "id,count" text used for paying, such as "12,1" for one silver key. The count is held
// to the 32-bit range, since the diamond price is computed in 64 bits.
std::string CostText(int32_t itemId, int64_t count) {
  return std::to_string(itemId) + "," + std::to_string(std::clamp<int64_t>(count, 0, INT32_MAX));
}

}  // namespace

void ShopManager::Update(float elapseSeconds, float /*realElapseSeconds*/) {
  if (!m_bInit) return;
  deltaTime += elapseSeconds;
  if (deltaTime < 1.0f) return;
  // Restarts from zero instead of carrying the rest over: two frames of 0.7 s give one check, and
  // the extra 0.4 s is dropped. A long frame likewise causes one check, not several.
  deltaTime = 0.0f;
  CheckRedPoint();
}

void ShopManager::Init() {
  sailingManager = ModuleRef<SailingManager>::Fetch();
  if (RedDotComponent* redDots = RedDotComponent::instance)
    redDots->AddCheck(kRedDotPath, RedDotShopBox::Create());
  // Until this is set Update does nothing, so the badge is not refreshed before the module is set
  // up.
  m_bInit = true;
}

void ShopManager::CheckRedPoint() {
  RedDotComponent* redDots = RedDotComponent::instance;
  if (!redDots) return;
  // The node takes a difference, not a value. With a box due and a count of 0 it adds 1, with a
  // count of 1 it adds 0, and after a claim it adds -1.
  if (const std::shared_ptr<RedDotNode> node = redDots->GetNode(kRedDotPath))
    node->ValueIncrease((CanClaimFreeBox() ? 1 : 0) - node->GetCount());
}

// The interval is in minutes and the times in seconds: with a last claim at 10000 and an interval
// of 60, the box is due from 13600. The sum is made in 64 bits so that a late time cannot
// overflow.
bool ShopManager::CanClaimFreeBox() const {
  const ConfigShopCrew* silver = ShopCrewRow(kSilverGoodsType);
  if (!silver) return false;
  return int64_t{UtilTime::GetServerTime()} >=
         int64_t{dataShop.lastFreeBoxTime} + int64_t{silver->interval} * 60;
}

int32_t ShopManager::GetFreeBoxTime() const {
  const ConfigShopCrew* silver = ShopCrewRow(kSilverGoodsType);
  if (!silver) return 0;
  const int64_t due = int64_t{dataShop.lastFreeBoxTime} + int64_t{silver->interval} * 60;
  return static_cast<int32_t>(std::clamp<int64_t>(due, INT32_MIN, INT32_MAX));
}

void ShopManager::ClaimFreeBox(UIWindow* openWindow) {
  const ConfigShopCrew* silver = ShopCrewRow(kSilverGoodsType);
  if (!silver) {
    Log::Error("ConfigShopCrew has no silver row: no free box");
    return;
  }
  if (!CanClaimFreeBox()) return;
  // Recorded and stored before anything is granted: a session that ends mid-way must not hand the box
  // out again.
  dataShop.lastFreeBoxTime = UtilTime::GetServerTime();
  ShopSave::self.Save();
  // The box is opened and granted while the argument is evaluated, so the goods arrive even when
  // there is no window to show them. The event follows, once the grant is done.
  StartReveals(openWindow, OpenBox(silver->boxId, 1));
  FireShopCrewBox(this);
}

void ShopManager::SetFreeTime(int32_t time) {
  dataShop.lastFreeBoxTime = time;
  FireShopCrewBox(this);
  ShopSave::self.Save();
}

// Any openType other than kOpenTen opens a single box, and any row that is not silver uses the
// gold key.
EShopOpenBoxResult ShopManager::OpenShopBox(const ConfigShopCrew* configShopCrew, int32_t openType,
                                            UIWindow* openWindow) {
  DataCenterProp* props = records::Props();
  if (!configShopCrew || !props) {
    Log::Error("OpenShopBox: no shop row or no inventory");
    return EShopOpenBoxResult::propNotEnough;
  }
  const ConfigShopCrew& row = *configShopCrew;
  const bool silver = row.goodsType == kSilverGoodsType;
  const int32_t key = silver ? kSilverKeyId : kGoldKeyId;
  const PropSource source = silver ? PropSource::CrewBox_Silver : PropSource::CrewBox_Gold;
  const int32_t keys = props->GetPropCount(key);
  const int64_t price = row.diamond;
  const bool ten = openType == kOpenTen;
  std::string cost;
  // Keys are preferred to diamonds. A single box takes 1 key, and ten boxes take 9. With 1 to 8
  // keys a ten-box opening charges nothing and returns propBuy, provided the row has a diamond
  // price. With no keys and a price of 100, one box costs 100 diamonds and ten cost 900.
  if (!ten && keys >= 1) {
    cost = CostText(key, 1);
  } else if (ten && keys >= kTenBoxPrice) {
    cost = CostText(key, kTenBoxPrice);
  } else if (price <= 0) {
    return EShopOpenBoxResult::propNotEnough;
  } else if (ten && keys > 0) {
    return EShopOpenBoxResult::propBuy;
  } else {
    cost = CostText(kDiamondId, ten ? kTenBoxPrice * price : price);
  }
  // The comma is part of the prefix so that only id 2 itself matches, not an id that merely begins
  // with 2.
  const bool inDiamonds = cost.starts_with(std::to_string(kDiamondId) + ",");
  // Payment must succeed before anything is drawn. The result tells the caller which currency was
  // short.
  if (!props->JudgeAndDescProp(cost, source))
    return inDiamonds ? EShopOpenBoxResult::diamondNotEnough : EShopOpenBoxResult::propNotEnough;
  const int32_t boxCount = ten ? 10 : 1;
  StartReveals(openWindow, OpenBox(PaidBoxId(row, boxCount), boxCount));
  return EShopOpenBoxResult::success;
}

// Sailing's opening count for the first box serves as the marker, so the shop stores no flag of
// its own. Ten-box and silver openings use the row's box. If the parameter is not set, both
// choices are the row's box.
int32_t ShopManager::PaidBoxId(const ConfigShopCrew& row, int32_t boxCount) const {
  if (boxCount != 1 || row.goodsType != kGoldGoodsType) return row.boxId;
  const int32_t firstBox = progress_records::WorldParam("first_shopBox", row.boxId);
  SailingManager* sailing = sailingManager.Get();
  if (!sailing) sailing = FrameworkEntry::GetModule<SailingManager>().get();
  return sailing->GetOpenShopBoxCount(firstBox) == 0 ? firstBox : row.boxId;
}

ShopBoxReveal ShopManager::OpenBox(int32_t boxId, int32_t boxCount) {
  SailingManager* sailing = sailingManager.Resolve();
  IntRows drawn;
  IntRows attached;
  // Boxes are drawn one at a time and merged into two running lists, the drawn goods and the
  // attached ones, so ten boxes lead to one grant per list.
  for (int32_t i = 0; i < boxCount; ++i) {
    SailingManager::RewardList award;
    SailingManager::RewardList attachAward;
    int32_t awardType = 1;
    sailing->OpenOneBox(boxId, awardType, award, attachAward, EBoxOpenSource::ShopCrew);
    for (const RewardEntry& entry : award) drawn = Util::combAwardArray(drawn, IntArray(entry));
    for (const RewardEntry& entry : attachAward) attached = Util::combAwardArray(attached, IntArray(entry));
  }
  ShopBoxReveal reveal;
  DataCenter* center = DataCenter::instance;
  if (!center) return reveal;
  // Conversion comes before granting, and the same converted list is then sorted into reveal
  // groups, so what is shown matches what was added. Attached goods are granted as they are and do
  // not take part in the reveal.
  const SailingManager::RewardList converted =
      drawn ? center->ConvertEntityReward(drawn) : SailingManager::RewardList{};
  center->AddEntity(converted, PropSource::Sailing);
  if (attached) center->AddEntity(attached, PropSource::Sailing);
  const SailingManager::GroupedRewards groups = SailingManager::HandleRewardType(converted);
  if (const auto roles = groups.find(EBoxRewardType::NewRole); roles != groups.end())
    for (const auto& [roleId, count] : roles->second) reveal.newRoles.push_back(roleId);
  if (const auto special = groups.find(EBoxRewardType::SpecialProp); special != groups.end())
    for (const auto& [id, count] : special->second) reveal.specialProps.push_back({id, count});
  return reveal;
}

void ShopManager::StartReveals(UIWindow* openWindow, ShopBoxReveal reveal) {
  // Checked before the window, so the warning below appears only when there was something to show.
  if (reveal.newRoles.empty() && reveal.specialProps.empty()) return;
  if (!openWindow || !openWindow->IsActiveAndEnabled()) {
    Log::Warning("商店开箱：没有打开的窗口，奖励已发放，跳过展示");
    return;
  }
  openWindow->StartRoutine(Reveals(std::move(reveal)));
}

// The reveal is taken by value because the routine outlives the call that started it, and a
// reference would dangle after its first wait.
engine::Routine ShopManager::Reveals(ShopBoxReveal reveal) {
  for (const int32_t roleId : reveal.newRoles) {
    // The UI is fetched again for each crew member, since time passes during the wait. Without the
    // window that crew member is skipped and the loop goes on.
    UI* ui = UI::instance;
    UIOldNewRoleWindow* window = ui ? ui->GetWindow<UIOldNewRoleWindow>() : nullptr;
    if (!window) continue;
    window->ShowWindow(roleId, {});
    co_await ui->WaitWindowHide<UIOldNewRoleWindow>();
  }
  if (reveal.specialProps.empty() || !DataCenter::instance) co_return;
  // The list has to exist before rows are added through it, hence the explicit empty vector.
  IntRows shown = std::vector<IntArray>{};
  for (const RewardEntry& entry : reveal.specialProps) shown->push_back(IntArray(entry));
  // The flag outlives this routine, which ends with its window while the pop-up may stay open.
  const auto closed = std::make_shared<bool>(false);
  bool* closedFlag = closed.get();
  DataCenter::instance->AddRewardsAndShow(shown, PropSource::ShopOpenBox, 0, false,
                                          [closed] { *closed = true; });
  // The plain pointer stays valid during the wait because this routine still holds `closed`.
  co_await engine::WaitUntil([closedFlag] { return *closedFlag; });
}

DataLimitInfull* ShopManager::GetLimitInfull(int32_t payId) {
  return dataShop.GetDataLimitInfull(payId);
}

// Without a user record the answer is true. Ask before AddPayIdBuyCount, which adds the purchase
// to the history read here.
bool ShopManager::IsFirstBuy(int32_t payId) const {
  const DataCenterUser* user = records::User();
  return !user || user->GetDataInfullDetail(payId) == nullptr;
}

// Both counters are updated before the event, so its listeners see the purchase already counted.
// The shop record is saved last, and only if its own daily counter took the purchase, because the
// history belongs to the user record.
void ShopManager::AddPayIdBuyCount(int32_t payId, bool isDouble) {
  const bool counted = dataShop.AddPayIdBuyCount(payId);
  if (DataCenterUser* user = records::User()) user->AddPayIdBuyCount(payId, isDouble);
  if (EventComponent::instance) EventComponent::instance->Fire(this, InfullSuccessEventArgs::Create(payId));
  if (counted) ShopSave::self.Save();
}

}  // namespace tv
