#include "net/ProcedurePreload.h"

namespace tv {

void ProcedurePreload::OnInit(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnInit(procedureOwner);
}

void ProcedurePreload::OnEnter(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
}

void ProcedurePreload::OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                                float realElapseSeconds) {
  ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
}

void ProcedurePreload::OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) {
  ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedurePreload::OnDestroy(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnDestroy(procedureOwner);
}

}  // namespace tv
