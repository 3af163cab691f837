/*
 * Forwards each procedure hook to ProcedureBase with the same arguments and adds no behaviour of
 * its own. None of the hooks calls ChangeState, so once this procedure is entered, nothing in its
 * own code moves the chain on.
 */
#include "net/ProcedureChangeScene.h"

namespace tv {

void ProcedureChangeScene::OnInit(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnInit(procedureOwner);
}

void ProcedureChangeScene::OnEnter(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
}

void ProcedureChangeScene::OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                                    float realElapseSeconds) {
  ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
}

void ProcedureChangeScene::OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) {
  ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedureChangeScene::OnDestroy(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnDestroy(procedureOwner);
}

}  // namespace tv
