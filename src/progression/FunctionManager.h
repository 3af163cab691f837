#pragma once
// The feature-unlock module: which features (EFunction) are unlocked and each feature's locked notice,
// read from the function table (ConfigTables::Current). Only the queries exist so far; the
// progression's own work adds the unlocking, its event and its save record (FunctionSave), which fill
// m_unlockFunctions. Main loop only.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "framework/GameEnums.h"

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

  // The unlocked feature ids in unlock order, each once; empty when the module is created.
  std::vector<int32_t> m_unlockFunctions;
};

}  // namespace tv
