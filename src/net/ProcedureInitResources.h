#pragma once
// The start-up step that loads the texts (every entry) and the configuration tables (once per run), then
// initialises the game cases, billing, Google and Facebook sign-in and starts the login. Moves on to
// ProcedurePreload when a login answer has set the node Preload.
#include "framework/ClassName.h"
#include "framework/IFsm.h"
#include "framework/IProcedureManager.h"
#include "framework/ModuleRef.h"
#include "framework/ProcedureBase.h"

namespace tv {

class LoginManager;

class ProcedureInitResources : public ProcedureBase {
 public:
  TV_CLASS(ProcedureInitResources, ProcedureBase);

  ModuleRef<LoginManager> loginMgr;
  // Set once the configuration tables have loaded; never cleared, so an account change keeps them.
  bool isConfigLoad = false;

 protected:
  void OnInit(IFsm<IProcedureManager>* procedureOwner) override;
  void OnEnter(IFsm<IProcedureManager>* procedureOwner) override;
  void OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                float realElapseSeconds) override;
  void OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) override;
  void OnDestroy(IFsm<IProcedureManager>* procedureOwner) override;

 private:
  // After the tables: the platform and game-case set-up, then the login.
  void OnConfigLoaded();
};

}  // namespace tv
