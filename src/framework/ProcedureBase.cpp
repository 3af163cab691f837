/*
 * Implements the five lifecycle hooks by passing their arguments unchanged to FsmState, giving
 * derived procedures one base version to call.
 */
#include "framework/ProcedureBase.h"

namespace tv {

// Pure virtual in the header, yet the body is required: every derived destructor calls it, and
// procedures would not link without it.
ProcedureBase::~ProcedureBase() = default;

void ProcedureBase::OnInit(IFsm<IProcedureManager>* procedureOwner) {
  FsmState<IProcedureManager>::OnInit(procedureOwner);
}

void ProcedureBase::OnEnter(IFsm<IProcedureManager>* procedureOwner) {
  FsmState<IProcedureManager>::OnEnter(procedureOwner);
}

void ProcedureBase::OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                             float realElapseSeconds) {
  FsmState<IProcedureManager>::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
}

void ProcedureBase::OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) {
  FsmState<IProcedureManager>::OnLeave(procedureOwner, isShutdown);
}

void ProcedureBase::OnDestroy(IFsm<IProcedureManager>* procedureOwner) {
  FsmState<IProcedureManager>::OnDestroy(procedureOwner);
}

}  // namespace tv
