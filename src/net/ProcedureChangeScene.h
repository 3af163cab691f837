#pragma once
// The procedure that moves between scenes. Its steps come with the start-up
// subsystem; until then each hook runs only the base hook.
#include "framework/ClassName.h"
#include "framework/IFsm.h"
#include "framework/IProcedureManager.h"
#include "framework/ProcedureBase.h"

namespace tv {

class ProcedureChangeScene : public ProcedureBase {
 public:
  TV_CLASS(ProcedureChangeScene, ProcedureBase);

 protected:
  void OnInit(IFsm<IProcedureManager>* procedureOwner) override;
  void OnEnter(IFsm<IProcedureManager>* procedureOwner) override;
  void OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                float realElapseSeconds) override;
  void OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) override;
  void OnDestroy(IFsm<IProcedureManager>* procedureOwner) override;
};

}  // namespace tv
