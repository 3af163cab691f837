#pragma once
// The entrance of the start-up chain; an account change returns the chain here. Entered: shows the start
// window, resets the login tries, sets the node Launch, applies the sound settings as stored, loads the
// built-in tables and asks for the device information. Moves on to ProcedureSplash once both have come.
#include <memory>

#include "framework/ClassName.h"
#include "framework/IFsm.h"
#include "framework/IProcedureManager.h"
#include "framework/ProcedureBase.h"

namespace tv {

class ProcedureLaunch : public ProcedureBase {
 public:
  TV_CLASS(ProcedureLaunch, ProcedureBase);

  // How the stored sound settings ("VolumeOpen", "VolumeValue", per user) are applied: the global volume
  // always; audio disabled when off, and with EnableWhenOn also enabled when on.
  enum class SoundSettings { DisableWhenOff, EnableWhenOn };
  static void ApplySoundSettings(SoundSettings mode);

  bool isResourceConfigLoad = false;
  bool isGetDeviceInfo = false;

 protected:
  void OnInit(IFsm<IProcedureManager>* procedureOwner) override;
  void OnEnter(IFsm<IProcedureManager>* procedureOwner) override;
  void OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                float realElapseSeconds) override;
  void OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) override;
  void OnDestroy(IFsm<IProcedureManager>* procedureOwner) override;

 private:
  // The device information has arrived: reported, and the chain may move on.
  void OnDeviceInfo();
};

}  // namespace tv
