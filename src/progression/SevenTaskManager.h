#pragma once
// The seven-day task module (created on first request): the tasks by id and by the account day they open,
// the score (one point per claimed task) and the claimed score and final rewards; the record loads the
// tasks and Init groups them by day. Tasks of a day later than the account day do not progress yet.
// Claims refuse on their own what is claimed already or not reached. Main loop only.
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "data/ConfigTask.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "framework/IntArray.h"
#include "framework/OrderedMap.h"
#include "progression/ETaskType.h"
#include "progression/SevenTask.h"

namespace tv {

class SevenTaskManager final : public FrameworkModule {
 public:
  TV_CLASS(SevenTaskManager, FrameworkModule);

  using TaskList = std::vector<std::shared_ptr<SevenTask>>;

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // Set-up at the lobby login step, after the records have loaded: groups the loaded tasks by day. A
  // final row whose day has no tasks gets an empty list (one warning).
  void Init();
  // One task event from the task feeder, for the tasks open on today's account day.
  void UpdateProgress(ETaskType eTaskType, const std::vector<int32_t>& parameters);

  // The day's tasks in table order; empty for a day without any.
  const TaskList& GetTaskList(int32_t day) const;
  // Every task of the day is claimed.
  bool CanGetFinal(int32_t day) const;
  // From the day on: some task of the day is finished and unclaimed.
  bool DayHaveRed(int32_t day) const;
  bool HaveRed() const;
  // Every score reward and every final reward claimed, with every task of each final row's day; days
  // without a final row do not count.
  bool IsOver() const;
  // Unclaimed and reached: recorded, saved, announced, then granted and shown.
  void GetScoreReward(const ConfigSevenTaskScore& row);
  // Unclaimed with CanGetFinal: recorded, saved, announced, then granted and shown.
  void GetFinalReward(const ConfigSevenTaskFinal& row);
  void SetScore(int32_t score);

  // The common end of every claim: the record saved, the claim announced, then the reward granted and
  // shown.
  void SaveAndGrant(const IntRows& reward);

  OrderedMap<int32_t, std::shared_ptr<SevenTask>> m_dicTask;
  int32_t m_score = 0;
  std::set<int32_t> m_getScoreSet;
  std::set<int32_t> m_getFinalSet;
  OrderedMap<int32_t, TaskList> m_dicDayTask;

 private:
  // Today's account day; 0 without the user record.
  static int32_t LifeDay();
  bool HasClaimable(int32_t day) const;
};

}  // namespace tv
