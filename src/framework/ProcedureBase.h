#pragma once
// The base of every procedure: one state of the procedure machine owned by the procedure module. Its
// hooks only call FsmState's (which do nothing); a procedure calls the base hook first in each hook it
// overrides and moves the chain on with ChangeState, usually from OnUpdate. Procedures have a
// parameterless constructor and state ProcedureBase as their base (TV_CLASS), so they are registered
// by name with ProcedureBase and FsmState<IProcedureManager> among their bases and scene data can list
// them.
#include "framework/ClassName.h"
#include "framework/FsmState.h"
#include "framework/IFsm.h"

namespace tv {

class IProcedureManager;

class ProcedureBase : public FsmState<IProcedureManager> {
 public:
  TV_CLASS(ProcedureBase, FsmState<IProcedureManager>);
  ~ProcedureBase() override = 0;

 protected:
  void OnInit(IFsm<IProcedureManager>* procedureOwner) override;
  void OnEnter(IFsm<IProcedureManager>* procedureOwner) override;
  void OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                float realElapseSeconds) override;
  void OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) override;
  void OnDestroy(IFsm<IProcedureManager>* procedureOwner) override;
};

}  // namespace tv
