/*
 * Builds the port map from its template, fills it with actors, and handles its depth order and
 * camera. Init registers pictures, buildings and specials in m_sprites, then ActorRoutine adds the
 * actors over time, at once if the map is active or else from OnEnable. Show and Hide switch the
 * object and its five event subscriptions together, and those events refresh building overlays,
 * the ship and the port characters. Each Update renumbers the pictures by height and then runs the
 * AI manager. The camera part works on world rectangles that SetUpCamera derives once in Start.
 * Drags, the glide back and focus moves all read them, so focus moves wait until they exist.
 */
#include "port/PortMap.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "battle/RoleLoaderManager.h"
#include "battle/RoleModel.h"
#include "crew/BaseRole.h"
#include "crew/DataCenterRole.h"
#include "data/ConfigTables.h"
#include "data/PlayerRecords.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Input.h"
#include "framework/BattleEventArgs.h"
#include "framework/EnumText.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/GameEnums.h"
#include "framework/LobbyEventArgs.h"
#include "framework/PortEventArgs.h"
#include "framework/ResLoader.h"
#include "framework/ShipEventArgs.h"
#include "port/AIManager.h"
#include "port/IPortMapSpecial.h"
#include "port/IPortMapSprite.h"
#include "port/PortManager.h"
#include "port/PortMapBuilding.h"
#include "port/PortMapManifest.h"
#include "port/PortMapShip.h"
#include "port/PortMapView.h"
#include "port/PortRole.h"
#include "port/PortRole_Npc.h"
#include "port/RoleBehaviourConstant.h"
#include "port/UIPortBuildingAppend.h"
#include "port/UIPortRoleChat.h"

namespace tv {

namespace {

constexpr std::string_view kRoleHolder = "Port/PortRole.prefab";
// One pinch step changes the camera size by this factor: a size of 10 would become about 9.66 or
// 10.35 before Zoom clamps it.
constexpr float kZoomFactor = 1.035f;

// Indices into a PortRect; their order must match its layout of left, bottom, right, top.
enum Side { kLeft = 0, kBottom = 1, kRight = 2, kTop = 3 };

// The position moved so that a rectangle of the half sizes around it stays inside the rectangle: left
// and bottom first, then right and top (which win when it does not fit).
engine::Vector3 ClampInto(engine::Vector3 p, float halfW, float halfH, const PortRect& r) {
  // With r from -10 to 10 and halfW 4, an x of 8 would show up to 12, so x becomes 6. With halfW
  // 12 the left test gives 2, then the right test gives -2, leaving the right edges aligned.
  if (p.x - halfW < r[kLeft]) p.x = r[kLeft] + halfW;
  if (p.y - halfH < r[kBottom]) p.y = r[kBottom] + halfH;
  if (p.x + halfW > r[kRight]) p.x = r[kRight] - halfW;
  if (p.y + halfH > r[kTop]) p.y = r[kTop] - halfH;
  return p;
}

// One axis of the slow return: back by the overhang, at most the step (the low side examined first).
float ReturnStep(float low, float high, float viewLow, float viewHigh, float step) {
  // With low at -10.25, viewLow at -10 and a step of 0.1, successive calls give 0.1, 0.1 and about
  // 0.05. The last part is cut to the remaining overhang, so the edge does not swing past.
  if (low < viewLow) return std::min(viewLow - low, step);
  if (high > viewHigh) return -std::min(high - viewHigh, step);
  return 0;
}

// One axis of the focus move: towards the target while the visible edge on that side has room left.
float FocusStep(float camera, float target, float low, float high, float viewLow, float viewHigh,
                float step) {
  // Three limits apply: the step, the room left at the edge and the distance to the target. With
  // camera 0, target 5, high 8, viewHigh 11 and step 2, the moves are 2 and then 1. After that the
  // edge is reached and the result is 0, although the target is still 2 away.
  if (target < camera && low > viewLow) return -std::min({step, low - viewLow, camera - target});
  if (target > camera && high < viewHigh) return std::min({step, viewHigh - high, target - camera});
  return 0;
}

PortManager* Port() {
  return FrameworkEntry::GetModule<PortManager>().get();
}

}  // namespace

// Pairs each template field name with the member it fills. m_firstRoleNum is among them, so a
// template can carry its own number of starting crew.
engine::FieldList PortMap::Fields() {
  using M = PortMap;
  return engine::FieldsOf<M>()
      .Field("transMapRect", &M::transMapRect)
      .Field("portMapView", &M::portMapView)
      .Field("transDecorations", &M::transDecorations)
      .Field("transBuildings", &M::transBuildings)
      .Field("transSpecials", &M::transSpecials)
      .Field("transRoles", &M::transRoles)
      .Field("transUIBuildings", &M::transUIBuildings)
      .Field("transUIChats", &M::transUIChats)
      .Field("m_camera", &M::m_camera)
      .Field("m_canvas", &M::m_canvas)
      .Field("prefUIPortBuildingAppend", &M::prefUIPortBuildingAppend)
      .Field("prefUIPortRoleChat", &M::prefUIPortRoleChat)
      .Field("chartPath", &M::chartPath)
      .Field("m_firstRoleNum", &M::m_firstRoleNum);
}

// ---------------------------------------------------------------- set-up

void PortMap::AddSprite(IPortMapSprite& sprite, engine::Object& object) {
  // The sprite is held as a bare pointer. The object reference beside it is what lets
  // SortSpriteOrder see that the object is gone and drop the entry before the pointer is used.
  m_sprites.push_back({&sprite, engine::Ref<engine::Object>(&object)});
}

// Runs once; later calls return at the flag. The children are registered first, the groups move
// under the view next, and the actors start last.
void PortMap::Init() {
  if (m_inited) return;
  m_inited = true;
  if (PortMapView* view = portMapView.Get()) view->Init(*this);

  if (engine::Transform* decorations = transDecorations.Get()) {
    for (engine::Object* child : decorations->GetObject().Children())
      if (auto* manifest = child->GetComponent<PortMapManifest>()) AddSprite(*manifest, *child);
  }

  PortManager* port = Port();
  if (engine::Transform* buildings = transBuildings.Get()) {
    // The loop walks a copy of the child list, so changes to the live list while overlays are made
    // cannot upset the iteration.
    for (engine::Object* child : std::vector<engine::Object*>(buildings->GetObject().Children())) {
      auto* mapBuilding = child->GetComponent<PortMapBuilding>();
      if (!mapBuilding) continue;
      const int32_t type = static_cast<int32_t>(mapBuilding->ePortBuilding);
      std::shared_ptr<PortBuilding> building;
      if (port) {
        if (const auto found = port->m_buildingDic.find(type); found != port->m_buildingDic.end())
          building = found->second;
      }
      // A picture without a building in the port module is skipped whole: it gets no overlay,
      // keeps its template name, and is neither found by GetPortMapBuilding nor depth-sorted.
      if (!building) {
        engine::Log::Warning("港口地图建筑没有对应的建筑：" + child->Name() +
                             " type = " + std::to_string(type));
        continue;
      }
      engine::Object* made =
          prefUIPortBuildingAppend
              ? ResLoader::Local_LoadInstance(prefUIPortBuildingAppend.get(), transUIBuildings.Get())
              : nullptr;
      auto* append = made ? made->GetComponent<UIPortBuildingAppend>() : nullptr;
      if (!append) {
        // An overlay that lacks its component is of no use to the building, so the instance is
        // destroyed and not left on the canvas.
        if (made) GetRuntime().Destroy(made);
        engine::Log::Error("港口建筑浮层模板缺失：" + child->Name());
        continue;
      }
      child->SetName(ToText(mapBuilding->ePortBuilding));
      mapBuilding->Init(*this, building, *append);
      // The key is the building's address and does not own it. GetPortMapBuilding later compares
      // against this address, so the port module's building objects must stay the same ones while
      // the map lives.
      m_mapBuildingDic.emplace_back(building.get(), engine::Ref<PortMapBuilding>(mapBuilding));
      AddSprite(*mapBuilding, *child);
    }
  }

  if (engine::Transform* specials = transSpecials.Get()) {
    for (engine::Object* child : specials->GetObject().Children()) {
      auto* special = child->GetComponent<IPortMapSpecial>();
      if (!special) continue;
      special->Init(*this);
      // Special types are expected to be unique: a second child of the same type would replace the
      // first one here.
      m_mapSpecialDic[special->GetSpecialType()] = special;
      if (auto* sprite = child->GetComponent<IPortMapSprite>()) AddSprite(*sprite, *child);
    }
  }

  if (PortMapView* view = portMapView.Get()) {
    // Done after the loops, which read these groups' children. World poses are kept, because the
    // view's scale is its size in world units and would otherwise stretch everything moved under
    // it.
    engine::Transform* surface = &view->GetTransform();
    for (engine::Transform* moved : {transBuildings.Get(), transSpecials.Get(), transRoles.Get(),
                                     m_canvas ? &m_canvas->GetTransform() : nullptr}) {
      if (moved) moved->SetParent(surface, engine::KeepWorld::Yes);
    }
  }

  // The actor routine is started only on an active object. When Init runs on a hidden map, the
  // flag hands the start over to OnEnable.
  if (IsActive())
    StartRoutine(ActorRoutine());
  else
    m_actorsPending = true;
}

void PortMap::Start() {
  // The camera limits are fixed here, at the first activation; FocusRoutine waits for the flag
  // this sets.
  SetUpCamera();
}

void PortMap::OnEnable() {
  // Clearing the flag first makes this a single start: hiding and showing the map again does not
  // bring in a second group of crew.
  if (m_actorsPending) {
    m_actorsPending = false;
    StartRoutine(ActorRoutine());
  }
}

engine::Routine PortMap::ActorRoutine() {
  // The order matters: the walk graph is built before there are actors to use it, and RefreshNpc
  // does nothing until aIManager is set.
  if (ChartPath_Dijkstra* chart = chartPath.Get()) chart->BuildChart();
  aIManager = engine::Ref<AIManager>(GetObject().AddComponent<AIManager>());

  std::vector<BaseRole*> roles;
  if (const DataCenterRole* roster = records::Roster())
    roles = DataCenterRole::GetSortedRoles(roster->listRoles(), ERoleSortType::Level);
  RefreshNpc();

  // With five wanted and only three in the roster, three are spawned; an empty or absent roster
  // gives none.
  const int32_t count = std::min<int32_t>(m_firstRoleNum, static_cast<int32_t>(roles.size()));
  engine::Random& random = GetRuntime().GetRandom();
  for (int32_t i = 0; i < count; ++i) {
    // Draws without repetition: the chosen entry is erased, so the range shrinks by one each time
    // and no member appears twice. The id is read before the erase shifts the entries.
    const int32_t index = random.Range(0, static_cast<int32_t>(roles.size()));
    const int32_t roleId = roles[static_cast<size_t>(index)]->GetRoleId();
    roles.erase(roles.begin() + index);
    SpawnCrew(roleId);
    // Waits between 0.3 and 0.9 seconds (0.5 - 0.2 to 0.5 + 0.4), so the crew appear one after
    // another at uneven intervals.
    co_await engine::WaitSeconds{0.5 + random.Range(-0.2f, 0.4f)};
  }
}

// Puts a crew member together from an empty holder, an actor component and a figure loaded below
// it. The actor joins m_sprites and m_roleList only once the figure exists.
void PortMap::SpawnCrew(int32_t roleId) {
  engine::Object* holder = ResLoader::LoadPrefab(std::string(kRoleHolder), transRoles.Get());
  if (!holder) return;
  PortRole* actor = holder->AddComponent<PortRole>();
  RoleLoaderManager* loader = RoleLoaderManager::instance;
  RoleModel* figure = loader ? loader->LoadRoleModel(roleId, &holder->GetTransform()) : nullptr;
  if (!figure) {
    engine::Log::Error("未找到对应的人物模型:" + std::to_string(roleId));
    // Without a figure the holder would stay behind as an invisible actor, so it goes too.
    GetRuntime().Destroy(holder);
    return;
  }
  figure->HideWeapon();
  SetLayerBelow(figure->GetObject());
  AIManager* manager = aIManager.Get();
  if (manager) manager->AddPortAI(roleId, EAIScene::Port, figure, actor);
  // The chat may be null when its template or component is absent.
  actor->SetChat(MakeChat());
  AddSprite(*actor, *holder);
  m_roleList.emplace_back(actor);
}

UIPortRoleChat* PortMap::MakeChat() {
  if (!prefUIPortRoleChat) return nullptr;
  engine::Object* made = ResLoader::Local_LoadInstance(prefUIPortRoleChat.get(), transUIChats.Get());
  return made ? made->GetComponent<UIPortRoleChat>() : nullptr;
}

void PortMap::SetLayerBelow(engine::Object& object) const {
  const int32_t layer = GetRuntime().NameToLayer(kLayer);
  // A negative number means the layer name is unknown; the objects then keep the layers they have.
  if (layer < 0) return;
  object.SetLayer(layer);
  for (engine::Object* child : object.Children()) SetLayerBelow(*child);
}

// Can be called repeatedly: ActorRoutine calls it once and each progress event calls it again.
// Rows already on the map are passed over, so only newly unlocked characters are added.
void PortMap::RefreshNpc() {
  const ConfigTables* tables = ConfigTables::Current();
  AIManager* manager = aIManager.Get();
  if (!tables || !manager) return;
  for (const ConfigNpcList::RowPtr& row :
       tables->npcList.GetAllNpcByScene(static_cast<int32_t>(EAIScene::Port))) {
    if (!row->IsUnlock(GetRuntime())) continue;
    // Matches by row id among the characters still alive. A destroyed one tests false here, so its
    // row can be spawned again.
    const bool spawned =
        std::any_of(roleNpcList.begin(), roleNpcList.end(),
                    [&](const engine::Ref<PortRole_Npc>& npc) { return npc && npc->GetNpcId() == row->id; });
    if (spawned) continue;
    const std::optional<std::string> path = row->GetModelPath();
    // A row without a model path is skipped before a holder is made for it.
    if (!path || path->empty()) continue;
    engine::Object* holder = ResLoader::LoadPrefab(std::string(kRoleHolder), transRoles.Get());
    if (!holder) continue;
    RoleModel* figure = ResLoader::LoadPrefab<RoleModel>(*path, &holder->GetTransform());
    if (!figure) {
      GetRuntime().Destroy(holder);
      continue;
    }
    // A roleId of 0 leaves the model's own skin in place.
    if (row->roleId != 0) figure->ChangeSkin(row->GetSkinName());
    SetLayerBelow(*holder);
    PortRole_Npc* npc = manager->AddPortNpcAI(row, EAIScene::Port, figure, *holder);
    if (!npc) continue;
    npc->SetChat(MakeChat());
    AddSprite(*npc, *holder);
    // Kept in both lists: m_roleList holds crew and characters alike, while roleNpcList serves the
    // duplicate test above.
    m_roleList.emplace_back(npc);
    roleNpcList.emplace_back(npc);
  }
}

// ---------------------------------------------------------------- shown and hidden

void PortMap::Show() {
  // The object is activated before the rest, which also lets OnEnable start a pending actor
  // routine. Sorting here gives the pictures a current order without waiting for the next Update.
  GetObject().SetActive(true);
  for (const auto& [building, mapBuilding] : m_mapBuildingDic)
    if (PortMapBuilding* shown = mapBuilding.Get()) shown->Show();
  for (const auto& [type, special] : m_mapSpecialDic) special->Show();
  SortSpriteOrder();
  SubscribeEvents();
}

void PortMap::Hide() {
  // Events are dropped before the object goes inactive, so a hidden map does no refreshing.
  UnsubscribeEvents();
  GetObject().SetActive(false);
}

void PortMap::ToDestory() {
  Hide();
  GetRuntime().Destroy(&GetObject());
}

void PortMap::OnDestroy() {
  // Covers a map destroyed without passing through Hide. After ToDestory the flag is already clear
  // and this does nothing.
  UnsubscribeEvents();
}

void PortMap::SubscribeEvents() {
  EventComponent* events = EventComponent::instance;
  // The flag keeps a second Show without a Hide from subscribing the handlers twice.
  if (!events || m_subscribed) return;
  m_subscribed = true;
  events->Subscribe(PortBuildingOutputEventArgs::EventId, engine::Bind<&PortMap::OnBuildingOutput>(this),
                    true);
  events->Subscribe(PortBuildingGetOutputEventArgs::EventId,
                    engine::Bind<&PortMap::OnBuildingGetOutput>(this), true);
  events->Subscribe(BoatLevelUpEventArgs::EventId, engine::Bind<&PortMap::OnBoatLevelUp>(this), true);
  events->Subscribe(MainStageCompleteEventArgs::EventId, engine::Bind<&PortMap::OnProgress>(this), true);
  events->Subscribe(MainTaskEventArgs::EventId, engine::Bind<&PortMap::OnProgress>(this), true);
}

void PortMap::UnsubscribeEvents() {
  EventComponent* events = EventComponent::instance;
  if (!m_subscribed) return;
  // Cleared even when the event component is already gone, as can happen at shutdown, so the state
  // never claims a subscription that cannot be undone.
  m_subscribed = false;
  if (!events) return;
  // These pairs of event and handler must mirror SubscribeEvents; an event added there needs its
  // line here, or its handler would outlive the map.
  events->Unsubscribe(PortBuildingOutputEventArgs::EventId, engine::Bind<&PortMap::OnBuildingOutput>(this));
  events->Unsubscribe(PortBuildingGetOutputEventArgs::EventId,
                      engine::Bind<&PortMap::OnBuildingGetOutput>(this));
  events->Unsubscribe(BoatLevelUpEventArgs::EventId, engine::Bind<&PortMap::OnBoatLevelUp>(this));
  events->Unsubscribe(MainStageCompleteEventArgs::EventId, engine::Bind<&PortMap::OnProgress>(this));
  events->Unsubscribe(MainTaskEventArgs::EventId, engine::Bind<&PortMap::OnProgress>(this));
}

void PortMap::RefreshAppendOf(const PortBuilding* building) {
  // Each link may be missing: no building in the event, no picture for it on this map, or no
  // overlay. Any of these ends the refresh quietly.
  PortMapBuilding* mapBuilding = building ? GetPortMapBuilding(*building) : nullptr;
  if (UIPortBuildingAppend* append = mapBuilding ? mapBuilding->GetAppend() : nullptr) append->RefreshShow();
}

void PortMap::OnBuildingOutput(const std::any&, const std::shared_ptr<GameEventArgs>& e) {
  if (const auto* output = dynamic_cast<const PortBuildingOutputEventArgs*>(e.get()))
    RefreshAppendOf(output->portBuilding.get());
}

void PortMap::OnBuildingGetOutput(const std::any&, const std::shared_ptr<GameEventArgs>& e) {
  const auto* got = dynamic_cast<const PortBuildingGetOutputEventArgs*>(e.get());
  // Gains from other sources are ignored, as only those with the port as source refresh the
  // overlay here.
  if (got && got->propSource == PropSource::Port) RefreshAppendOf(got->portBuilding.get());
}

void PortMap::OnBoatLevelUp(const std::any&, const std::shared_ptr<GameEventArgs>&) {
  // The map may have no ship, and the entry is cast because m_mapSpecialDic holds only the common
  // interface.
  if (const auto found = m_mapSpecialDic.find(EPortSpecial::Ship); found != m_mapSpecialDic.end())
    if (auto* ship = dynamic_cast<PortMapShip*>(found->second)) ship->RefreshManifest();
}

void PortMap::OnProgress(const std::any&, const std::shared_ptr<GameEventArgs>&) {
  RefreshNpc();
}

// ---------------------------------------------------------------- queries

PortMapBuilding* PortMap::GetPortMapBuilding(EPortBuilding type) const {
  // Searches by the kind stored on the picture itself and passes over pictures already destroyed.
  for (const auto& [building, mapBuilding] : m_mapBuildingDic)
    if (PortMapBuilding* found = mapBuilding.Get(); found && found->ePortBuilding == type) return found;
  return nullptr;
}

PortMapBuilding* PortMap::GetPortMapBuilding(const PortBuilding& building) const {
  // Compares addresses, not kinds: an equal but different PortBuilding object is not found. The
  // result can also be null when the picture has been destroyed.
  for (const auto& [model, mapBuilding] : m_mapBuildingDic)
    if (model == &building) return mapBuilding.Get();
  return nullptr;
}

std::vector<PortMapBuilding*> PortMap::GetPortMapBuildings() const {
  std::vector<PortMapBuilding*> out;
  for (const auto& [building, mapBuilding] : m_mapBuildingDic)
    if (PortMapBuilding* found = mapBuilding.Get()) out.push_back(found);
  return out;
}

IPortMapSpecial* PortMap::GetSpecial(EPortSpecial type) const {
  const auto found = m_mapSpecialDic.find(type);
  return found == m_mapSpecialDic.end() ? nullptr : found->second;
}

// ---------------------------------------------------------------- every frame

void PortMap::SortSpriteOrder() {
  // Must come first: the sprite pointers of destroyed objects dangle, and GetOrderPos is called on
  // every entry left.
  std::erase_if(m_sprites, [](const SortEntry& entry) { return !entry.object; });
  std::vector<std::pair<float, const SortEntry*>> keyed;
  keyed.reserve(m_sprites.size());
  // Each height is read once, so the comparison stays consistent during the sort. The pairs point
  // into m_sprites, which must not grow or shrink until the orders are set.
  for (const SortEntry& entry : m_sprites) keyed.emplace_back(entry.sprite->GetOrderPos(), &entry);
  // Heights 3, 1 and 3 with ids 7, 2 and 5 give order 1 to id 5, 2 to id 7 and 3 to id 2. The tie
  // rule keeps equal heights from swapping places between frames.
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first > b.first;
    return a.second->object->InstanceId() < b.second->object->InstanceId();
  });
  int32_t order = 1;
  for (const auto& [height, entry] : keyed) entry->sprite->SetSortingOrder(order++);
}

void PortMap::Update() {
  // Sorting runs before the actors, so a move made in the manager's update shows in the order at
  // the next frame's sort.
  SortSpriteOrder();
  if (AIManager* manager = aIManager.Get()) manager->Update();
}

// ---------------------------------------------------------------- camera

PortRect PortMap::VisibleRect() const {
  const engine::Camera* camera = m_camera.Get();
  // Without a camera the rectangle is all zeros.
  if (!camera) return {};
  const engine::Vector3 p = camera->GetTransform().Position();
  // The orthographic size is half the visible height. At (1, 2) with size 5 and aspect 0.5, the
  // result is -1.5, -3, 3.5, 7.
  const float halfH = camera->OrthographicSize();
  const float halfW = halfH * camera->Aspect();
  return {p.x - halfW, p.y - halfH, p.x + halfW, p.y + halfH};
}

void PortMap::SetUpCamera() {
  engine::Camera* camera = m_camera.Get();
  PortMapView* view = portMapView.Get();
  // Leaves m_cameraInited false when the camera or view is missing, so a later call can still do
  // the set-up.
  if (!camera || !view || m_cameraInited) return;
  const engine::Vector3 viewScale = view->GetTransform().LocalScale();
  const engine::Vector3 viewPosition = view->GetTransform().LocalPosition();
  const float halfW = viewScale.x / 2;
  const float halfH = viewScale.y / 2;
  float size = camera->OrthographicSize();
  const float aspect = camera->Aspect();
  // The size may only shrink, until the visible rectangle is no larger than the view. With size
  // 10, aspect 0.5 and a view of 8 by 30, the candidates are 12, 4 / 0.5 = 8 and 15, so the size
  // becomes 8.
  const float limit = std::min({1.2f * size, aspect > 0 ? halfW / aspect : size, halfH});
  if (size > limit) size = limit;
  camera->SetOrthographicSize(size);
  // Both limits get the same value, so Zoom always clamps back to this one size.
  m_minOrthographicSize = size;
  m_maxOrthographicSize = size;

  if (const engine::Transform* mapRect = transMapRect.Get()) {
    const engine::Vector3 p = mapRect->LocalPosition();
    const engine::Vector3 s = mapRect->LocalScale();
    m_mapRect = {p.x - s.x / 2, p.y - s.y / 2, p.x + s.x / 2, p.y + s.y / 2};
  }
  const float cameraY = camera->GetTransform().Position().y;
  // The sides come from the view, but bottom and top come from the camera's own height and size.
  // The vertical range is therefore exactly one screen, and clamping to it holds the camera at its
  // starting height.
  m_viewRect = {viewPosition.x - halfW, cameraY - size, viewPosition.x + halfW, cameraY + size};
  // The margin is cut off at the map's edge. With the view's left at -10 and the map's at -10.2,
  // the limit is -10.2 and not -10.5.
  m_overViewRect = {std::max(m_viewRect[kLeft] - kOverViewMargin, m_mapRect[kLeft]),
                    std::max(m_viewRect[kBottom] - kOverViewMargin, m_mapRect[kBottom]),
                    std::min(m_viewRect[kRight] + kOverViewMargin, m_mapRect[kRight]),
                    std::min(m_viewRect[kTop] + kOverViewMargin, m_mapRect[kTop])};
  CheckCamearaPosition();
  m_cameraInited = true;
}

void PortMap::CheckCamearaPosition() {
  engine::Camera* camera = m_camera.Get();
  if (!camera) return;
  const float halfH = camera->OrthographicSize();
  const float halfW = halfH * camera->Aspect();
  engine::Transform& transform = camera->GetTransform();
  // Jumps straight to the allowed position, unlike CheckCamearaPositionSlow, which covers the same
  // overhang in steps.
  transform.SetPosition(ClampInto(transform.Position(), halfW, halfH, m_viewRect));
}

bool PortMap::CheckCamearaPositionSlow() {
  engine::Camera* camera = m_camera.Get();
  if (!camera) return false;
  const PortRect visible = VisibleRect();
  // The axes are handled separately, so a corner overhang shrinks on both in the same step.
  const float dx =
      ReturnStep(visible[kLeft], visible[kRight], m_viewRect[kLeft], m_viewRect[kRight], kSlowReturnStep);
  const float dy =
      ReturnStep(visible[kBottom], visible[kTop], m_viewRect[kBottom], m_viewRect[kTop], kSlowReturnStep);
  if (dx == 0 && dy == 0) return false;
  engine::Transform& transform = camera->GetTransform();
  transform.SetPosition(transform.Position() + engine::Vector3{dx, dy, 0});
  return true;
}

engine::Routine PortMap::SlowReturnRoutine() {
  // Waits before each step, so the first one falls at the end of the frame. It ends on the first
  // step that moves nothing; an overhang of 0.5 takes about five.
  do {
    co_await engine::EndOfFrame{};
  } while (CheckCamearaPositionSlow());
}

engine::Vector3 PortMap::ScreenToWorld(engine::Vector2 screen) const {
  const engine::Camera* camera = m_camera.Get();
  if (!camera) return {screen.x, screen.y, 0};
  return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

void PortMap::CameraMoveBegin(const engine::PointerEvent& eventData) {
  m_dragging = true;
  // Stops a glide still running from the last drag, which would otherwise pull against the
  // pointer.
  m_slowRoutine.Stop();
  m_mouseMoveBegin = ScreenToWorld(eventData.position);
}

void PortMap::CameraMove(const engine::PointerEvent& eventData) {
  engine::Camera* camera = m_camera.Get();
  if (!camera) return;
  const engine::Vector3 p = ScreenToWorld(eventData.position);
  engine::Transform& transform = camera->GetTransform();
  // Moves the camera so that the world point grabbed at the start is under the pointer again.
  // Grabbed at x 3, with the pointer now over 5 and the camera at 0, the target is -2, which puts
  // 3 back under it. The start point therefore stays fixed for the whole drag.
  const engine::Vector3 target = transform.Position() - (p - m_mouseMoveBegin);
  const float halfH = camera->OrthographicSize();
  const float halfW = halfH * camera->Aspect();
  transform.SetPosition(ClampInto(target, halfW, halfH, m_overViewRect));
}

void PortMap::CameraMoveEnd(const engine::PointerEvent&) {
  m_dragging = false;
  m_slowRoutine.Stop();
  // No glide is started on a hidden or disabled map; the old handle is stopped first, so two never
  // run together.
  if (IsActiveAndEnabled()) m_slowRoutine = StartRoutine(SlowReturnRoutine());
}

void PortMap::Mobile_Zoom() {
  const engine::Input& input = GetRuntime().Service<engine::Input>();
  if (input.TouchCount() != 2) return;
  const engine::Touch first = input.GetTouch(0);
  const engine::Touch second = input.GetTouch(1);
  const float distance = (first.position - second.position).Magnitude();
  // A finger that has just landed makes the old distance meaningless, so this frame only records a
  // new one.
  if (first.phase == engine::TouchPhase::Began || second.phase == engine::TouchPhase::Began) {
    m_touchZoomLastDistance = distance;
    return;
  }
  if (first.phase != engine::TouchPhase::Moved || second.phase != engine::TouchPhase::Moved) return;
  const engine::Camera* camera = m_camera.Get();
  if (!camera) return;
  // Fingers moving apart make the size smaller, which magnifies the map; moving together does the
  // opposite. Only the direction counts, not how far they moved.
  if (distance > m_touchZoomLastDistance)
    Zoom(camera->OrthographicSize() / kZoomFactor);
  else if (distance < m_touchZoomLastDistance)
    Zoom(camera->OrthographicSize() * kZoomFactor);
  m_touchZoomLastDistance = distance;
}

void PortMap::Zoom(float size) {
  engine::Camera* camera = m_camera.Get();
  if (!camera) return;
  camera->SetOrthographicSize(std::clamp(size, m_minOrthographicSize, m_maxOrthographicSize));
  // A larger size widens the visible rectangle, which could then reach outside the view, so the
  // position is checked again.
  CheckCamearaPosition();
}

bool PortMap::CamearaPositionFocusSlow(engine::Vector3 position) {
  engine::Camera* camera = m_camera.Get();
  if (!camera) return false;
  engine::Transform& transform = camera->GetTransform();
  engine::Vector3 p = transform.Position();
  PortRect visible = VisibleRect();
  // Both axes can move in the same call, each by at most 2 units. The z of the position is not
  // used.
  const float dx = FocusStep(p.x, position.x, visible[kLeft], visible[kRight], m_viewRect[kLeft],
                             m_viewRect[kRight], kFocusStep);
  p.x += dx;
  visible[kLeft] += dx;
  visible[kRight] += dx;
  const float dy = FocusStep(p.y, position.y, visible[kBottom], visible[kTop], m_viewRect[kBottom],
                             m_viewRect[kTop], kFocusStep);
  p.y += dy;
  // No movement means the target is reached or the view's edge blocks the way; either one ends
  // FocusRoutine.
  if (dx == 0 && dy == 0) return false;
  transform.SetPosition(p);
  return true;
}

// Takes its arguments by value because they must survive the waits between frames. The callback
// also runs when the view's edge stopped the camera short of the position, and may be empty.
engine::Routine PortMap::FocusRoutine(engine::Vector3 position, std::function<void()> callback) {
  while (!m_cameraInited) co_await engine::EndOfFrame{};
  while (CamearaPositionFocusSlow(position)) co_await engine::EndOfFrame{};
  if (callback) callback();
}

void PortMap::FocusPosition(engine::Vector3 position, std::function<void()> callback) {
  // The old focus is stopped even when the map is hidden. In that case no new one starts and the
  // new callback is not called.
  m_focusRoutine.Stop();
  if (!IsActiveAndEnabled()) return;
  m_focusRoutine = StartRoutine(FocusRoutine(position, std::move(callback)));
}

bool PortMap::IsInShowRect(engine::Vector3 position) const {
  // Uses the rectangle as it is at this moment, so during a glide or focus move the answer can
  // change from frame to frame.
  const PortRect visible = VisibleRect();
  return position.x >= visible[kLeft] && position.x <= visible[kRight] && position.y >= visible[kBottom] &&
         position.y <= visible[kTop];
}

}  // namespace tv
