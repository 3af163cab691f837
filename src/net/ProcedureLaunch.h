#pragma once
// The entrance of the start-up chain; an account change returns the chain here. Its steps come with the
// start-up subsystem; until then each hook runs only the base hook.
#include "framework/ClassName.h"
#include "framework/IFsm.h"
#include "framework/IProcedureManager.h"
#include "framework/ProcedureBase.h"

namespace tv {

class ProcedureLaunch : public ProcedureBase {
 public:
  TV_CLASS_NAME(ProcedureLaunch);

 protected:
  void OnInit(IFsm<IProcedureManager>* procedureOwner) override;
  void OnEnter(IFsm<IProcedureManager>* procedureOwner) override;
  void OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                float realElapseSeconds) override;
  void OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) override;
  void OnDestroy(IFsm<IProcedureManager>* procedureOwner) override;
};

}  // namespace tv
