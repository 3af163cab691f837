#pragma once
// The tasks of one kind (1 daily, starting over at 00:00 UTC; 2 weekly, starting over at Monday 00:00 UTC),
// with the kind's activity-point total and the point rewards already claimed. A centre last stamped before
// its period began holds the last period's state until a task event (or the window) clears it; only a
// task event stamps it. Claims are marked and saved before their rewards are granted, so a failing grant
// never leaves a claim to be made twice. Main loop only.
#include <cstdint>
#include <memory>
#include <vector>

#include "data/ConfigTask.h"
#include "data/JsonReader.h"
#include "data/JsonWriter.h"
#include "framework/IntArray.h"
#include "framework/OrderedMap.h"
#include "progression/ETaskType.h"
#include "progression/RegularTask.h"

namespace tv {

class RegularTaskCenter {
 public:
  // The kind's task rows and point rows of the current tables, one task per task id (the first row).
  explicit RegularTaskCenter(int32_t kind);

  // The stamp lies in the current period (a day, a week from Monday); false for another kind.
  bool IsDataValid() const;
  // The server second the current period ends; 0 for another kind.
  int32_t GetRefreshTime() const;
  // Progress, claims, claimed point rewards and points to 0; neither stamped, saved nor announced.
  void ClearData();
  // Starts the period over when the stamp is stale, stamps now, then feeds every task in row order.
  void UpdateProgress(ETaskType eTaskType, const std::vector<int32_t>& parameters);
  void AddPoint(int32_t point);
  // A point reward not yet claimed: recorded and saved, granted and shown, announced. The caller checks
  // the threshold.
  void GetPointReward(const ConfigRegularTaskPoint& row);
  bool HaveClaimableReward(bool isPoint) const;
  // Marks every reached point reward (with isPoint) and then every finished task claimed and returns
  // their rewards merged by id; none when nothing qualified. Not saved.
  IntRows GetClaimableRewards(bool isPoint);
  // Everything claimable at once: one flying display of the merged rewards, after the save.
  void ClaimAll(bool isPoint);

  // {"updateTime", "donePointTasks" (text), "point", "tasks": {id: {"progress", "isGet"}}}.
  void ToJson(JsonWriter& out) const;
  // Tasks the centre does not hold are skipped. A member of the wrong container kind raises
  // JsonReadError.
  void FromJson(const JsonValue& json);

  bool IsPointRewardGet(int32_t pointTaskId) const;

  int32_t m_iTaskKind;
  OrderedMap<int32_t, std::shared_ptr<RegularTask>> tasks;
  int32_t m_iLastUpdateTime = 0;
  std::vector<int32_t> donePointTasks;
  int32_t point = 0;
  std::vector<std::shared_ptr<const ConfigRegularTask>> configRegularTasks;
  std::vector<std::shared_ptr<const ConfigRegularTaskPoint>> configRegularPointTasks;

 private:
  bool IsReached(const ConfigRegularTaskPoint& row) const {
    return row.point <= point && !IsPointRewardGet(row.taskId);
  }
  bool IsClaimable(const RegularTask& task) const { return !task.IsGet() && task.IsFinish(); }
};

}  // namespace tv
