#include "net/ProcedureInitResources.h"

namespace tv {

void ProcedureInitResources::OnInit(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnInit(procedureOwner);
}

void ProcedureInitResources::OnEnter(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
}

void ProcedureInitResources::OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                                      float realElapseSeconds) {
  ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
}

void ProcedureInitResources::OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) {
  ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedureInitResources::OnDestroy(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnDestroy(procedureOwner);
}

}  // namespace tv
