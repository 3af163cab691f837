#pragma once
// The task feeder (created on first request, set up by the lobby procedure): turns 17 game events into
// calls of its one entry UpdateProgress, which feeds, always all four and in this order, the main-line
// task, the daily and weekly tasks, the feature unlocks and the seven-day tasks. It also owns the
// registry of condition strategies (TASK_TYPE_DIC) and asks the user record for the day's first login
// every frame. Main loop only.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "framework/GameEventArgs.h"
#include "framework/ModuleRef.h"
#include "progression/ETaskType.h"
#include "progression/TaskTypes.h"

namespace tv {

class FunctionManager;
class MainTaskManager;
class RegularTaskManager;
class SevenTaskManager;

class TaskManager final : public FrameworkModule {
 public:
  TV_CLASS(TaskManager, FrameworkModule);

  // DataCenterUser::CheckOnlineLogin, whose first login of a day comes back as a type-40 event.
  void Update(float elapseSeconds, float realElapseSeconds) override;
  // Removes exactly the 17 handlers Init subscribed.
  void Shutdown() override;

  // Subscribes the 17 handlers (a second Init adds none). Called at the lobby login step, after the
  // records have loaded.
  void Init();

  // The single entry of task progress: main task, then RegularTaskManager, FunctionManager and
  // SevenTaskManager.
  void UpdateProgress(ETaskType eTaskType, const std::vector<int32_t>& parameters);

  // One strategy per condition type, made on the first use and never changed afterwards.
  static const TaskTypeDic& TASK_TYPE_DIC();
  // The strategy of the type; null for a value without one.
  static const TaskType* GetTaskType(ETaskType eTaskType);

 private:
  using Sender = std::any;
  using Args = std::shared_ptr<GameEventArgs>;

  // Each handler's event id with its binding, the same list for Init and Shutdown.
  template <class Visit>
  void ForEachHandler(const Visit& visit);

  void OnPropChange(const Sender& sender, const Args& e);
  void OnPortBuildingGetOutput(const Sender& sender, const Args& e);
  void OnPortBuildingUpgrade(const Sender& sender, const Args& e);
  void OnAdventureChapterComplete(const Sender& sender, const Args& e);
  void OnUserExp(const Sender& sender, const Args& e);
  void OnAdventureCaseComplete(const Sender& sender, const Args& e);
  void OnRoleInfoChange(const Sender& sender, const Args& e);
  void OnSailOpenBox(const Sender& sender, const Args& e);
  void OnMainStageComplete(const Sender& sender, const Args& e);
  void OnBattleResult(const Sender& sender, const Args& e);
  void OnBoatLevelUp(const Sender& sender, const Args& e);
  void OnBoatRoomChange(const Sender& sender, const Args& e);
  void OnMainTask(const Sender& sender, const Args& e);
  void OnDungeonComplete(const Sender& sender, const Args& e);
  void OnTradingBuy(const Sender& sender, const Args& e);
  void OnDailyFirstLogin(const Sender& sender, const Args& e);
  void OnTrialsComplete(const Sender& sender, const Args& e);

  // The four consumers, found again after an account change re-creates them.
  ModuleRef<MainTaskManager> m_mainTasks;
  ModuleRef<RegularTaskManager> m_regularTasks;
  ModuleRef<FunctionManager> m_functions;
  ModuleRef<SevenTaskManager> m_sevenTasks;
};

}  // namespace tv
