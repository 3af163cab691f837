/*
 * Runs the ship scene: it loads the ship model for the recorded stage, starts cameras, scenery,
 * input and crew actors, and switches between the lobby and formation views. After
 * InitBoatManager, control comes in through direct calls and through three bus events for
 * level-up, formation and room changes. Gradual zooming goes through BoatScaleChange, which keeps
 * the model's limits and passes a share on to the scenery. The model can be replaced or fail to
 * load, so code here fetches it from boat anew and checks it for null.
 */
#include "ship/BoatManager.h"

#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectMath.h"
#include "framework/EventComponent.h"
#include "framework/Log.h"
#include "framework/ResLoader.h"
#include "framework/ShipEventArgs.h"
#include "port/AIManager.h"
#include "port/RoleState_IdleWhenFormation.h"
#include "ship/ShipRecordSupport.h"
#include "ship/UIBoatChatWindow.h"
#include "ui/UI.h"

namespace tv {

engine::FieldList BoatManager::Fields() {
  return engine::FieldsOf<BoatManager>()
      .Field("boatCamera", &BoatManager::boatCamera)
      .Field("roleManager", &BoatManager::roleManager)
      .Field("boatSceneManager", &BoatManager::boatSceneManager)
      .Field("boatContent", &BoatManager::boatContent)
      .Field("timePeriodManager", &BoatManager::timePeriodManager)
      .Field("boatCameraMove", &BoatManager::boatCameraMove)
      .Field("boatAtlas", &BoatManager::boatAtlas);
}

// The order matters: the cameras' Init fills the entries that InitBoat needs for its move to the
// lobby preset, and the model must be loaded before ChangeBoatState can set it sailing. The bus
// comes last, so no level-up or formation event arrives while the scene is still being built.
void BoatManager::InitBoatManager() {
  if (engine::Transform* content = boatContent.Get()) content->GetObject().SetActive(true);
  if (BoatSceneManager* scenery = boatSceneManager.Get()) scenery->InitSceneManager();
  if (BoatCamera* cameras = boatCamera.Get()) cameras->Init();
  if (BoatCameraMove* input = boatCameraMove.Get()) input->Init();
  aIManager = GetObject().AddComponent<AIManager>();
  InitBoat();
  ChangeBoatState(EBoatState::Sailing);
  if (BoatTimePeriodManager* periods = timePeriodManager.Get()) periods->Init();
  Subscribe(true);
}

void BoatManager::InitBoat() {
  InitBoatModel();
  if (BoatCamera* cameras = boatCamera.Get()) cameras->BoatMoveImmediately(EBoatSceneType::Lobby, {});
}

void BoatManager::InitBoatModel() {
  engine::Transform* content = boatContent.Get();
  const std::string path = GetBoatResPath();
  engine::Object* model = ResLoader::LoadPrefab(path, content ? content : &GetObject().GetTransform());
  if (!model) return;
  Boat* loaded = model->GetComponent<Boat>();
  if (!loaded) {
    Log::Error("BoatManager: the ship template " + path + " has no Boat");
    GetRuntime().Destroy(model);
    return;
  }
  // Set before InitBoat runs, so ShownBoat already returns the new model to whatever that call
  // reaches. On the failing paths above boat keeps its former value.
  boat = loaded;
  loaded->InitBoat();
  loaded->ChangeTimePeriod();
}

void BoatManager::SubscribeAll(std::span<const std::pair<int32_t, GameEventHandler>> handlers, bool on) {
  EventComponent* bus = EventComponent::instance;
  if (!bus) return;
  for (const auto& [id, handler] : handlers) {
    if (on)
      bus->Subscribe(id, handler, true);
    else
      bus->Unsubscribe(id, handler);
  }
}

// One table serves both directions, because Unsubscribe has to be given the same method and object
// that were subscribed.
void BoatManager::Subscribe(bool on) {
  const std::pair<int32_t, GameEventHandler> handlers[] = {
      {BoatLevelUpEventArgs::EventId, engine::Bind<&BoatManager::OnBoatLevelUp>(this)},
      {RoleFormationEventArgs::EventId, engine::Bind<&BoatManager::OnRoleFormation>(this)},
      {BoatRoomChangeEventArgs::EventId, engine::Bind<&BoatManager::OnBoatRoomChange>(this)}};
  SubscribeAll(handlers, on);
}

// Null without a manager and until InitBoatManager has added the component, so callers must check
// the result.
AIManager* BoatManager::ShipActors() {
  return instance ? instance->aIManager.Get() : nullptr;
}

BoatRoleManager* BoatManager::Figures() {
  return instance ? instance->roleManager.Get() : nullptr;
}

BoatSceneManager* BoatManager::Scenery() {
  return instance ? instance->boatSceneManager.Get() : nullptr;
}

Boat* BoatManager::ShownBoat() {
  return instance ? instance->boat.Get() : nullptr;
}

void BoatManager::OnDestroy() {
  Subscribe(false);
  SingletonGameObject<BoatManager>::OnDestroy();
}

void BoatManager::DestroyBoat() {
  if (BoatSceneManager* scenery = boatSceneManager.Get()) scenery->StopAllAnim();
  // Unhooked here already, so no bus event reaches this manager after the call, whenever OnDestroy
  // runs.
  Subscribe(false);
  if (instance == this) ImmediateDestroy();
  GetRuntime().Destroy(&GetObject());
}

// Only the content node and the chat window go away; the bus subscriptions stay, so a level-up
// while hidden still swaps the model.
void BoatManager::HideBoat() {
  if (engine::Transform* content = boatContent.Get()) content->GetObject().SetActive(false);
  if (UI::instance) UI::instance->HideWindow<UIBoatChatWindow>();
}

void BoatManager::ShowBoat() {
  if (engine::Transform* content = boatContent.Get()) content->GetObject().SetActive(true);
  if (UI::instance) UI::instance->ShowWindow<UIBoatChatWindow>();
}

void BoatManager::ChangeBoatSceneType(EBoatSceneType boatSceneType, std::function<void()> cb,
                                      float moveTime) {
  if (BoatCamera* cameras = boatCamera.Get())
    cameras->BoatMoveToDis(boatSceneType, std::move(cb), moveTime);
  else if (cb)
    cb();
  // A type that is neither Lobby nor Formation keeps target 0, which BoatScaleChange raises to the
  // model's minScale. The flag false leaves out the sideways correction, as the preset move
  // already steers the ship camera's offset. cb follows the camera move, not the zoom.
  float target = 0;
  if (boatSceneType == EBoatSceneType::Lobby)
    target = kLobbyScale;
  else if (boatSceneType == EBoatSceneType::Formation)
    target = kFormationScale;
  BoatScaleChange(target - GetBoatScale(), false, moveTime);
}

// Writes the scale straight to the zoom node, past the limits of BoatScaleChange and without a
// scenery change. Every type except Formation gets kLobbyScale here, unlike in the gradual change.
void BoatManager::ChangeBoatSceneTypeImmediately(EBoatSceneType boatSceneType,
                                                 const std::function<void()>& cb) {
  if (Boat* model = boat.Get()) {
    if (engine::Transform* node = model->boatScale.Get()) {
      const float scale = boatSceneType == EBoatSceneType::Formation ? kFormationScale : kLobbyScale;
      node->SetLocalScale({scale, scale, scale});
    }
  }
  if (BoatCamera* cameras = boatCamera.Get())
    cameras->BoatMoveImmediately(boatSceneType, cb);
  else if (cb)
    cb();
}

void BoatManager::BoatScaleChange(float value, bool resctric, float moveTime) {
  Boat* model = boat.Get();
  if (!model) return;
  const float s = model->CurrentScale();
  // value is a difference, cut so that the result stays within the limits: at scale 1.8 with
  // maxScale 2, a value of 0.5 becomes 0.2. The scenery then gets a third of the cut value, 0.067,
  // and does not drift on when the ship is at its limit.
  if (s + value >= model->maxScale)
    value = model->maxScale - s;
  else if (s + value <= model->minScale)
    value = model->minScale - s;
  model->BoatScale(s + value, resctric, moveTime);
  if (BoatSceneManager* scenery = boatSceneManager.Get()) scenery->SceneScaleChange(value / 3, moveTime);
}

void BoatManager::ChangeBoatState(EBoatState boatState) {
  if (BoatSceneManager* scenery = boatSceneManager.Get()) scenery->PlayAnimation(boatState);
  if (Boat* model = boat.Get()) model->ChangeBoatState(boatState);
}

void BoatManager::ChangePeriod() {
  if (BoatTimePeriodManager* periods = timePeriodManager.Get()) periods->ChangePeriod(false);
}

float BoatManager::GetBoatScale() const {
  const Boat* model = boat.Get();
  return model ? model->CurrentScale() : 1;
}

// Two cameras take part: the ship camera projects the world point onto the screen, the UI camera
// turns that into parent's space. The result holds only for the current pan and zoom, and without
// a ship camera it is (0, 0), which a caller can't tell from a real position.
engine::Vector2 BoatManager::ToLocal(const engine::RectTransform& parent, engine::Vector3 world) const {
  const BoatCamera* cameras = boatCamera.Get();
  const engine::Camera* shipCamera = cameras ? cameras->cameraBoat.Get() : nullptr;
  if (!shipCamera) return {};
  const engine::Vector3 screen = shipCamera->WorldToScreenPoint(world);
  const engine::Camera* uiCamera = UI::instance ? UI::instance->mUICamera.Get() : nullptr;
  engine::Vector2 local;
  engine::RectMath::ScreenPointToLocalPoint(parent, {screen.x, screen.y}, uiCamera, local);
  return local;
}

namespace {

// Null for a missing model or room manager, an index outside the list or an empty entry; the
// callers turn that into a zero vector.
BoatRoom* ModelRoom(const Boat* model, int32_t index) {
  const BoatRoomManager* rooms = model ? model->boatRoomManager.Get() : nullptr;
  if (!rooms || index < 0 || static_cast<size_t>(index) >= rooms->rooms.size()) return nullptr;
  return rooms->rooms[static_cast<size_t>(index)].Get();
}

}  // namespace

engine::Vector2 BoatManager::GetRoomUIPosition(const engine::RectTransform& parent, int32_t index) const {
  const BoatRoom* room = ModelRoom(boat.Get(), index);
  return room ? ToLocal(parent, room->GetTransform().Position()) : engine::Vector2{};
}

engine::Vector2 BoatManager::GetRoomEmptyPos(const engine::RectTransform& parent, int32_t index) const {
  const BoatRoom* room = ModelRoom(boat.Get(), index);
  return room ? ToLocal(parent, room->GetEmptyPos()) : engine::Vector2{};
}

std::shared_ptr<engine::Sprite> BoatManager::GetSprite(const std::string& path) const {
  std::shared_ptr<engine::Sprite> sprite = boatAtlas ? boatAtlas->GetSprite(path) : nullptr;
  if (!sprite) Log::Warning("BoatManager: the ship atlas has no sprite " + path);
  return sprite;
}

// Stage 2 gives "Boat/Boat2" followed by the template extension.
std::string BoatManager::GetBoatResPath() {
  return "Boat/Boat" + std::to_string(ship_record::Stage()) + std::string(kTemplateExtension);
}

// A level-up within the stage only refreshes the rooms. A new stage, or no model at all, loads the
// template for the recorded stage.
void BoatManager::OnBoatLevelUp(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& /*e*/) {
  Boat* old = boat.Get();
  if (old && old->Stage == ship_record::Stage()) {
    if (BoatRoomManager* rooms = old->boatRoomManager.Get()) rooms->RefreshBoatRooms();
    return;
  }
  // Read while the old model still exists; afterwards GetBoatScale would answer 1 and the zoom
  // would jump.
  const float keptScale = GetBoatScale();
  if (old) {
    // The figures stand in the old model's rooms; parked first, they outlive its destruction.
    if (BoatRoomManager* rooms = old->boatRoomManager.Get()) rooms->ClearAllModel();
    // Emptied before loading, since InitBoatModel sets boat only on success: a failed load then
    // leaves no ship instead of a reference to the old one.
    boat.Reset();
    GetRuntime().Destroy(&old->GetObject());
  }
  InitBoatModel();
  Boat* model = boat.Get();
  if (!model) return;
  if (engine::Transform* node = model->boatScale.Get())
    node->SetLocalScale({keptScale, keptScale, keptScale});
  if (!m_bIsInFormation) return;
  // The new model never heard the formation event, so its effects are repeated: the formation
  // scale replaces the kept one, the camera takes the new stage's preset, and the rooms get a
  // made-up event with state 1 and the remembered type, passed directly and not over the bus.
  ChangeBoatSceneTypeImmediately(EBoatSceneType::Formation, {});
  if (BoatRoomManager* rooms = model->boatRoomManager.Get())
    rooms->RoleFormation(*RoleFormationEventArgs::Create(1, formationType));
  if (AIManager* actors = aIManager.Get())
    actors->ChangeAIState(RoleAI::TypeOf<RoleState_IdleWhenFormation>(), std::string());
}

void BoatManager::OnRoleFormation(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& e) {
  const auto* formation = dynamic_cast<const RoleFormationEventArgs*>(e.get());
  if (!formation) return;
  // The type and the flag below are stored even without a model, because OnBoatLevelUp needs both
  // to bring a later model into the formation. Any state other than 1 counts as Sailing.
  formationType = formation->formationType;
  const EBoatState state = formation->formationState == 1 ? EBoatState::Formation : EBoatState::Sailing;
  Boat* model = boat.Get();
  if (model) model->ChangeBoatState(state);
  m_bIsInFormation = state == EBoatState::Formation;
  if (BoatRoomManager* rooms = model ? model->boatRoomManager.Get() : nullptr)
    rooms->RoleFormation(*formation);
}

void BoatManager::OnBoatRoomChange(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& /*e*/) {
  Boat* model = boat.Get();
  if (BoatRoomManager* rooms = model ? model->boatRoomManager.Get() : nullptr) rooms->RefreshBoatRooms();
}

}  // namespace tv
