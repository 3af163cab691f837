/*
 * Runs the actor behind one figure. Init first fills in the id, figure, scene and manager, and
 * only then builds and starts the behaviour machine. After that, state changes, stops and resumes
 * are passed on to roleAI, and are ignored while there is none. Lines go through the virtual
 * ShowChat and HideChat, which port actors replace with their own bubble, while the versions here
 * share the ship's chat window.
 */
#include "port/Role.h"

#include <string>
#include <utility>

#include "battle/BattleEnums.h"
#include "battle/RoleModel.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/media/AudioManager.h"
#include "framework/Log.h"
#include "port/AIManager.h"
#include "port/RoleState_Idle.h"
#include "port/RoleState_Struggle.h"
#include "ship/BoatManager.h"
#include "ship/BoatRoleManager.h"
#include "ship/UIBoatChatWindow.h"
#include "ui/UI.h"

namespace tv {

Role::Role() = default;
Role::~Role() = default;

void Role::OnPointerClick(engine::PointerEvent& /*event*/) {
  RoleClickHandler();
}

void Role::Init(int32_t id, EAIScene scene, RoleModel* model, AIManager* manager) {
  InitData(id);
  InitRoleModel(model);
  SetSceneId(scene);
  SetAIManager(manager);
  // This starts the machine, so the steps above must come first: the RoleAI is built with sceneId,
  // and its first state may already ask for the figure or the manager.
  SetRoleAI();
  SetAudioName("ui_hero_click_hero");
  InitRolePos(engine::Vector3::Zero());
}

void Role::SetSceneId(EAIScene scene) {
  sceneId = static_cast<int32_t>(scene);
  aIScene = scene;
}

void Role::InitData(int32_t id) {
  configRoleId = id;
  aiStateChainController = std::make_unique<AIStateChainController>(*this);
  isReadyForJoin = false;
  partners.clear();
}

void Role::InitRoleModel(RoleModel* model) {
  roleModel = model;
  if (model) model->GetTransform().SetLocalPosition(engine::Vector3::Zero());
}

void Role::InitRoleModel() {
  BoatManager* boat = BoatManager::instance;
  BoatRoleManager* figures = boat ? boat->roleManager.Get() : nullptr;
  if (figures) InitRoleModel(figures->GetRole(configRoleId));
}

void Role::SetRoleAI() {
  // Resetting first destroys the old machine before the new one is built; the assignment alone
  // would have both alive for a moment.
  roleAI.reset();
  roleAI = std::make_unique<RoleAI>(*this, sceneId);
  // Init runs only once roleAI is assigned, so a state entered during it can already reach the
  // machine through this actor.
  roleAI->Init();
}

void Role::InitRolePos(engine::Vector3 originPos) {
  // The limit on the squared length means a length of about 0.00001. Init passes the zero vector,
  // so the home becomes the place where the holder stands; an exact origin cannot be asked for as
  // a home of its own.
  initPos = originPos.SqrMagnitude() < 1e-10f ? GetTransform().LocalPosition() : originPos;
}

void Role::ResetPos() {
  GetTransform().SetLocalPosition(initPos);
}

void Role::ShowChat(const std::string& text) {
  if (text.empty()) return;
  UIBoatChatWindow* window = ChatWindow();
  if (!window) return;
  RoleModel* model = roleModel.Get();
  // Without a figure the bubble is attached to the holder's own object.
  window->SetContent(model ? &model->GetObject() : &GetObject(), this, text);
}

void Role::HideChat() {
  if (UIBoatChatWindow* window = chatWindow.Get()) window->HideChat(this);
}

UIBoatChatWindow* Role::ChatWindow() {
  // The window is searched for on first use and again once the kept one is gone. HideChat reads
  // chatWindow directly, so it does not search for a window this actor has not used.
  if (!chatWindow && UI::instance) chatWindow = UI::instance->FindWindow<UIBoatChatWindow>();
  return chatWindow.Get();
}

void Role::RoleClickHandler() {
  tapHide_.Stop();
  isClickShowChat = true;
  if (roleAI) roleAI->RandomChat(1);
  tapHide_ = StartRoutine(HideTapLine());
  PlyaBeTouchAudio();
}

engine::Routine Role::HideTapLine() {
  co_await engine::WaitSeconds{2};
  if (!isClickShowChat) co_return;
  // Role::HideChat leaves the flag alone, so it is cleared here.
  isClickShowChat = false;
  HideChat();
}

void Role::RomdamIdle() {
  // The upper bound is exclusive. Of the 100 values, 32 give idle1 (0 to 30, and 60, which both
  // tests miss), 29 give idle2 and 39 give idle3.
  const int32_t draw = GetRuntime().GetRandom().Range(0, 100);
  const EModelActAnim anim = draw >= 31 && draw <= 59 ? EModelActAnim::idle2
                             : draw >= 61             ? EModelActAnim::idle3
                                                      : EModelActAnim::idle1;
  RoleModel* model = roleModel.Get();
  if (!model || !model->HasAnim(ModelActAnimName(anim))) {
    Log::Warning("RoleAI " + std::to_string(configRoleId) + ": the figure has no animation '" +
                 ModelActAnimName(anim) + "'");
    return;
  }
  model->PlayRoleActAnim(anim, true);
}

void Role::StartStruggle() {
  // The flag changes before the state does, so code that asks CanStruggle during the switch
  // already gets the new answer.
  canStruggle = false;
  ChangeAIState<RoleState_Struggle>();
}

void Role::EndStruggle() {
  canStruggle = true;
  ChangeAIState<RoleState_Idle>();
}

void Role::HideRole() {
  if (RoleModel* model = roleModel.Get()) model->GetObject().SetActive(false);
}

void Role::ShowRole() {
  if (RoleModel* model = roleModel.Get()) model->GetObject().SetActive(true);
}

void Role::ChangeAIState(const engine::TypeInfo* stateType) {
  if (roleAI) roleAI->ChangeAIState(stateType);
}

void Role::ForceStopCurrentAIState(bool moveToNextAIState) {
  if (roleAI) roleAI->ForceStopCurrentAIState(moveToNextAIState);
}

void Role::ResumeAI() {
  if (roleAI) roleAI->ResumeAI();
}

Role* Role::FirstPartner() const {
  // Partners that no longer exist are passed over but stay in the list until ClearPartner or
  // InitData empties it.
  for (const engine::Ref<Role>& partner : partners)
    if (Role* found = partner.Get()) return found;
  return nullptr;
}

RoleModel* Role::GetRoleModel() const {
  return roleModel.Get();
}

AIManager* Role::GetAIManager() const {
  return aiManager.Get();
}

void Role::SetAIManager(AIManager* manager) {
  aiManager = manager;
}

void Role::PlyaBeTouchAudio() {
  GetRuntime().Service<engine::AudioManager>().PlaySound(audioName);
}

void Role::OnDestroy() {
  // This runs in the engine's callback and not in the destructor, so the virtual call still
  // reaches a port actor's override and hides that actor's own bubble.
  HideChat();
  if (roleAI) roleAI->DestroyFsm();
}

}  // namespace tv
