/*
 * Sends one request on entry and then only watches the login node, which is the sole link between
 * the answer and this step. While the node keeps another value, the chain stays here.
 */
#include "net/ProcedureSplash.h"

#include "net/HttpMsgReq.h"
#include "net/LoginManager.h"
#include "net/ProcedureInitResources.h"

namespace tv {

void ProcedureSplash::OnInit(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnInit(procedureOwner);
}

void ProcedureSplash::OnEnter(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
  loginMgr = ModuleRef<LoginManager>::Fetch();
  // Set before the request goes out, so that it can never overwrite the InitResources an answer
  // sets, which would leave OnUpdate waiting.
  loginMgr->SetLoginNode(ELoginNode::Splash);
  HttpMsgReq::SendGetInitReq();
}

void ProcedureSplash::OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                               float realElapseSeconds) {
  ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
  if (loginMgr.Resolve()->GetLoginNode() == ELoginNode::InitResources)
    ChangeState<ProcedureInitResources>(procedureOwner);
}

void ProcedureSplash::OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) {
  ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedureSplash::OnDestroy(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnDestroy(procedureOwner);
}

}  // namespace tv
