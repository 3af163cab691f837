#pragma once
// The lobby: the end of the start-up chain. Entered: makes the ship scene's manager (once: only while
// there is none), runs the lobby login (the save records, the game modules in their fixed order, the
// lobby's red-dot checks, the main-stage details, the first login of the day), hides the start window,
// opens the lobby on the sailing tab, starts the pop-up queue, applies the sound settings of the
// logged-in user, plays the navigation music, switches the play-time reports on and resumes the store's
// held purchases. Returns the chain to ProcedureLaunch when an account change has set isStartReload.
#include "framework/ClassName.h"
#include "framework/IFsm.h"
#include "framework/IProcedureManager.h"
#include "framework/ModuleRef.h"
#include "framework/ProcedureBase.h"

namespace tv {

class LoginManager;

class ProcedureLobby : public ProcedureBase {
 public:
  TV_CLASS(ProcedureLobby, ProcedureBase);

  static constexpr const char* kLobbyMusic = "bgm_navigation";

  ModuleRef<LoginManager> loginManager;

 protected:
  void OnInit(IFsm<IProcedureManager>* procedureOwner) override;
  void OnEnter(IFsm<IProcedureManager>* procedureOwner) override;
  void OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                float realElapseSeconds) override;
  void OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) override;
  void OnDestroy(IFsm<IProcedureManager>* procedureOwner) override;

 private:
  // The ship scene's manager under the boot object; false when its template cannot be made.
  static bool LoadBoatManager();
  static void Login(bool hasBoatManager);
};

}  // namespace tv
