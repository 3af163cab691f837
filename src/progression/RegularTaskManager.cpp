/*
 * Routes task events, points and point claims to the centre of the right kind and keeps the badge
 * in step. The centres announce their changes on the event bus, and OnTaskInfoChange brings
 * control back here to recount. The centres are put into dicTaskCenters by RegularTaskSave::Load;
 * until then lookups by kind find nothing and no progress is counted. Init must run before the
 * badge follows changes, and Shutdown ends the subscription.
 */
#include "progression/RegularTaskManager.h"

#include "data/IRegularTaskManager.h"
#include "engine/core/Delegate.h"
#include "engine/core/Runtime.h"
#include "framework/EventComponent.h"
#include "framework/LobbyEventArgs.h"
#include "framework/Log.h"
#include "framework/UtilTime.h"
#include "ui/RedDotComponent.h"
#include "ui/RedDotNode.h"

namespace tv {
namespace {

constexpr int32_t kDaily = 1;
constexpr const char* kRedDotPath = "Regulartask";

}  // namespace

// Refers to the module by plain pointer, so the two do not keep each other alive. The runtime
// shares ownership of the listener and may hold it longer than the module lives, hence the test
// before each call.
class RegularTaskManager::PointListener final : public IRegularTaskManager {
 public:
  explicit PointListener(RegularTaskManager* module) : owner(module) {}
  void AddDailyPoint(int32_t points) override {
    if (owner) owner->AddDailyPoint(points);
  }

  RegularTaskManager* owner;
};

RegularTaskManager::RegularTaskManager() : pointListener_(std::make_shared<PointListener>(this)) {
  if (engine::Runtime::HasCurrent())
    engine::Runtime::Current().SetService<IRegularTaskManager>(pointListener_);
}

RegularTaskManager::~RegularTaskManager() {
  pointListener_->owner = nullptr;
}

void RegularTaskManager::Init() {
  m_bInit = true;
  if (EventComponent* events = EventComponent::instance)
    events->Subscribe(RegularTaskEventArgs::EventId,
                      engine::Bind<&RegularTaskManager::OnTaskInfoChange>(this), true);
}

void RegularTaskManager::Shutdown() {
  // Binds the same method and object as Init so that the bus can match the handler. Left
  // subscribed, the bus would hold a delegate to a module that may be gone.
  if (EventComponent* events = EventComponent::instance)
    events->Unsubscribe(RegularTaskEventArgs::EventId,
                        engine::Bind<&RegularTaskManager::OnTaskInfoChange>(this));
}

void RegularTaskManager::Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
  // Server time does not lie before the start of its own day, so this holds only while the two are
  // equal. For a day starting at second 86400 it is true at 86400 and false from 86401.
  if (m_bInit && UtilTime::GetServerTime() <= UtilTime::GetDayZeroHourSecond(0)) CheckRedPoint();
}

void RegularTaskManager::UpdateProgress(ETaskType eTaskType, const std::vector<int32_t>& parameters) {
  for (auto& [kind, center] : dicTaskCenters) center->UpdateProgress(eTaskType, parameters);
}

RegularTaskCenter* RegularTaskManager::GetCenter(int32_t kind) const {
  const auto found = dicTaskCenters.find(kind);
  return found == dicTaskCenters.end() ? nullptr : found->second.get();
}

void RegularTaskManager::AddDailyPoint(int32_t point) {
  if (RegularTaskCenter* daily = GetCenter(kDaily)) return daily->AddPoint(point);
  Log::Error("[日常任务] 没有日常任务,{0}点活跃度未计入", point);
}

void RegularTaskManager::GetPointReward(const ConfigRegularTaskPoint& row) {
  if (RegularTaskCenter* center = GetCenter(row.taskType)) center->GetPointReward(row);
}

bool RegularTaskManager::IsPointRewardGet(const ConfigRegularTaskPoint& row) const {
  const RegularTaskCenter* center = GetCenter(row.taskType);
  return center && center->IsPointRewardGet(row.taskId);
}

// Compares the points with the threshold only. A row already claimed still gives true, so a caller
// that offers the claim must also ask IsPointRewardGet.
bool RegularTaskManager::IsPointRewardCanGet(const ConfigRegularTaskPoint& row) const {
  const RegularTaskCenter* center = GetCenter(row.taskType);
  return center && center->point >= row.point;
}

bool RegularTaskManager::HaveClaimableReward(bool isPoint) const {
  const RegularTaskCenter* daily = GetCenter(kDaily);
  return daily && daily->HaveClaimableReward(isPoint);
}

void RegularTaskManager::CheckRedPoint() {
  RedDotComponent* redDots = RedDotComponent::instance;
  const std::shared_ptr<RedDotNode> node = redDots ? redDots->GetNode(kRedDotPath) : nullptr;
  if (!node) return;
  // ValueIncrease takes a difference, not a target. Wanting 1 with a count of 0 adds 1, wanting 0
  // with a count of 1 adds -1, and an unchanged state adds 0, so repeated checks do not pile up.
  node->ValueIncrease((HaveClaimableReward(true) ? 1 : 0) - node->GetCount());
}

void RegularTaskManager::OnTaskInfoChange(const std::any& /*sender*/,
                                          const std::shared_ptr<GameEventArgs>& /*e*/) {
  // The event's state and id are not needed, because the count is worked out afresh from the daily
  // centre.
  CheckRedPoint();
}

}  // namespace tv
