/*
 * Turns game events into task progress: a handler reads its event's payload, chooses the condition
 * types it touches and hands each one a parameter list through UpdateProgress, which forwards it
 * to the four consumers. The layout of that list is a contract with the TaskType strategies. Where
 * an event adds an amount, the amount comes first and the filter values follow; types whose
 * progress is read live mostly get filter values alone. Init and Shutdown walk one shared handler
 * list, so what is subscribed is also what is removed.
 */
#include "progression/TaskManager.h"

#include <limits>
#include <string>

#include "data/ConfigPort.h"
#include "data/DataCenterUser.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "framework/AdventureEventArgs.h"
#include "framework/BattleEventArgs.h"
#include "framework/EventComponent.h"
#include "framework/LobbyEventArgs.h"
#include "framework/Log.h"
#include "framework/PlayerEventArgs.h"
#include "framework/PortEventArgs.h"
#include "framework/ShipEventArgs.h"
#include "port/PortBuilding.h"
#include "progression/FunctionManager.h"
#include "progression/MainTaskManager.h"
#include "progression/RegularTaskManager.h"
#include "progression/SevenTaskManager.h"

namespace tv {
namespace {

// The amount of a spent stack, which a negative change of the lowest value could not negate.
int32_t Spent(int32_t changeCount) {
  // A change of -5 gives 5. The lowest value, -2147483648, gives 2147483647, one less than its
  // true size, because negating it would overflow a signed integer.
  return changeCount == std::numeric_limits<int32_t>::min() ? std::numeric_limits<int32_t>::max()
                                                            : -changeCount;
}

// The configuration row of the building an event names; null (logged) when the payload has none.
std::shared_ptr<const ConfigPortBuilding> BuildingRow(const std::shared_ptr<PortBuilding>& building,
                                                      const char* event) {
  // The building and its row are tested together, so callers need only one null check. The
  // returned pointer shares ownership, which keeps the row alive while the handler uses it.
  if (building && building->m_config) return building->m_config;
  Log::Error("[任务] {0}没有建筑配置,不计入任务", event);
  return nullptr;
}

}  // namespace

const TaskTypeDic& TaskManager::TASK_TYPE_DIC() {
  // The local static is built during the first call. CreateTaskTypes must therefore not call back
  // into this function, since re-entering an initialisation still in progress is undefined.
  static const TaskTypeDic dic = CreateTaskTypes();
  return dic;
}

const TaskType* TaskManager::GetTaskType(ETaskType eTaskType) {
  const TaskTypeDic& dic = TASK_TYPE_DIC();
  const auto found = dic.find(eTaskType);
  // A number read from a condition can be cast to ETaskType without being registered, hence the
  // null result. The map keeps ownership, so callers must not delete the pointer.
  return found == dic.end() ? nullptr : found->second.get();
}

// A new event handler is added to this list and needs no second entry for its removal. Shutdown
// builds its bindings anew, so unsubscribing relies on a binding of the same method and object
// being equal to the one Init subscribed.
template <class Visit>
void TaskManager::ForEachHandler(const Visit& visit) {
  visit(PropChangeEventArgs::EventId, engine::Bind<&TaskManager::OnPropChange>(this));
  visit(PortBuildingGetOutputEventArgs::EventId, engine::Bind<&TaskManager::OnPortBuildingGetOutput>(this));
  visit(PortBuildingUpgradeEvent::EventId, engine::Bind<&TaskManager::OnPortBuildingUpgrade>(this));
  visit(AdventureChapterCompleteEvent::EventId, engine::Bind<&TaskManager::OnAdventureChapterComplete>(this));
  visit(UserExpEventArgs::EventId, engine::Bind<&TaskManager::OnUserExp>(this));
  visit(AdventureCaseCompleteEventArgs::EventId, engine::Bind<&TaskManager::OnAdventureCaseComplete>(this));
  visit(RoleInfoChangeEventArgs::EventId, engine::Bind<&TaskManager::OnRoleInfoChange>(this));
  visit(SailOpenBoxEventArgs::EventId, engine::Bind<&TaskManager::OnSailOpenBox>(this));
  visit(MainStageCompleteEventArgs::EventId, engine::Bind<&TaskManager::OnMainStageComplete>(this));
  visit(BattleResultEventArgs::EventId, engine::Bind<&TaskManager::OnBattleResult>(this));
  visit(BoatLevelUpEventArgs::EventId, engine::Bind<&TaskManager::OnBoatLevelUp>(this));
  visit(BoatRoomChangeEventArgs::EventId, engine::Bind<&TaskManager::OnBoatRoomChange>(this));
  visit(MainTaskEventArgs::EventId, engine::Bind<&TaskManager::OnMainTask>(this));
  visit(DungeonCompleteEventArgs::EventId, engine::Bind<&TaskManager::OnDungeonComplete>(this));
  visit(TradingBuyEventArgs::EventId, engine::Bind<&TaskManager::OnTradingBuy>(this));
  visit(DailyFirstLoginEventArgs::EventId, engine::Bind<&TaskManager::OnDailyFirstLogin>(this));
  visit(TrialsCompleteEventArgs::EventId, engine::Bind<&TaskManager::OnTrialsComplete>(this));
}

void TaskManager::Init() {
  EventComponent* events = EventComponent::instance;
  // Without an event component no handler is subscribed and nothing here tries again later, so the
  // component must exist before Init is called.
  if (!events) return;
  ForEachHandler(
      [events](int32_t id, GameEventHandler handler) { events->Subscribe(id, std::move(handler), true); });
}

void TaskManager::Shutdown() {
  EventComponent* events = EventComponent::instance;
  if (!events) return;
  ForEachHandler([events](int32_t id, const GameEventHandler& handler) { events->Unsubscribe(id, handler); });
}

void TaskManager::Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {
  // While the user record is absent a frame passes without the check, and the next frame asks
  // again.
  if (DataCenterUser* user = records::User()) user->CheckOnlineLogin();
}

void TaskManager::UpdateProgress(ETaskType eTaskType, const std::vector<int32_t>& parameters) {
  // Each consumer is resolved on every call and skipped on its own when it is absent, so a missing
  // one does not keep the others from getting the update.
  if (MainTaskManager* mainTasks = m_mainTasks.Resolve())
    mainTasks->mainTask->UpdateProgress(eTaskType, parameters);
  if (RegularTaskManager* regularTasks = m_regularTasks.Resolve())
    regularTasks->UpdateProgress(eTaskType, parameters);
  if (FunctionManager* functions = m_functions.Resolve()) functions->UpdateProgress(eTaskType, parameters);
  if (SevenTaskManager* sevenTasks = m_sevenTasks.Resolve())
    sevenTasks->UpdateProgress(eTaskType, parameters);
}

// ---------------------------------------------------------------- the feeder

void TaskManager::OnPropChange(const Sender&, const Args& e) {
  // The cast is not checked at run time. It holds because ForEachHandler pairs this method with
  // PropChangeEventArgs::EventId; the other handlers that read a payload depend on their own
  // pairing in the same way.
  const auto& args = static_cast<const PropChangeEventArgs&>(*e);
  // The sign picks the side, and a change of 0 is reported as a gain of 0. Losing 5 of prop 301
  // with type 3 sends {5, 301}, {301}, {5, 3} and {3}: the amount form and the total form, first
  // for the prop and then for its type.
  if (args.changeCount < 0) {
    const int32_t spent = Spent(args.changeCount);
    UpdateProgress(ETaskType::ConsumeProp, {spent, args.propId});
    UpdateProgress(ETaskType::TotalConsumeProp, {args.propId});
    // A prop type of 0 means the change counts for the prop's own conditions but not for those
    // that filter by type.
    if (args.propType == 0) return;
    UpdateProgress(ETaskType::ConsumePropType, {spent, args.propType});
    UpdateProgress(ETaskType::TotalConsumePropType, {args.propType});
  } else {
    UpdateProgress(ETaskType::ObtainProp, {args.changeCount, args.propId});
    UpdateProgress(ETaskType::TotalObtainProp, {args.propId});
    if (args.propType == 0) return;
    UpdateProgress(ETaskType::ObtainPropType, {args.changeCount, args.propType});
    UpdateProgress(ETaskType::TotalObtainPropType, {args.propType});
  }
}

void TaskManager::OnPortBuildingGetOutput(const Sender&, const Args& e) {
  const auto& args = static_cast<const PortBuildingGetOutputEventArgs&>(*e);
  const auto row = BuildingRow(args.portBuilding, "PortBuildingGetOutputEventArgs");
  if (!row) return;
  // One collection feeds two measures. Collecting 30 of output type 2 sends {30, 2} for the
  // quantity and {1, 2} for the number of collections, and each total form gets just {2}.
  UpdateProgress(ETaskType::PortCollectResource, {args.getCount, row->outputType});
  UpdateProgress(ETaskType::PortTotalCollectResource, {row->outputType});
  UpdateProgress(ETaskType::PortCollectTimes, {1, row->outputType});
  UpdateProgress(ETaskType::PortTotalCollectTimes, {row->outputType});
}

void TaskManager::OnPortBuildingUpgrade(const Sender&, const Args& e) {
  const auto& args = static_cast<const PortBuildingUpgradeEvent&>(*e);
  // Only the building's type is sent, not the level it reached, so the level has to be read from
  // the port when progress is worked out.
  if (const auto row = BuildingRow(args.portBuilding, "PortBuildingUpgradeEvent"))
    UpdateProgress(ETaskType::BuildingReachLevel, {row->type});
}

void TaskManager::OnAdventureChapterComplete(const Sender&, const Args&) {
  // An empty list matches, under the base StatusCondition, only a condition of exactly two cells.
  // With a filter in cell 2 there is no parameter to compare it with, and that counts as a
  // mismatch.
  UpdateProgress(ETaskType::ClearAdventureChapter, {});
}

void TaskManager::OnUserExp(const Sender&, const Args&) {
  UpdateProgress(ETaskType::UserReachLevel, {});
}

void TaskManager::OnAdventureCaseComplete(const Sender&, const Args& e) {
  const auto& args = static_cast<const AdventureCaseCompleteEventArgs&>(*e);
  // A pause, or a machine left without its case, is no exploration; a failed case played to its end is.
  if (args.mResult == EGameCaseResultState::NoResult) return;
  UpdateProgress(ETaskType::AdventureExplore, {1, args.mChapterId});
  UpdateProgress(ETaskType::AdventureTotalExplore, {args.mChapterId});
}

void TaskManager::OnRoleInfoChange(const Sender&, const Args& e) {
  const auto& args = static_cast<const RoleInfoChangeEventArgs&>(*e);
  const bool levelUp = args.roleInfoEventType == RoleInfoEventType::LEVEL_UP;
  // Changes other than a level-up or star-up touch only the power condition, so their parameters
  // are not looked at.
  if (!levelUp && args.roleInfoEventType != RoleInfoEventType::STAR_UP) {
    UpdateProgress(ETaskType::PowerReach, {});
    return;
  }
  // The payload must hold the gain and then the new value. When it is shorter the handler stops
  // here, before the closing PowerReach update as well.
  if (!args.parameters || args.parameters->size() < 2) {
    Log::Error("[任务] 船员{0}的变化事件缺少[增加量,新值],不计入任务", args.roleId);
    return;
  }
  const int32_t gained = (*args.parameters)[0];
  const int32_t value = (*args.parameters)[1];
  // If crew member 7 gains 2 levels and reaches 12, this sends {12}, then {2, 7}, {7} and an empty
  // list. The first carries the new level because ownership conditions compare it with a
  // threshold, while the second carries the gain as the amount to add.
  UpdateProgress(levelUp ? ETaskType::OwnCrewOfLevel : ETaskType::OwnCrewOfStar, {value});
  UpdateProgress(levelUp ? ETaskType::CrewLevelUp : ETaskType::CrewStarUp, {gained, args.roleId});
  UpdateProgress(levelUp ? ETaskType::CrewReachLevel : ETaskType::CrewReachStar, {args.roleId});
  UpdateProgress(levelUp ? ETaskType::TotalCrewLevelUp : ETaskType::TotalCrewStarUp, {});
  UpdateProgress(ETaskType::PowerReach, {});
}

void TaskManager::OnSailOpenBox(const Sender&, const Args& e) {
  const auto& args = static_cast<const SailOpenBoxEventArgs&>(*e);
  switch (args.boxOpenSource) {
    case EBoxOpenSource::Sailing:
    case EBoxOpenSource::QuickOpenBox: {
      // Filters are plain integers in the condition, so the quality must be sent as its number to
      // be comparable.
      const auto quality = static_cast<int32_t>(args.qualityType);
      UpdateProgress(ETaskType::SailOpenBox, {1, quality});
      UpdateProgress(ETaskType::SailTotalOpenBox, {quality});
      break;
    }
    // Shop boxes are filtered by the box's prop id, where sailing boxes are filtered by quality.
    case EBoxOpenSource::ShopCrew:
      UpdateProgress(ETaskType::ShopOpenCrewBox, {1, args.propId});
      UpdateProgress(ETaskType::ShopTotalOpenCrewBox, {args.propId});
      break;
    // Boxes from other sources count toward none of the box conditions.
    default:
      break;
  }
}

void TaskManager::OnMainStageComplete(const Sender&, const Args&) {
  UpdateProgress(ETaskType::ClearMainStage, {});
}

void TaskManager::OnBattleResult(const Sender&, const Args& e) {
  const auto& args = static_cast<const BattleResultEventArgs&>(*e);
  const auto kind = static_cast<int32_t>(args.enterType);
  // Kind and sub-type line up with filter cells 2 and 3. Matching walks only the cells a condition
  // has, so one that names just the kind accepts every sub-type.
  UpdateProgress(ETaskType::FinishBattle, {1, kind, args.subType});
  UpdateProgress(ETaskType::TotalFinishBattle, {kind, args.subType});
  // A result of 1 is a win and sends four updates in all; with another result the battle counts as
  // finished only, with two.
  if (args.battleResult != 1) return;
  UpdateProgress(ETaskType::WinBattle, {1, kind, args.subType});
  UpdateProgress(ETaskType::TotalWinBattle, {kind, args.subType});
}

void TaskManager::OnBoatLevelUp(const Sender&, const Args&) {
  UpdateProgress(ETaskType::BoatReachLevel, {});
}

void TaskManager::OnBoatRoomChange(const Sender&, const Args&) {
  // The payload is not read, so one room change counts as one formation step whatever it altered.
  UpdateProgress(ETaskType::FormationTimes, {1});
  UpdateProgress(ETaskType::FormationCrewCount, {1});
}

void TaskManager::OnMainTask(const Sender&, const Args& e) {
  // The same event also arrives for a task that is not done, which must not count as a completion.
  if (static_cast<const MainTaskEventArgs&>(*e).isDone) UpdateProgress(ETaskType::CompleteMainTask, {});
}

void TaskManager::OnDungeonComplete(const Sender&, const Args&) {
  UpdateProgress(ETaskType::ClearDungeon, {});
}

void TaskManager::OnTradingBuy(const Sender&, const Args& e) {
  const int32_t propId = static_cast<const TradingBuyEventArgs&>(*e).propId;
  // The amount is the number of purchases, so one buy event counts as 1.
  UpdateProgress(ETaskType::TradingBuy, {1, propId});
  UpdateProgress(ETaskType::TotalTradingBuy, {propId});
}

void TaskManager::OnDailyFirstLogin(const Sender&, const Args&) {
  // Each event adds one day, so the count is right only while the event is raised once per day.
  UpdateProgress(ETaskType::LoginDays, {1});
}

void TaskManager::OnTrialsComplete(const Sender&, const Args&) {
  UpdateProgress(ETaskType::ClearTrials, {});
}

}  // namespace tv
