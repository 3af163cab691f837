/*
 * Loads the configuration, prepares the game cases and the third-party SDKs, then starts the login
 * and waits for it to advance. OnEnter leads to OnConfigLoaded, either directly or through the
 * Config callback, and OnUpdate checks the login node on each run until it allows the preload
 * procedure.
 */
#include "net/ProcedureInitResources.h"

#include "adventure/GameCaseManager.h"
#include "data/Config.h"
#include "data/MulLoader.h"
#include "framework/Log.h"
#include "net/LoginManager.h"
#include "net/ProcedurePreload.h"
#include "platform/ThirdSDK.h"

namespace tv {

void ProcedureInitResources::OnInit(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnInit(procedureOwner);
}

void ProcedureInitResources::OnEnter(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
  loginMgr = ModuleRef<LoginManager>::Fetch();
  if (MulLoader::instance)
    MulLoader::instance->Load();
  else
    Log::Error("ProcedureInitResources: no MulLoader in the scene");
  // On a later entry the configuration is already loaded, so the follow-up runs at once and a new
  // login is started.
  if (isConfigLoad) {
    OnConfigLoaded();
    return;
  }
  if (!Config::instance) {
    Log::Error("ProcedureInitResources: no Config in the scene");
    return;
  }
  // The callback captures this, so the procedure must outlive the load.
  Config::instance->Load([this] { OnConfigLoaded(); });
}

void ProcedureInitResources::OnConfigLoaded() {
  if (GameCaseManager::instance)
    GameCaseManager::instance->Init();
  else
    Log::Error("ProcedureInitResources: no GameCaseManager in the scene");
  if (ThirdSDK* sdk = ThirdSDK::instance) {
    sdk->InitGooglePay();
    sdk->InitGoogle();
    sdk->InitFB();
  } else {
    Log::Error("ProcedureInitResources: no ThirdSDK in the scene");
  }
  loginMgr.Resolve()->StartLogin();
  isConfigLoad = true;
}

void ProcedureInitResources::OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                                      float realElapseSeconds) {
  ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
  // Nothing here sets the node. The test is for exactly Preload (60), so a higher node such as
  // Lobby would not move on.
  if (loginMgr.Resolve()->GetLoginNode() == ELoginNode::Preload)
    ChangeState<ProcedurePreload>(procedureOwner);
}

void ProcedureInitResources::OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) {
  ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedureInitResources::OnDestroy(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnDestroy(procedureOwner);
}

}  // namespace tv
