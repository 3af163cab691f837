#pragma once
// The daily and weekly task module (created on first request): one task centre per kind, built when its
// record loads, keeping the lobby's "Regulartask" red dot current. It answers the inventory's grants of
// item 1005 through a forwarder it installs as the runtime's IRegularTaskManager when it is made, which
// points at nobody once the module is gone (the runtime cannot remove a service). Main loop only.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/ConfigTask.h"
#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "framework/GameEventArgs.h"
#include "framework/OrderedMap.h"
#include "progression/ETaskType.h"
#include "progression/RegularTaskCenter.h"

namespace tv {

class RegularTaskManager final : public FrameworkModule {
 public:
  TV_CLASS(RegularTaskManager, FrameworkModule);

  RegularTaskManager();
  ~RegularTaskManager() override;

  // During the first second of a UTC day (once set up), the red dot is checked each frame.
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  // Set-up at the lobby login step, after the records have loaded: follows the task events (a second Init
  // subscribes nothing more).
  void Init();
  // One task event from the task feeder, for every centre in kind order.
  void UpdateProgress(ETaskType eTaskType, const std::vector<int32_t>& parameters);
  // Points of item 1005, whatever the grant: always the daily centre's (dropped with an error without
  // one).
  void AddDailyPoint(int32_t point);
  void GetPointReward(const ConfigRegularTaskPoint& row);
  bool IsPointRewardGet(const ConfigRegularTaskPoint& row) const;
  bool IsPointRewardCanGet(const ConfigRegularTaskPoint& row) const;
  // The daily centre only: the weekly one never lights the red dot.
  bool HaveClaimableReward(bool isPoint) const;
  // Brings the "Regulartask" node's own count to 1 or 0 (nothing without the node).
  void CheckRedPoint();

  // The centre of the kind; null without one.
  RegularTaskCenter* GetCenter(int32_t kind) const;

  OrderedMap<int32_t, std::shared_ptr<RegularTaskCenter>> dicTaskCenters;
  bool m_bInit = false;

 private:
  class PointListener;
  void OnTaskInfoChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);

  std::shared_ptr<PointListener> pointListener_;
};

}  // namespace tv
