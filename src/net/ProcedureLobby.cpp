/*
 * Brings a logged-in player's session up in the lobby, then waits for an account change. OnEnter
 * has the ship manager made first and hands the result to Login, which loads the save records
 * before it initialises the modules; windows, pop-ups, sound and purchases follow once that state
 * stands. The scene's single instances are tested before use, so a missing one skips its own step
 * while the rest of the entry goes on. The way back is the static flag
 * LoginManager::isStartReload, polled in OnUpdate.
 */
#include "net/ProcedureLobby.h"

#include "adventure/DungeonManager.h"
#include "adventure/TrialsManager.h"
#include "crew/RoleCollectManager.h"
#include "data/DataCenter.h"
#include "engine/core/Runtime.h"
#include "engine/media/AudioManager.h"
#include "framework/FrameworkEntry.h"
#include "framework/GlobalObject.h"
#include "framework/Log.h"
#include "framework/ResLoader.h"
#include "lobby/LobbyPopupLogic.h"
#include "lobby/UILobbyWindow.h"
#include "net/LoginManager.h"
#include "net/ProcedureLaunch.h"
#include "net/UIStartWindow.h"
#include "platform/ThirdSDK.h"
#include "port/PortManager.h"
#include "port/TradingManager.h"
#include "progression/BattlePassManager.h"
#include "progression/MainStageManager.h"
#include "progression/RedDotBattlePass.h"
#include "progression/RedDotMonthCard.h"
#include "progression/RedDotRegularTask.h"
#include "progression/RedDotSevenCheckIn.h"
#include "progression/RegularTaskManager.h"
#include "progression/SevenTaskManager.h"
#include "progression/ShopManager.h"
#include "progression/TaskManager.h"
#include "progression/UIMainStageDetailsWindow.h"
#include "sailing/RedDotQuickGetBox.h"
#include "sailing/SailingManager.h"
#include "ship/BoatManager.h"
#include "ship/FormationManager.h"
#include "ui/RedDotComponent.h"
#include "ui/UI.h"

namespace tv {
namespace {

// Where the ship scene's manager sits, away from everything the lobby shows.
constexpr engine::Vector3 kBoatManagerPosition{9999, 0, 0};

}  // namespace

void ProcedureLobby::OnInit(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnInit(procedureOwner);
}

void ProcedureLobby::OnEnter(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnEnter(procedureOwner);
  loginManager = ModuleRef<LoginManager>::Fetch();
  // The argument is evaluated before the body of Login runs, so BoatManager::instance is settled
  // by the time the modules are initialised. Everything below relies on the records and modules
  // this call prepares, so the lobby window must not be opened ahead of it.
  Login(LoadBoatManager());
  if (UI::instance) {
    UI::instance->HideWindow<UIStartWindow>();
    if (UILobbyWindow* lobby = UI::instance->GetWindow<UILobbyWindow>())
      lobby->ShowWindow(ELobbyBtnType::Sail);
    else
      Log::Error("ProcedureLobby: the lobby window cannot be loaded");
  }
  LobbyPopupLogic::LoginTrigger();
  // The stored sound settings of the logged-in user; the launch read them before anyone was logged in.
  ProcedureLaunch::ApplySoundSettings(ProcedureLaunch::SoundSettings::EnableWhenOn);
  engine::Runtime::Current().Service<engine::AudioManager>().PlayMusic(kLobbyMusic);
  if (GlobalObject::instance) GlobalObject::instance->isSendGameTime = true;
  // Purchases the store still holds unconsumed (paid while the game was away) are finished once per entry.
  if (ThirdSDK::instance) ThirdSDK::instance->ResumeStorePurchases();
}

bool ProcedureLobby::LoadBoatManager() {
  // The ship survives an account change's DestroyBoat as this object: one ship for the whole run.
  if (BoatManager::instance) return true;
  engine::Transform* parent =
      GlobalObject::instance ? &GlobalObject::instance->GetObject().GetTransform() : nullptr;
  engine::Object* boat = ResLoader::LoadPrefab(std::string(BoatManager::kTemplatePath), parent);
  // Success needs both the object and a BoatManager that has set itself as the instance, because
  // Login dereferences the instance when it is told true.
  if (!boat || !BoatManager::instance) {
    Log::Error("ProcedureLobby: the ship scene's manager cannot be made from " +
               std::string(BoatManager::kTemplatePath));
    return false;
  }
  // Reached only on the entry that makes the ship; later entries return at the top and leave its
  // position as it is.
  boat->GetTransform().SetLocalPosition(kBoatManagerPosition);
  return true;
}

void ProcedureLobby::Login(bool hasBoatManager) {
  DataCenterUser* user = nullptr;
  if (DataCenter::instance) {
    DataCenter::instance->InitData();
    DataCenter::instance->LoadAll();
    // Borrowed from the data centre, which stays the owner. It is taken after InitData and
    // LoadAll, so it points to the record they leave in place, and it stays null without a data
    // centre, which skips the first-login check at the end.
    user = DataCenter::instance->m_dataCenterUser.get();
    user->UpdateLoginDate();
  } else {
    Log::Error("ProcedureLobby: no DataCenter in the scene");
  }

  FrameworkEntry::GetModule<PortManager>()->Init();
  FrameworkEntry::GetModule<RoleCollectManager>()->Init();
  FrameworkEntry::GetModule<MainStageManager>()->Init();
  FrameworkEntry::GetModule<SailingManager>()->Init();
  FrameworkEntry::GetModule<TaskManager>()->Init();
  FrameworkEntry::GetModule<DungeonManager>()->Init();
  FrameworkEntry::GetModule<RegularTaskManager>()->Init();
  // Made here, set up by its own first use.
  (void)FrameworkEntry::GetModule<TradingManager>();
  FrameworkEntry::GetModule<ShopManager>()->Init();
  FrameworkEntry::GetModule<BattlePassManager>()->Init();
  FrameworkEntry::GetModule<TrialsManager>()->Init();
  FrameworkEntry::GetModule<SevenTaskManager>()->Init();
  FrameworkEntry::GetModule<FormationManager>()->Init();
  // On false the instance may be null, so the ship's set-up is left out and the login carries on
  // without it.
  if (hasBoatManager) BoatManager::instance->InitBoatManager();

  if (RedDotComponent* redDots = RedDotComponent::instance) {
    redDots->AddCheck("Sailing/MonthCard", std::make_shared<RedDotMonthCard>());
    redDots->AddCheck("Sailing/SevenCheckIn", std::make_shared<RedDotSevenCheckIn>());
    redDots->AddCheck("Sailing/QuickGetBox", std::make_shared<RedDotQuickGetBox>());
    redDots->AddCheck("Regulartask", std::make_shared<RedDotRegularTask>());
    redDots->AddCheck("BattlePass", std::make_shared<RedDotBattlePass>());
    // Runs after the five AddCheck calls, so this one pass covers them all and reads modules that
    // are already initialised.
    redDots->CheckAll();
  }
  if (UI::instance)
    if (auto* details = UI::instance->GetWindow<UIMainStageDetailsWindow>()) details->Preloading();
  // Kept last, so whatever the day's first login sets off finds the modules initialised and the
  // red-dot checks in place.
  if (user) user->CheckAndFireDailyFirstLogin();
}

void ProcedureLobby::OnUpdate(IFsm<IProcedureManager>* procedureOwner, float elapseSeconds,
                              float realElapseSeconds) {
  ProcedureBase::OnUpdate(procedureOwner, elapseSeconds, realElapseSeconds);
  if (!LoginManager::isStartReload) return;
  // Cleared before the change of state: were it left true, the chain would run through to the
  // lobby again and its first update would send it straight back to ProcedureLaunch. The hook set
  // in RegisterTypes reads the same flag, so it also answers false from here on.
  LoginManager::isStartReload = false;
  ChangeState<ProcedureLaunch>(procedureOwner);
}

void ProcedureLobby::OnLeave(IFsm<IProcedureManager>* procedureOwner, bool isShutdown) {
  ProcedureBase::OnLeave(procedureOwner, isShutdown);
}

void ProcedureLobby::OnDestroy(IFsm<IProcedureManager>* procedureOwner) {
  ProcedureBase::OnDestroy(procedureOwner);
}

}  // namespace tv
