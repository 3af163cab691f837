#pragma once
// The feature-unlock module: which features (EFunction) are unlocked and each feature's locked notice,
// read from the function table (ConfigTables::Current), and the unlocking on task events through the
// condition strategies, saved by FunctionSave. The set only grows; nothing re-evaluates the conditions at
// login. Main loop only.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "framework/GameEnums.h"
#include "progression/ETaskType.h"

namespace tv {

class FunctionManager final : public FrameworkModule {
 public:
  TV_CLASS(FunctionManager, FrameworkModule);

  void Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) override {}
  void Shutdown() override {}

  // True when the feature has no row in the function table or its row has no unlock condition (an
  // empty cell or "0"); otherwise whether its id is in m_unlockFunctions.
  bool IsUnlock(EFunction function) const;
  // IsUnlock; a locked feature also toasts its notice, so callers only have to stop.
  bool IsUnlockAlert(EFunction function) const;
  // The row's locked_notice; "" for a feature without a row.
  std::string GetUnlockNote(EFunction function) const;

  // One task event from the task feeder: every locked row whose condition is of this type unlocks when
  // its strategy's StatusCondition holds and its status reaches the target (the status form for every
  // type, so an accumulated type unlocks only with a target of 0 or less). A malformed condition keeps
  // its feature locked (logged once).
  void UpdateProgress(ETaskType eTaskType, const std::vector<int32_t>& parameters);
  // Adds the id (once), saves the record and fires FunctionUnlockEventArgs with this module as sender;
  // an id already unlocked is saved and announced again.
  void UnlockFunction(int32_t functionId);
  // Every table row's feature not unlocked yet, in table order, rows without a condition included.
  void UnlockAllFunction();

  // The unlocked feature ids in unlock order, each once; empty when the module is created.
  std::vector<int32_t> m_unlockFunctions;

 private:
  bool IsUnlocked(int32_t functionId) const;

  // Rows whose malformed condition was logged.
  std::set<int32_t> m_reportedMalformed;
};

}  // namespace tv
