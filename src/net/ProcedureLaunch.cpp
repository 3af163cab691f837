#include "net/ProcedureLaunch.h"

#include "data/Config.h"
#include "data/ConfigNeighbours.h"
#include "data/DataCenter.h"
#include "data/PlayerPrefsUtil.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "net/LoginManager.h"
#include "net/ProcedureSplash.h"
#include "net/UIStartWindow.h"
#include "platform/AnalyticsTools.h"
#include "platform/AttributionTools.h"
#include "platform/ThirdSDK.h"
#include "progression/MainTaskManager.h"
#include "ui/UI.h"

namespace tv {
namespace {

// The tables' questions about the player, answered from the data centre at call time.
void InstallConfigNeighbours(engine::Runtime& runtime) {
  ConfigNeighbours& neighbours = runtime.Service<ConfigNeighbours>();
  neighbours.userLevel = [] {
    return DataCenter::instance ? DataCenter::instance->m_dataCenterUser->m_iLevel : 1;
  };
  neighbours.mainStageCompleteIndex = [] {
    return DataCenter::instance ? DataCenter::instance->m_dataCenterMainStage->GetCompleteIndex() : -1;
  };
  // Asked for at each call, so the module made anew after an account change answers.
  neighbours.mainTaskCompleteIndex = [] {
    return FrameworkEntry::GetModule<MainTaskManager>()->mainTask->GetCompleteIndex();
  };
}

}  // namespace

void ProcedureLaunch::ApplySoundSettings(SoundSettings mode) {
  engine::AudioManager& audio = engine::Runtime::Current().Service<engine::AudioManager>();
  audio.SetGlobalVolume(PlayerPrefsUtil::GetFloat(PlayerPrefsUtil::VolumeValue));
  if (!PlayerPrefsUtil::GetBool(PlayerPrefsUtil::VolumeOpen))
    audio.DisableAll();
  else if (mode == SoundSettings::EnableWhenOn)
    audio.EnableAll();
}

void ProcedureLaunch::OnInit(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnInit(procedureOwner);
}

void ProcedureLaunch::OnEnter(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
  engine::Runtime& runtime = engine::Runtime::Current();
  InstallConfigNeighbours(runtime);
  isResourceConfigLoad = false;
  isGetDeviceInfo = false;
  UIStartWindow* startWindow = UI::instance ? UI::instance->ShowWindow<UIStartWindow>() : nullptr;

  const std::shared_ptr<LoginManager> login = FrameworkEntry::GetModule<LoginManager>();
  login->loginTryTimes = 0;
  login->SetStartWindow(startWindow);
  login->SetLoginNode(ELoginNode::Launch);

  // The shipped cue table names every sound and piece of music the game plays.
  if (!runtime.Service<engine::AudioManager>().LoadCues()) Log::Error("ProcedureLaunch: no sound cue table");
  // Before any login the data centre's user id is that of no one (0): the lobby applies them again.
  ApplySoundSettings(SoundSettings::DisableWhenOff);
  if (Config::instance)
    Config::instance->LoadResourcesConfig([this] { isResourceConfigLoad = true; });
  else
    Log::Error("ProcedureLaunch: no Config in the scene");
  // The answer comes frames later, through the plug-in.
  if (ThirdSDK::instance)
    ThirdSDK::instance->InitDeviceInfo([this] { OnDeviceInfo(); });
  else
    Log::Error("ProcedureLaunch: no ThirdSDK in the scene");
}

void ProcedureLaunch::OnDeviceInfo() {
  engine::Runtime& runtime = engine::Runtime::Current();
  isGetDeviceInfo = true;
  AttributionTools::SendPlayGame(runtime);
  // The device record holds the game's device id by now (the platform services filled it).
  AnalyticsTools::EnaleAllAutoTrack(runtime,
                                    DataCenter::instance ? DataCenter::instance->m_dataCenterPhone.uuid : "");
}

void ProcedureLaunch::OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                               float realElapseSeconds) {
  ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
  if (isResourceConfigLoad && isGetDeviceInfo) ChangeState<ProcedureSplash>(procedureOwner);
}

void ProcedureLaunch::OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) {
  ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedureLaunch::OnDestroy(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnDestroy(procedureOwner);
}

}  // namespace tv
