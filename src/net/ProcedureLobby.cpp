#include "net/ProcedureLobby.h"

namespace tv {

void ProcedureLobby::OnInit(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnInit(procedureOwner);
}

void ProcedureLobby::OnEnter(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
}

void ProcedureLobby::OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                              float realElapseSeconds) {
  ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
}

void ProcedureLobby::OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) {
  ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedureLobby::OnDestroy(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnDestroy(procedureOwner);
}

}  // namespace tv
