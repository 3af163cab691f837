#include "net/ProcedureLaunch.h"

namespace tv {

void ProcedureLaunch::OnInit(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnInit(procedureOwner);
}

void ProcedureLaunch::OnEnter(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
}

void ProcedureLaunch::OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                               float realElapseSeconds) {
  ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
}

void ProcedureLaunch::OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) {
  ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedureLaunch::OnDestroy(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnDestroy(procedureOwner);
}

}  // namespace tv
