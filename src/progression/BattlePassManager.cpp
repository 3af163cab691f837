/*
 * Guards and routes the operations on the current season's pass, which does the actual level,
 * experience and claim arithmetic. A successful operation ends in Changed, which saves and then
 * fires the event; activation is the exception and only fires. The handler subscribed by Init
 * answers that event by recomputing the badge, so the operations never touch the badge themselves.
 * The pass pointer may be null at any time, and each entry point copes with that.
 */
#include "progression/BattlePassManager.h"

#include <string>

#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "data/DataCenterProp.h"
#include "data/IBattlePassManager.h"
#include "data/RewardEntry.h"
#include "engine/core/Runtime.h"
#include "framework/EventComponent.h"
#include "framework/GameEnums.h"
#include "framework/LobbyEventArgs.h"
#include "framework/Log.h"
#include "framework/UtilTime.h"
#include "progression/BattlePassSave.h"
#include "ui/RedDotComponent.h"
#include "ui/RedDotDefine.h"

namespace tv {

// Holds a plain pointer back to the module, so it can be shared with the runtime without keeping
// the module alive. Calls made after the pointer is cleared do nothing, and GetExp then reads 0.
class BattlePassManager::ExpForwarder final : public IBattlePassManager {
 public:
  explicit ExpForwarder(BattlePassManager* module) : owner(module) {}
  void AddExp(int32_t exp) override {
    if (owner) owner->AddExp(exp);
  }
  int32_t GetExp() const override { return owner ? owner->GetExp() : 0; }

  BattlePassManager* owner;
};

BattlePassManager::BattlePassManager() : expForwarder_(std::make_shared<ExpForwarder>(this)) {
  if (engine::Runtime::HasCurrent()) engine::Runtime::Current().SetService<IBattlePassManager>(expForwarder_);
}

BattlePassManager::~BattlePassManager() {
  // The runtime shares ownership of the forwarder and can keep it longer than this module, so the
  // back pointer must be cleared here or later calls would reach a destroyed object.
  expForwarder_->owner = nullptr;
}

void BattlePassManager::Shutdown() {
  if (EventComponent* events = EventComponent::instance)
    events->Unsubscribe(BattlePassEventArgs::EventId, engine::Bind<&BattlePassManager::OnBattlePass>(this));
}

void BattlePassManager::Init() {
  if (EventComponent* events = EventComponent::instance)
    events->Subscribe(BattlePassEventArgs::EventId, engine::Bind<&BattlePassManager::OnBattlePass>(this),
                      true);
}

bool BattlePassManager::IsBattlePassOpen() const {
  return dataBattlePass && UtilTime::GetServerTime() < dataBattlePass->GetEndTime();
}

bool BattlePassManager::IsMax() const {
  return dataBattlePass && dataBattlePass->IsMax();
}

void BattlePassManager::AddExp(int32_t exp) {
  if (!dataBattlePass) return;
  dataBattlePass->AddExp(exp);
  Changed();
}

int32_t BattlePassManager::GetExp() const {
  return dataBattlePass ? dataBattlePass->exp : 0;
}

bool BattlePassManager::BuyLevel() {
  if (!dataBattlePass || dataBattlePass->IsMax()) return false;
  const ConfigTables* tables = ConfigTables::Current();
  const int32_t seasonId = dataBattlePass->configBattlePassSeason->seasonId;
  // The row of the level being completed holds the price. It is looked up before the payment, so a
  // missing row costs the player nothing.
  const auto row =
      tables ? tables->battlePassRewardList.GetBattlePassReward(seasonId, dataBattlePass->level) : nullptr;
  if (!row) {
    Log::Error("Battle pass season " + std::to_string(seasonId) + " has no row for level " +
               std::to_string(dataBattlePass->level));
    return false;
  }
  DataCenter* center = DataCenter::instance;
  const int32_t price[] = {static_cast<int32_t>(EPropId::Diamond), row->diamond};
  // Payment is the last check: once the diamonds are taken, nothing further can refuse the level.
  if (!center ||
      !center->m_dataCenterProp->JudgeAndDescProp(DataCenterProp::Entry(price), PropSource::BattlePass))
    return false;
  dataBattlePass->LevelUp(1);
  Changed();
  return true;
}

void BattlePassManager::SetLevel(int32_t level) {
  // IsBattlePassOpen must come first: it is also the null check for the dereferences after it.
  if (!IsBattlePassOpen() || dataBattlePass->IsMax() || !dataBattlePass->SetLevel(level)) return;
  Changed();
}

bool BattlePassManager::ClaimReward(int32_t level) {
  if (!dataBattlePass || !dataBattlePass->ClaimReward(level)) return false;
  Changed();
  return true;
}

bool BattlePassManager::ClaimAll() {
  if (!dataBattlePass || !dataBattlePass->ClaimAll()) return false;
  Changed();
  return true;
}

bool BattlePassManager::ClaimRepeatReward() {
  if (!dataBattlePass || !dataBattlePass->CanGetExtra() || !dataBattlePass->ClaimRepeatReward()) return false;
  Changed();
  return true;
}

bool BattlePassManager::HaveUnClaimedReward() const {
  return dataBattlePass && dataBattlePass->HaveUnclaimedReward();
}

void BattlePassManager::ActivateBattlePass() {
  if (!dataBattlePass) return;
  dataBattlePass->ActivateBattlePass();
  // Fired directly instead of through Changed, so the badge and other listeners update without a
  // save.
  if (EventComponent* events = EventComponent::instance) events->Fire(this, BattlePassEventArgs::Create());
}

void BattlePassManager::CheckRedDot() {
  RedDotComponent* redDots = RedDotComponent::instance;
  if (!redDots) return;
  // ValueIncrease is given a difference, not a value: with a count of 1 and nothing left to claim
  // it gets 0 - 1 = -1, and with the count already right it gets 0.
  if (const std::shared_ptr<RedDotNode> node = redDots->GetNode(RedDotDefine::BattlePass))
    node->ValueIncrease((HaveUnClaimedReward() ? 1 : 0) - node->GetCount());
}

// Saves before announcing. After the season's end the save does nothing, but the event still
// fires.
void BattlePassManager::Changed() {
  BattlePassSave::self.Save();
  if (EventComponent* events = EventComponent::instance) events->Fire(this, BattlePassEventArgs::Create());
}

void BattlePassManager::OnBattlePass(const std::any&, const std::shared_ptr<GameEventArgs>&) {
  CheckRedDot();
}

}  // namespace tv
