#include "net/ProcedureSplash.h"

namespace tv {

void ProcedureSplash::OnInit(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnInit(procedureOwner);
}

void ProcedureSplash::OnEnter(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
}

void ProcedureSplash::OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                               float realElapseSeconds) {
  ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
}

void ProcedureSplash::OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) {
  ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedureSplash::OnDestroy(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnDestroy(procedureOwner);
}

}  // namespace tv
