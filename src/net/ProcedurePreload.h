#pragma once
// The start-up step that fetches the user information and loads the lobby scene (every pass). Moves on to
// ProcedureLobby once the scene has loaded and the answer has set the node Lobby, in either order.
#include <memory>

#include "engine/assets/SceneLoader.h"
#include "framework/ClassName.h"
#include "framework/IFsm.h"
#include "framework/IProcedureManager.h"
#include "framework/ModuleRef.h"
#include "framework/ProcedureBase.h"

namespace tv {

class LoginManager;

class ProcedurePreload : public ProcedureBase {
 public:
  TV_CLASS(ProcedurePreload, ProcedureBase);

  static constexpr const char* kLobbyScene = "Lobby";

  ModuleRef<LoginManager> loginMgr;
  std::shared_ptr<engine::SceneOperation> asyncOp;

 protected:
  void OnInit(IFsm<IProcedureManager>* procedureOwner) override;
  void OnEnter(IFsm<IProcedureManager>* procedureOwner) override;
  void OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                float realElapseSeconds) override;
  void OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) override;
  void OnDestroy(IFsm<IProcedureManager>* procedureOwner) override;
};

}  // namespace tv
