/*
 * Starts the user request and the scene load together, so neither waits for the other, and then
 * polls both results each frame.
 */
#include "net/ProcedurePreload.h"

#include "framework/ResLoader.h"
#include "net/HttpMsgReq.h"
#include "net/LoginManager.h"
#include "net/ProcedureLobby.h"

namespace tv {

void ProcedurePreload::OnInit(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnInit(procedureOwner);
}

void ProcedurePreload::OnEnter(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
  loginMgr = ModuleRef<LoginManager>::Fetch();
  HttpMsgReq::SendUserInfoReq();
  asyncOp = ResLoader::LoadSceneAsync(kLobbyScene);
}

void ProcedurePreload::OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                                float realElapseSeconds) {
  ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
  // A null operation keeps the chain in this step. OnEnter replaces asyncOp on every pass, so an
  // operation finished before an account change cannot count for the new one; the node likewise
  // starts again from Launch in ProcedureLaunch.
  if (asyncOp && asyncOp->IsDone() && loginMgr.Resolve()->GetLoginNode() == ELoginNode::Lobby)
    ChangeState<ProcedureLobby>(procedureOwner);
}

void ProcedurePreload::OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) {
  ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedurePreload::OnDestroy(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnDestroy(procedureOwner);
}

}  // namespace tv
