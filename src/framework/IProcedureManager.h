#pragma once
// The procedure module as its users see it: one unnamed machine, owned by the module, whose states are
// the procedures. Every operation but Initialize raises "You must initialize procedure first." while
// there is no machine.
#include <memory>
#include <span>

#include "engine/core/TypeRegistry.h"
#include "framework/ClassName.h"
#include "framework/IFsm.h"
#include "framework/IFsmManager.h"
#include "framework/ProcedureBase.h"

namespace tv {

class IProcedureManager {
 public:
  TV_INTERFACE(IProcedureManager);
  virtual ~IProcedureManager() = default;

  // Empty before the entrance procedure has started.
  std::shared_ptr<ProcedureBase> CurrentProcedure() const {
    return std::dynamic_pointer_cast<ProcedureBase>(ProcedureFsm().CurrentState());
  }
  // Scaled seconds in the current procedure.
  float CurrentProcedureTime() const { return ProcedureFsm().CurrentStateTime(); }

  // Creates the procedure machine through the state-machine module, with the procedures as states in
  // the given order; nothing is started. Raises "FSM manager is invalid." without a module, and the
  // module's errors ("Already exist FSM 'IProcedureManager'." on a second call).
  virtual void Initialize(std::shared_ptr<IFsmManager> fsmManager,
                          std::span<const std::shared_ptr<ProcedureBase>> procedures) = 0;

  template <class T>
  void StartProcedure() {
    ProcedureFsm().template Start<T>();
  }
  void StartProcedure(const engine::TypeInfo* procedureType) { ProcedureFsm().Start(procedureType); }
  template <class T>
  bool HasProcedure() const {
    return ProcedureFsm().template HasState<T>();
  }
  bool HasProcedure(const engine::TypeInfo* procedureType) const {
    return ProcedureFsm().HasState(procedureType);
  }
  template <class T>
  std::shared_ptr<T> GetProcedure() const {
    return ProcedureFsm().template GetState<T>();
  }
  std::shared_ptr<ProcedureBase> GetProcedure(const engine::TypeInfo* procedureType) const {
    return std::dynamic_pointer_cast<ProcedureBase>(ProcedureFsm().GetState(procedureType));
  }

 protected:
  // The procedure machine; raises "You must initialize procedure first." before Initialize.
  virtual IFsm<IProcedureManager>& ProcedureFsm() const = 0;
};

}  // namespace tv
