/*
 * Ties the engine's callbacks for one scene object to the game's modules, clocks and reports. The
 * module list drives creation in InitManager and removal in ReInitManager, while FrameworkEntry
 * holds the modules themselves. Play time gathers in i_Gametime during Update and leaves it in
 * portions there, or entirely when the application goes to the background or quits. A stored
 * server time links going to the background with the return. Attribution data arrives through two
 * listeners that Start registers and OnDestroy removes.
 */
#include "framework/GlobalObject.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "data/DataCenter.h"
#include "data/DataGameParam.h"
#include "data/DeploymentSettings.h"
#include "data/PlayerPrefsUtil.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AttributionSdk.h"
#include "framework/FrameworkEntry.h"
#include "framework/FrameworkException.h"
#include "framework/FrameworkLog.h"
#include "framework/FsmManager.h"
#include "framework/Log.h"
#include "framework/UtilTime.h"
#include "framework/UtilityAssembly.h"
#include "framework/UtilityText.h"
#include "lobby/LobbyPopupLogic.h"
#include "net/HttpMediator.h"
#include "net/SimpleMsgDispatchCenter.h"
#include "platform/AnalyticsTools.h"
#include "platform/AttributionTools.h"
#include "sailing/SailingManager.h"
#include "ship/BoatManager.h"

namespace tv {

namespace {

// This install's id as the attribution SDK knows it; "" without the SDK object.
std::string AttributionInstallId(engine::Runtime& runtime) {
  engine::AttributionSdk* sdk = engine::AttributionSdk::Find(runtime);
  return sdk ? sdk->InstallId() : std::string();
}

// User id 0 counts as nobody logged in. The instance test has to come first, because the data
// centre may not exist yet when a callback asks.
bool HasLoggedInUser() {
  return DataCenter::instance && DataCenter::instance->m_dataCenterUser->GetUserId() != 0;
}

}  // namespace

// The strings are the keys scene data is matched by, so renaming a member must not change its
// string. Running state such as i_Gametime is left out and starts from its initializer.
engine::FieldList GlobalObject::Fields() {
  return engine::FieldsOf<GlobalObject>()
      .Field("m_EditorResourceMode", &GlobalObject::m_EditorResourceMode)
      .Field("m_TextHelperTypeName", &GlobalObject::m_TextHelperTypeName)
      .Field("m_LogHelperTypeName", &GlobalObject::m_LogHelperTypeName)
      .Field("m_FrameRate", &GlobalObject::m_FrameRate)
      .Field("m_GameSpeed", &GlobalObject::m_GameSpeed)
      .Field("m_RunInBackground", &GlobalObject::m_RunInBackground)
      .Field("m_NeverSleep", &GlobalObject::m_NeverSleep)
      .Field("m_ManagerTypeNames", &GlobalObject::m_ManagerTypeNames);
}

// The order matters: the helpers come first, and InitManager comes last so that modules are
// created with the engine settings applied and the message objects attached. An exception from
// InitLogHelper or InitManager leaves the remaining steps undone.
void GlobalObject::Awake() {
  SingletonGameObject<GlobalObject>::Awake();
  engine::Runtime& runtime = GetRuntime();
  runtime.KeepAcrossScenes(&GetObject());

  InitTextHelper();
  InitLogHelper();
  AnalyticsTools::Init(runtime);
  runtime.SetDebugConsoleScale(runtime.IsEditor() ? 3.0f : 1.0f);
  // The member defaults to true and a scene may set it, so a player build has to force it off
  // here.
  if (!runtime.IsEditor()) m_EditorResourceMode = false;

  runtime.SetTargetFrameRate(m_FrameRate);
  runtime.SetTimeScale(m_GameSpeed);
  runtime.SetRunInBackground(m_RunInBackground);
  runtime.SetSleepMode(m_NeverSleep ? engine::SleepMode::Never : engine::SleepMode::System);

  // The callback captures this, so the listener must be removed before the object goes; the id
  // kept here makes that possible.
  lowMemoryListener_ = runtime.AddLowMemoryListener([this] { OnLowMemory(); });

  auto* mediator = GetObject().AddComponent<HttpMediator>();
  auto* dispatchCenter = GetObject().AddComponent<SimpleMsgDispatchCenter>();
  dispatchCenter->Init(mediator);

  InitManager();
}

// An empty name is a valid choice and installs nothing. Failures are only logged, unlike in
// InitLogHelper, so startup continues.
void GlobalObject::InitTextHelper() {
  if (m_TextHelperTypeName.empty()) return;
  const engine::TypeInfo* type = Utility::Assembly::GetType(m_TextHelperTypeName);
  if (!type) {
    Log::Error("Can not find text helper type '{0}'.", m_TextHelperTypeName);
    return;
  }
  std::shared_ptr<Utility::Text::ITextHelper> helper =
      Utility::Assembly::CreateInstanceAs<Utility::Text::ITextHelper>(*type);
  if (!helper) {
    Log::Error("Can not create text helper instance '{0}'.", m_TextHelperTypeName);
    return;
  }
  Utility::Text::SetTextHelper(std::move(helper));
}

void GlobalObject::InitLogHelper() {
  if (m_LogHelperTypeName.empty()) return;
  const engine::TypeInfo* type = Utility::Assembly::GetType(m_LogHelperTypeName);
  if (!type) throw FrameworkException("Can not find log helper type '" + m_LogHelperTypeName + "'.");
  std::shared_ptr<FrameworkLog::ILogHelper> helper =
      Utility::Assembly::CreateInstanceAs<FrameworkLog::ILogHelper>(*type);
  if (!helper) throw FrameworkException("Can not create log helper instance '" + m_LogHelperTypeName + "'.");
  FrameworkLog::SetLogHelper(std::move(helper));
}

// Only the module's creation is wanted here, so the result of GetModule is dropped. ReInitManager
// calls this again after its removals.
void GlobalObject::InitManager() {
  for (const std::string& name : m_ManagerTypeNames) {
    const engine::TypeInfo* type = Utility::Assembly::GetType(name);
    if (!type) throw FrameworkException("Can not find framework module type '" + name + "'.");
    FrameworkEntry::GetModule(type);
  }
}

void GlobalObject::Start() {
  engine::AttributionSdk* sdk = engine::AttributionSdk::Find(GetRuntime());
  if (!sdk) {
    Log::Error("The attribution SDK object is missing from the first scene; running without attribution.");
    return;
  }
  // Both listeners are added before the SDK starts, so data delivered during the start is not
  // missed. The raw text is stored by the first before the second copies values into the profile.
  sdk->AddConversionDataListener(engine::Bind<&GlobalObject::OnGetAttributionData>(this));
  sdk->AddConversionDataListener(engine::Bind<&GlobalObject::OnConversionDataSuccess>(this));
  // Set before the SDK starts, so OnDestroy still unregisters both listeners if starting raises.
  attributionRegistered_ = true;
  const DeploymentSettings& settings = GetRuntime().Service<DeploymentSettings>();
  sdk->Start(settings.ATTRIBUTION_DEV_KEY, settings.ATTRIBUTION_APP_ID);
}

void GlobalObject::Update() {
  const engine::Runtime& runtime = GetRuntime();
  FrameworkEntry::Update(runtime.DeltaTime(), runtime.UnscaledDeltaTime());
  if (!isSendGameTime) return;
  i_Gametime += runtime.UnscaledDeltaTime();
  if (i_Gametime >= kGameTimeReportSeconds) {
    AnalyticsTools::SendGameTime(GetRuntime(), kGameTimeReportSeconds);
    // Subtracting instead of zeroing keeps the excess: 29.99 s plus a 0.02 s frame reports 30 and
    // carries 0.01 over. After one 65 s frame, 35 s remain, and the next frame reports another 30.
    i_Gametime -= kGameTimeReportSeconds;
  }
}

void GlobalObject::OnQuit() {
  RemoveLowMemoryHandler();
  StopAllRoutines();
  AnalyticsTools::SendGameTime(GetRuntime(), i_Gametime);
  i_Gametime = 0;
  DataGameParam::bQuit = true;
}

// May run after OnQuit or without it, so each step tolerates work already done: the flag guards
// the SDK listeners and a zero id guards the low-memory handler.
void GlobalObject::OnDestroy() {
  SingletonGameObject<GlobalObject>::OnDestroy();
  if (attributionRegistered_) {
    // Looked up again instead of kept from Start, since the SDK's object may already be gone. The
    // bound methods must be the same two that Start added.
    if (engine::AttributionSdk* sdk = engine::AttributionSdk::Find(GetRuntime())) {
      sdk->RemoveConversionDataListener(engine::Bind<&GlobalObject::OnGetAttributionData>(this));
      sdk->RemoveConversionDataListener(engine::Bind<&GlobalObject::OnConversionDataSuccess>(this));
    }
    attributionRegistered_ = false;
  }
  // Also here, not only at quit: a boot object destroyed without quitting must not stay registered.
  RemoveLowMemoryHandler();
  FrameworkEntry::Shutdown();
}

// Id 0 means nothing is registered. Resetting it makes a second call, from OnDestroy after OnQuit,
// do nothing.
void GlobalObject::RemoveLowMemoryHandler() {
  if (lowMemoryListener_ == 0) return;
  GetRuntime().RemoveLowMemoryListener(lowMemoryListener_);
  lowMemoryListener_ = 0;
}

void GlobalObject::SetFrameRate(int32_t frameRate) {
  m_FrameRate = frameRate;
  GetRuntime().SetTargetFrameRate(frameRate);
}

void GlobalObject::SetGameSpeed(float gameSpeed) {
  m_GameSpeed = std::max(gameSpeed, 0.0f);
  GetRuntime().SetTimeScale(m_GameSpeed);
}

void GlobalObject::SetRunInBackground(bool runInBackground) {
  m_RunInBackground = runInBackground;
  GetRuntime().SetRunInBackground(runInBackground);
}

void GlobalObject::SetNeverSleep(bool neverSleep) {
  m_NeverSleep = neverSleep;
  GetRuntime().SetSleepMode(neverSleep ? engine::SleepMode::Never : engine::SleepMode::System);
}

// The early return protects the remembered speed. At speed 2, the first call stores 2 and sets 0;
// without the check a second call would store 0, and ResumeGame would then leave the game stopped.
void GlobalObject::PauseGame() {
  if (m_GameSpeed <= 0) return;
  m_GameSpeedBeforePause = m_GameSpeed;
  m_GameSpeed = 0;
  GetRuntime().SetTimeScale(0);
}

// A speed of 0 set through SetGameSpeed also counts as paused; the game then resumes at the speed
// of the last PauseGame, or at 1 if there was none.
void GlobalObject::ResumeGame() {
  if (m_GameSpeed > 0) return;
  SetGameSpeed(m_GameSpeedBeforePause);
}

// Also ends a pause, without touching the speed PauseGame remembered.
void GlobalObject::ResetNormalGameSpeed() {
  if (m_GameSpeed == 1) return;
  m_GameSpeed = 1;
  GetRuntime().SetTimeScale(1);
}

void GlobalObject::Shutdown() {
  GetRuntime().Destroy(&GetObject());
}

void GlobalObject::OnPause(bool paused) {
  if (paused)
    OnEnterBackground();
  else
    OnReturnFromBackground();
}

void GlobalObject::OnEnterBackground() {
  engine::Runtime& runtime = GetRuntime();
  PlayerPrefsUtil::SetInt(PlayerPrefsUtil::BackgroundTime, UtilTime::GetServerTime(runtime));
  AnalyticsTools::SendGameTime(runtime, i_Gametime);
  // Zeroed after the report, so neither Update nor OnQuit sends the same seconds again.
  i_Gametime = 0;
}

// Both limits are exclusive: 30 s away triggers nothing, 31 s sends the two reports, 300 s still
// only those, and 301 s adds the offline catch-up. A negative difference, from a clock that went
// back, passes neither limit, but the stamp is still cleared.
void GlobalObject::OnReturnFromBackground() {
  const int32_t backgroundTime = PlayerPrefsUtil::GetInt(PlayerPrefsUtil::BackgroundTime);
  if (backgroundTime == 0) return;
  if (!HasLoggedInUser()) return;

  engine::Runtime& runtime = GetRuntime();
  // 64-bit: the two stamps may lie on either side of the 32-bit wrap.
  const int64_t secondsAway = int64_t{UtilTime::GetServerTime(runtime)} - backgroundTime;
  if (secondsAway > kReturnReportSeconds) {
    AttributionTools::SendPlayGame(runtime);
    AnalyticsTools::SendAppBack(runtime);
  }
  if (secondsAway > kOfflineRewardSeconds) {
    FrameworkEntry::GetModule<SailingManager>()->isOfflineReward = false;
    LobbyPopupLogic::AppResumeTrigger();
  }
  // Zero is the "no stamp" value tested at the top, so one stay in the background is handled only
  // once.
  PlayerPrefsUtil::SetInt(PlayerPrefsUtil::BackgroundTime, 0);
}

void GlobalObject::OnGetAttributionData(const std::string& conversionData) {
  // Stored ahead of the checks, so text that arrives before login is kept. An empty text replaces
  // the stored one too.
  PlayerPrefsUtil::SetString(PlayerPrefsUtil::AttributionData, conversionData);
  if (!HasLoggedInUser()) return;
  if (conversionData.empty()) return;

  AnalyticsTools::SendAttributionData(GetRuntime(), conversionData);
}

void GlobalObject::OnConversionDataSuccess(const std::string& conversionData) {
  const std::optional<engine::TextProperties> data =
      engine::AttributionSdk::ParseConversionText(conversionData);
  if (!data || !DataCenter::instance) return;
  DataCenterUser& user = *DataCenter::instance->m_dataCenterUser;
  // The parser keeps only the first of repeated names, so each key is met at most once.
  for (const auto& [key, value] : *data) {
    if (key == "af_status")
      user.SetAttributionStatus(value);
    else if (key == "campaign")
      user.SetCampaign(value);
    else if (key == "media_source")
      user.SetMediaSource(value);
  }
  user.SetAttributionId(AttributionInstallId(GetRuntime()));
  user.SetHaveAttributionData(1);
}

// The role state machines stop first, while the modules are still present. The type lookup
// precedes the name check, so even a kept module's name must resolve. The ship goes after the old
// modules and before InitManager builds the new ones.
void GlobalObject::ReInitManager() {
  FrameworkEntry::GetModule<FsmManager>()->RoleFSMShutDown();
  for (const std::string& name : m_ManagerTypeNames) {
    const engine::TypeInfo* type = Utility::Assembly::GetType(name);
    if (!type) throw FrameworkException("Can not find framework module type '" + name + "'.");
    // These three carry the event subscriptions, the state machines and the game flow across the change.
    if (name == "FsmManager" || name == "EventManager" || name == "ProcedureManager") continue;
    FrameworkEntry::RemoveModule(type);
  }
  if (BoatManager::instance) BoatManager::instance->DestroyBoat();
  InitManager();
}

}  // namespace tv
