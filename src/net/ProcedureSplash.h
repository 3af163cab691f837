#pragma once
// The splash step of the start-up chain. Entered: sets the node Splash and sends the init message. Moves on
// to ProcedureInitResources when the init answer has set the node InitResources.
#include "framework/ClassName.h"
#include "framework/IFsm.h"
#include "framework/IProcedureManager.h"
#include "framework/ModuleRef.h"
#include "framework/ProcedureBase.h"

namespace tv {

class LoginManager;

class ProcedureSplash : public ProcedureBase {
 public:
  TV_CLASS(ProcedureSplash, ProcedureBase);

  ModuleRef<LoginManager> loginMgr;

 protected:
  void OnInit(IFsm<IProcedureManager>* procedureOwner) override;
  void OnEnter(IFsm<IProcedureManager>* procedureOwner) override;
  void OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                float realElapseSeconds) override;
  void OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) override;
  void OnDestroy(IFsm<IProcedureManager>* procedureOwner) override;
};

}  // namespace tv
