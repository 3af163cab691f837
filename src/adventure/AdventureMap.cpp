/*
 * Runs the adventure map: it lays out the current chapter and plays the map's part of a running
 * case. OpenMap resets the opened cells, then OpenChapter rebuilds decals, tips, boat, buildings
 * and water from the chapter row and the stored records, and after that subscribes to the bus.
 * From then on start events drive camera moves, tweens and routines, and the show, arrive, battle
 * and rewards steps each finish by firing their end event, which lets the case go on. Grid cells
 * are the shared coordinates, and mOpenCell remembers which water cells are already open. HideMap
 * stops the animations, pauses a running case and unsubscribes.
 */
#include "adventure/AdventureMap.h"

#include <algorithm>
#include <string>
#include <utility>

#include "adventure/AdventureBoat.h"
#include "adventure/AdventureCameraControl.h"
#include "adventure/AdventureChapter.h"
#include "adventure/AdventureMainTips.h"
#include "adventure/AdventureManager.h"
#include "adventure/AdventureMapBuilding.h"
#include "adventure/AdventureMapProp.h"
#include "adventure/AdventureMapSave.h"
#include "adventure/AdventureMapTips.h"
#include "adventure/GameCase.h"
#include "adventure/GameCaseManager.h"
#include "adventure/UIAdventureWindow.h"
#include "adventure/UIRudderWindow.h"
#include "data/ConfigAdventure.h"
#include "data/DataCenterCase.h"
#include "data/PlayerRecords.h"
#include "engine/anim/WorldSkeleton.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/tween/RenderTween.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"
#include "framework/AdventureEventArgs.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/LenientNumber.h"
#include "framework/Log.h"
#include "framework/ResLoader.h"
#include "framework/TransformExtension.h"
#include "framework/Util.h"
#include "framework/UtilString.h"
#include "ui/UI.h"

namespace tv {

namespace {

constexpr float kBattleWait = 1.5f;
constexpr float kEnemyMoveSeconds = 1.2f;
constexpr float kEnemyFadeSeconds = 0.4f;
constexpr float kBattleIconWait = 0.8f;
constexpr float kBattleIconFadeSeconds = 0.3f;
constexpr float kBattleEndWait = 1.2f;
constexpr float kBuildingGrowSeconds = 0.5f;
// Counted from the start of the growth, not its end: with 0.5 seconds of growing, the callback
// comes half a second after the building has reached full size.
constexpr double kBuildingCallbackSeconds = 1.0;
constexpr float kRewardsFlyAfter = 1.5f;
constexpr float kRewardsFlySeconds = 0.5f;
constexpr float kRewardsEndAfterFly = 0.75f;
constexpr float kTrailPause = 0.1f;
constexpr int32_t kTrailSteps = 35;
constexpr float kTrailStepSeconds = 0.01f;

// Ids of 0 or less stand for no case, so callers can pass a stored id straight in and check just
// the result.
GameCase* FindCase(int32_t caseId) {
  GameCaseManager* manager = GameCaseManager::instance;
  return manager && caseId > 0 ? manager->GetGameCase(caseId) : nullptr;
}

// The building cell of a case that exists and has a building; none otherwise, logged when only the cell
// is unusable.
std::optional<engine::Vector2Int> BuildingCell(const GameCase* gameCase) {
  if (!gameCase || !gameCase->HaveMapStyle()) return std::nullopt;
  const std::optional<engine::Vector2Int> cell = AdventureMap::ReadCell(gameCase->mMapPosition);
  if (!cell) Log::Error("[冒险地图] 事件地图坐标无效 事件Id:{0}", gameCase->mCaseId);
  return cell;
}

void FireEnd(int32_t eventId, std::shared_ptr<GameEventArgs> e) {
  if (EventComponent* bus = EventComponent::instance) bus->Fire(eventId, std::move(e));
}

// Gives null both for an empty pointer and for an event of another type, so one check in a handler
// covers both.
template <class T>
const T* As(const std::shared_ptr<GameEventArgs>& e) {
  return dynamic_cast<const T*>(e.get());
}

void DestroyChildren(engine::Transform* parent) {
  if (!parent) return;
  // Counts down so that removing a child cannot shift the ones still to be visited. The test comes
  // before the decrement, so an empty parent ends the loop without the unsigned index being used.
  for (size_t i = parent->ChildCount(); i-- > 0;) ResLoader::DestroyObject(&parent->GetChild(i)->GetObject());
}

UIRudderWindow* RudderWindow() {
  return UI::instance ? UI::instance->GetWindow<UIRudderWindow>() : nullptr;
}

}  // namespace

engine::FieldList AdventureMap::Fields() {
  using M = AdventureMap;
  return engine::FieldsOf<M>()
      .Field("tilemapFog", &M::tilemapFog)
      .Field("fogTextureLayer", &M::fogTextureLayer)
      .Field("tipsLayer", &M::tipsLayer)
      .Field("tilemapWater", &M::tilemapWater)
      .Field("buildingLayer", &M::buildingLayer)
      .Field("propLayer", &M::propLayer)
      .Field("grid", &M::grid)
      .Field("mWaterTex", &M::mWaterTex)
      .Field("mWholeWater", &M::mWholeWater)
      .Field("mBoat", &M::mBoat)
      .Field("mEnemyBoat", &M::mEnemyBoat)
      .Field("mCameraControl", &M::mCameraControl)
      .Field("mTileReversalSke", &M::mTileReversalSke)
      .Field("mPropPrefab", &M::mPropPrefab)
      .Field("mBattleIcon", &M::mBattleIcon)
      .Field("mFailBattleIcon", &M::mFailBattleIcon)
      .Field("mProgressTrail", &M::mProgressTrail);
}

// ---------------------------------------------------------------- geometry

std::optional<engine::Vector2Int> AdventureMap::ReadCell(std::string_view text) {
  // "12,7" gives cell 12, 7. Fewer than two parts, or a part that does not parse, gives no cell;
  // parts after the second are ignored.
  const auto parts = UtilString::SplitStr2Arr(text, ",");
  if (!parts || parts->size() < 2) return std::nullopt;
  const std::optional<int32_t> x = LenientNumber::ParseInt32((*parts)[0]);
  const std::optional<int32_t> y = LenientNumber::ParseInt32((*parts)[1]);
  if (!x || !y) return std::nullopt;
  return engine::Vector2Int{*x, *y};
}

std::optional<engine::Vector2Int> AdventureMap::ReadCell(const IntArray& position) {
  if (!position || position->size() < 2) return std::nullopt;
  return engine::Vector2Int{(*position)[0], (*position)[1]};
}

// The offsets are fractions of a cell: callers pass 0.5, 0.5 to place something in the middle of a
// cell and 0, 0 for its corner. Without a grid the cell coordinates themselves serve as the
// position.
engine::Vector3 AdventureMap::GetCellWorldPos(int32_t x, int32_t y, float offsetX, float offsetY) const {
  const engine::Vector3 cellPosition{static_cast<float>(x) + offsetX, static_cast<float>(y) + offsetY, 0.0f};
  return grid ? grid->CellToLocalInterpolated(cellPosition) : cellPosition;
}

engine::Vector3Int AdventureMap::GetCell(engine::Vector3 position) const {
  return grid ? grid->LocalToCell(position) : engine::Vector3Int{0, 0, 0};
}

engine::Vector3Int AdventureMap::GetCell(engine::Vector3 position) {
  // The cast selects the const overload, which does the conversion. Without it this method would
  // call itself endlessly.
  mCellVector = static_cast<const AdventureMap&>(*this).GetCell(position);
  return mCellVector;
}

engine::BoundsInt AdventureMap::GetFogBounds() const {
  return tilemapFog ? tilemapFog->CellBounds() : engine::BoundsInt{};
}

// Half of the fog's size in whole cells, counted from cell 0, 0: a fog of 41 by 24 cells gives 20,
// 12. The arrive, battle and rewards handlers fall back to this cell when an event carries no
// readable output position.
engine::Vector2Int AdventureMap::GetCenterCell() const {
  const engine::BoundsInt fog = GetFogBounds();
  return {fog.size.x / 2, fog.size.y / 2};
}

engine::Rect AdventureMap::GetRect() {
  // Worked out on first use and then kept, so a later change of the fog or grid does not reach the
  // rectangle unless isInitRect is cleared.
  if (!isInitRect) {
    const engine::BoundsInt fog = GetFogBounds();
    const engine::Vector3 min = GetCellWorldPos(fog.min.x, fog.min.y, 0, 0);
    const engine::Vector3 max = GetCellWorldPos(fog.Max().x, fog.Max().y, 0, 0);
    mMapRect = engine::Rect::MinMaxRect(min.x, min.y, max.x, max.y);
    isInitRect = true;
  }
  return mMapRect;
}

// Compares whole cells, not world positions. An unreadable output position or a missing boat
// counts as not the same.
bool AdventureMap::CheckBoatPositionIsSame(const GameCase& gameCase) const {
  const std::optional<engine::Vector2Int> cell = ReadCell(gameCase.mOutputPosition);
  const AdventureBoat* boat = mBoat.Get();
  return cell && boat && cell->x == boat->GetCurPositionX() && cell->y == boat->GetCurPositionY();
}

// ---------------------------------------------------------------- creation, opening and hiding

void AdventureMap::Awake() {
  SingletonGameObject::Awake();
  GetRuntime().KeepAcrossScenes(&GetObject());
  AdventureCameraControl* camera = mCameraControl.Get();
  if (camera) camera->Adaptation();
  const engine::BoundsInt fog = GetFogBounds();
  const engine::Vector3 max = GetCellWorldPos(fog.Max().x, fog.Max().y, 0, 0);
  // The UI's height is preferred when it is known; otherwise the screen's own pixel height is
  // used. It is turned into a number of whole rows below, by integer division through the cell
  // height.
  const float screenHeight = UI::instance && UI::instance->screenHeight > 0
                                 ? UI::instance->screenHeight
                                 : static_cast<float>(GetRuntime().ScreenSize().y);
  const engine::Vector3 shown =
      GetCellWorldPos(kShownColumns, static_cast<int32_t>(screenHeight) / kCellPixelsY, 0, 0);
  if (camera) camera->SetBorder(0, 0, max.x - 1, max.y - 1, shown.x, shown.y);
  // Indexed as column x, then row y, with 0 for closed and 1 for open. The sizes are held at 0 or
  // above before the cast, because a negative bound turned into size_t would ask for an enormous
  // vector.
  mOpenCell.assign(static_cast<size_t>(std::max(0, fog.Max().x)),
                   std::vector<int32_t>(static_cast<size_t>(std::max(0, fog.Max().y)), 0));
}

void AdventureMap::OpenMap() {
  UIRudderWindow* rudder = RudderWindow();
  if (rudder && rudder->rudderController) rudder->rudderController->ResetInit();
  GetObject().SetActive(true);
  // Must go together with the water being cleared in RefreshExistedData. A cell still marked 1
  // would be skipped by SetWaterTilemapTile and stay without its water tile after reopening.
  for (auto& column : mOpenCell) std::fill(column.begin(), column.end(), 0);
  if (rudder) rudder->ShowWindow();
  const auto manager = FrameworkEntry::GetModule<AdventureManager>();
  // OpenChapter dereferences the row without a test, so the row is checked here as well as the
  // record.
  if (!manager || !manager->m_currentChapter || !manager->m_currentChapter->m_config) {
    Log::Warning("[冒险地图] 没有可打开的当前章节");
    return;
  }
  OpenChapter(*manager->m_currentChapter);
}

void AdventureMap::OpenChapter(const AdventureChapter& chapter) {
  const ConfigAdventureChapter& row = *chapter.m_config;
  const int32_t chapterId = chapter.GetID();
  DataCenterCase* record = records::Cases();
  RefreshDecalsTexture(row);
  // Has to run before RefreshOpenMapTips: it empties the layer that both kinds of tips share, and
  // in the other order the tips of the map events would be destroyed right after being made.
  RefreshNavigationTips(row);
  RefreshOpenMapTips(row);
  SetBoatPosition(row);
  RefreshExistedData(chapterId);
  // Without a record the id is 0, which names no case and so moves the marker off the map.
  RefreshMainBattleFailIcon(record ? record->GetMainBattleFailCaseId(chapterId) : 0);
  AdventureMapSave::Get().mMapCurChapter = chapterId;
  if (chapter.GetIsFullMap())
    FullMap();
  else if (engine::SpriteRenderer* whole = mWholeWater.Get())
    whole->GetObject().SetActive(false);
  // Subscribed before a stored case is resumed below, so that start events raised by resuming it
  // find their handlers.
  SubscribeHandlers();

  GameCaseManager* manager = GameCaseManager::instance;
  if (!record || !manager || record->mCurCaseId <= 0 || manager->mBattleLeave) return;
  if (!manager->GetGameCase(record->mCurCaseId)) {
    // A case the table no longer has would hold the rudder for good: forget it.
    Log::Error("[冒险地图] 当前事件不存在，已清除 事件Id:{0}", record->mCurCaseId);
    record->mCurCaseId = 0;
    record->Save();
    return;
  }
  manager->StartGameCase(record->mCurCaseId, chapterId);
}

void AdventureMap::HideMap() {
  // Runs while mCurDropProp still lists the props, so their tweens are killed before the objects
  // are destroyed. Rewards cut short by hiding are removed here and do not reappear on the next
  // opening.
  ClearProp();
  StopAnimations();
  AdventureMapSave::Get().mMapCurChapter = 0;
  GetObject().SetActive(false);
  if (UI::instance) UI::instance->HideWindow<UIRudderWindow>();
  GameCaseManager* manager = GameCaseManager::instance;
  const DataCenterCase* record = records::Cases();
  // A case with mBattleLeave set is not paused here, just as OpenChapter does not resume it. The
  // two conditions belong together.
  if (manager && record && record->mCurCaseId > 0 && !manager->mBattleLeave) manager->PauseCase();
  UnsubscribeHandlers();
}

void AdventureMap::StopAnimations() {
  // Stopping the routines also drops what they had still to do, such as a building's callback or
  // the trail's progress update.
  StopAllRoutines();
  for (engine::TweenHandle& handle : mRunning) handle.Kill();
  mRunning.clear();
  if (AdventureBoat* boat = mBoat.Get()) boat->StopMove();
  if (AdventureCameraControl* camera = mCameraControl.Get()) camera->StopMove();
  engine::TweenManager& tweens = engine::TweenManager::Of(GetRuntime());
  // The fades act on the renderer and the moves and scalings on its transform, so both targets
  // have to be cleared.
  for (const auto& renderer : {mEnemyBoat, mBattleIcon})
    if (engine::SpriteRenderer* sprite = renderer.Get()) {
      tweens.KillFor(*sprite);
      tweens.KillFor(sprite->GetObject().GetTransform());
    }
  if (buildingLayer)
    for (size_t i = 0; i < buildingLayer->ChildCount(); ++i) tweens.KillFor(*buildingLayer->GetChild(i));
  // The routine that would have switched the trail off was stopped above, so it is done here.
  if (engine::Object* trail = mProgressTrail.Get()) trail->SetActive(false);
}

void AdventureMap::Track(const engine::TweenHandle& handle) {
  // Finished handles are dropped on each call, so the list does not grow with every animation
  // played while the map stays open.
  std::erase_if(mRunning, [](const engine::TweenHandle& h) { return !h.IsActive(); });
  mRunning.push_back(handle);
}

void AdventureMap::SubscribeHandlers() {
  EventComponent* bus = EventComponent::instance;
  if (!bus) return;
  bus->Subscribe(AdventureMapLeaveLocationStartEventArgs::EventId,
                 engine::Bind<&AdventureMap::BoatLeaveCurrentLocation>(this), true);
  bus->Subscribe(AdventureMapShowCaseStartEventArgs::EventId,
                 engine::Bind<&AdventureMap::NormalCaseAnimStart>(this), true);
  bus->Subscribe(AdventureMapArriveLocationStartEventArgs::EventId,
                 engine::Bind<&AdventureMap::BoatMoveToTarget>(this), true);
  bus->Subscribe(AdventureMapBattleStartEventArgs::EventId, engine::Bind<&AdventureMap::ShowBattleAnim>(this),
                 true);
  bus->Subscribe(AdventureMapRewardsStartEventArgs::EventId,
                 engine::Bind<&AdventureMap::ShowMapRewardsAnim>(this), true);
  bus->Subscribe(CaseResultEventArgs::EventId, engine::Bind<&AdventureMap::CaseResultEventCallback>(this),
                 true);
}

void AdventureMap::UnsubscribeHandlers() {
  // Mirrors SubscribeHandlers entry by entry. A handler added there needs its line here too, or it
  // would stay on the bus after the map is hidden and answer events with the map inactive.
  EventComponent* bus = EventComponent::instance;
  if (!bus) return;
  bus->Unsubscribe(AdventureMapLeaveLocationStartEventArgs::EventId,
                   engine::Bind<&AdventureMap::BoatLeaveCurrentLocation>(this));
  bus->Unsubscribe(AdventureMapShowCaseStartEventArgs::EventId,
                   engine::Bind<&AdventureMap::NormalCaseAnimStart>(this));
  bus->Unsubscribe(AdventureMapArriveLocationStartEventArgs::EventId,
                   engine::Bind<&AdventureMap::BoatMoveToTarget>(this));
  bus->Unsubscribe(AdventureMapBattleStartEventArgs::EventId,
                   engine::Bind<&AdventureMap::ShowBattleAnim>(this));
  bus->Unsubscribe(AdventureMapRewardsStartEventArgs::EventId,
                   engine::Bind<&AdventureMap::ShowMapRewardsAnim>(this));
  bus->Unsubscribe(CaseResultEventArgs::EventId, engine::Bind<&AdventureMap::CaseResultEventCallback>(this));
}

void AdventureMap::FullMap() {
  if (engine::SpriteRenderer* whole = mWholeWater.Get()) whole->GetObject().SetActive(true);
}

// ---------------------------------------------------------------- the chapter's parts

void AdventureMap::RefreshDecalsTexture(const ConfigAdventureChapter& row) {
  // Names and cells are paired by index: "a,b" with "3,4;5,6" puts a at cell 3, 4 and b at cell 5,
  // 6. The cells are separated by semicolons because each already contains a comma. Unequal counts
  // would pair wrongly, so the row is then refused as a whole, while a single unreadable cell
  // costs one decal.
  const auto names = UtilString::SplitStr2Arr(row.textureName, ",");
  const auto cells = UtilString::SplitStr2Arr(row.texturePos, ";");
  if (!names || !cells || names->size() != cells->size()) {
    Log::Error("[冒险章节] 章节Id:{0} 贴花配置数量不一致 贴花名称数量:{1}  贴花坐标数量:{2}", row.chapterId,
               names ? static_cast<int32_t>(names->size()) : 0,
               cells ? static_cast<int32_t>(cells->size()) : 0);
    return;
  }
  DestroyChildren(fogTextureLayer.Get());
  const int32_t layer = GetRuntime().NameToLayer(kObjectLayer);
  for (size_t i = 0; i < names->size(); ++i) {
    const std::string& name = (*names)[i];
    const std::optional<engine::Vector2Int> cell = ReadCell((*cells)[i]);
    if (!cell) {
      Log::Error("[冒险章节] 章节Id:{0} 贴花坐标无效 贴花名称:{1} 贴花坐标:{2}", row.chapterId, name,
                 (*cells)[i]);
      continue;
    }
    // Names may come with or without the prefix: "fog_a" and "a" both load fog_a.png. The object
    // itself keeps the name as the row spells it.
    const std::string file = name.starts_with("fog_") ? name : "fog_" + name;
    engine::Object* decal =
        GetRuntime().CreateObject(name, fogTextureLayer ? &fogTextureLayer->GetObject() : nullptr);
    decal->SetLayer(layer);
    auto* renderer = decal->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(ResLoader::LoadSprite(std::string(kDecalPathPrefix) + file + ".png"));
    renderer->SetSortingLayerName(std::string(kObjectLayer));
    decal->GetTransform().SetPosition(GetCellWorldPos(cell->x, cell->y, 0.5f, 0.5f));
  }
}

// Makes one tip for each listed case that is not yet triggered in this chapter, not in the skip
// list, and has a building with a usable cell. For ids [1, 2, 3] with 1 triggered and 2 skipped,
// just case 3 gets a tip. An absent list counts as empty. Clearing the vector drops references and
// destroys nothing; the objects themselves go when RefreshNavigationTips empties the layer.
template <class Tip>
void AdventureMap::AddTips(const ConfigAdventureChapter& row, const IntArray& caseIds,
                           const IntArray& skipped, std::string_view path,
                           std::vector<engine::Ref<Tip>>& tips) {
  tips.clear();
  const DataCenterCase* record = records::Cases();
  const std::vector<int32_t> skip = skipped.value_or(std::vector<int32_t>{});
  for (const int32_t caseId : caseIds.value_or(std::vector<int32_t>{})) {
    if (record && record->GetIsTriggered(row.chapterId, caseId)) continue;
    if (std::find(skip.begin(), skip.end(), caseId) != skip.end()) continue;
    const std::optional<engine::Vector2Int> cell = BuildingCell(FindCase(caseId));
    if (!cell) continue;
    engine::Object* object = ResLoader::LoadPrefab(std::string(path), tipsLayer.Get());
    Tip* tip = object ? object->GetComponent<Tip>() : nullptr;
    if (!tip) continue;
    object->SetLayer(GetRuntime().NameToLayer(kObjectLayer));
    object->GetTransform().SetPosition(GetCellWorldPos(cell->x, cell->y, 0.5f, 0.5f));
    if (engine::SpriteRenderer* sprite = tip->mSprite.Get()) sprite->SetSortingOrder(2);
    tip->SetProperty(caseId);
    tips.emplace_back(tip);
  }
}

void AdventureMap::RefreshNavigationTips(const ConfigAdventureChapter& row) {
  DestroyChildren(tipsLayer.Get());
  AddTips(row, row.completeEvent, std::nullopt, kMainTipsPath, mMainTips);
}

void AdventureMap::RefreshOpenMapTips(const ConfigAdventureChapter& row) {
  // Main-line cases are passed as the skip list, since they already have their own tip and a case
  // named in both lists would otherwise get two.
  AddTips(row, row.mapEvents, row.completeEvent, kMapTipsPath, mMapTips);
}

void AdventureMap::SetBoatPosition(const ConfigAdventureChapter& row) {
  AdventureBoat* boat = mBoat.Get();
  if (!boat) return;
  const AdventureMapSave& save = AdventureMapSave::Get();
  // The saved value is a position and is turned into a cell first. The row's start position is
  // tried when nothing is saved for this chapter, as on a first visit.
  if (const auto saved = save.mBoatPosition.find(row.chapterId); saved != save.mBoatPosition.end()) {
    boat->SetPosition(GetCell(saved->second));
  } else if (!boat->SetPosition(row.startPosition)) {
    Log::Error("[冒险章节] 章节Id:{0} 船只起点配置无效:{1}，改用地图中心", row.chapterId, row.startPosition);
  }
  if (const auto scale = save.mBoatScale.find(row.chapterId); scale != save.mBoatScale.end())
    boat->SetScale(scale->second.x, scale->second.y, scale->second.z);
  else
    boat->SetScale(1, 1, 1);
  // Follows the boat once it stands in its final place; asked for earlier, the camera would jump
  // to where the boat stood before.
  if (AdventureCameraControl* camera = mCameraControl.Get())
    camera->Follow(boat->GetObject().GetTransform().Position(), nullptr, FollowMode::Jump);
}

// Rebuilds the buildings of the cases already triggered in this chapter, and through them the open
// water, without animation or callback. The old buildings and water are removed before the record
// is looked at, so a chapter with nothing triggered starts out closed.
void AdventureMap::RefreshExistedData(int32_t chapterId) {
  DestroyChildren(buildingLayer.Get());
  if (engine::TileMap* water = tilemapWater.Get()) water->Clear();
  const DataCenterCase* record = records::Cases();
  if (!record) return;
  const auto triggered = record->mChapterTriggerCase.find(chapterId);
  if (triggered == record->mChapterTriggerCase.end()) return;
  for (const int32_t caseId : triggered->second) {
    const GameCase* gameCase = FindCase(caseId);
    if (const std::optional<engine::Vector2Int> cell = BuildingCell(gameCase))
      CreateMapBuilding(gameCase->mMapStyle, *cell, nullptr, false);
  }
}

void AdventureMap::RefreshMainBattleFailIcon(int32_t caseId) {
  GameCase* gameCase = FindCase(caseId);
  const std::optional<engine::Vector2Int> cell = BuildingCell(gameCase);
  if (!cell) {
    MoveFailBattleIconOff();
    return;
  }
  // The record was asked for just an id, so the lost result is put back on the case object here.
  gameCase->mBattleResult = kBattleLost;
  if (engine::SpriteRenderer* marker = mFailBattleIcon.Get())
    marker->GetObject().GetTransform().SetPosition(GetCellWorldPos(cell->x, cell->y, 0.5f, 0.5f));
}

// The marker is moved out of view and stays active, so RefreshMainBattleFailIcon can bring it back
// by setting its position alone.
void AdventureMap::MoveFailBattleIconOff() {
  if (engine::SpriteRenderer* marker = mFailBattleIcon.Get())
    TransformExtension::PositionX(*marker, kOffMapX);
}

void AdventureMap::OnClickFailBattleIcon() {
  GameCaseManager* manager = GameCaseManager::instance;
  const DataCenterCase* record = records::Cases();
  if (!manager || !record) return;
  // A stored or running case owns the boat, and a locked rudder means one is about to start.
  if (record->mCurCaseId > 0 || manager->GetMachineCaseId() != 0) return;
  const UIRudderWindow* rudder = UI::instance ? UI::instance->FindWindow<UIRudderWindow>() : nullptr;
  if (rudder && rudder->rudderController && !rudder->rudderController->isCanRotate) return;
  // OpenChapter sets this chapter and HideMap zeroes it, so the click is resolved against the
  // chapter on show.
  const int32_t chapterId = AdventureMapSave::Get().mMapCurChapter;
  const int32_t caseId = record->GetMainBattleFailCaseId(chapterId);
  if (caseId > 0) manager->StartGameCase(caseId, chapterId);
}

void AdventureFailBattleIcon::OnPointerClick(engine::PointerEvent&) {
  if (AdventureMap* map = AdventureMap::Get()) map->OnClickFailBattleIcon();
}

// ---------------------------------------------------------------- buildings and water

double AdventureMap::HalfFlipSeconds() const {
  if (!mTileReversalSke || mTileReversalSke->Animations().empty()) return 0;
  return mTileReversalSke->Animations().front().duration * 0.5;
}

// Places a building and opens the water beneath it. The callback belongs to the animated path:
// BuildingRoutine returns before reaching it when animated is false. A caller that waits for the
// callback must therefore ask for the animation.
void AdventureMap::CreateMapBuilding(const std::string& style, engine::Vector2Int cell,
                                     std::function<void()> callback, bool animated) {
  engine::Object* object =
      ResLoader::LoadPrefab(std::string(kBuildingPathPrefix) + style + ".prefab", buildingLayer.Get());
  AdventureMapBuilding* building = object ? object->GetComponent<AdventureMapBuilding>() : nullptr;
  if (!building) {
    Log::Error("[冒险地图] 建筑模板无效:{0}", style);
    if (object) ResLoader::DestroyObject(object);
    // Called even though nothing was built, because the case is waiting for the end event that the
    // callback fires.
    if (callback) callback();
    return;
  }
  object->SetLayer(GetRuntime().NameToLayer(kObjectLayer));
  object->GetTransform().SetPosition(GetCellWorldPos(cell.x, cell.y, 0.5f, 0.5f));
  if (engine::SpriteRenderer* sprite = building->spriteRenderer.Get()) sprite->SetSortingOrder(2);
  if (animated) {
    // Kept almost invisible but not yet shrunk, because BuildingRoutine still has to measure the
    // polygon a frame later and a scale of zero would leave it without an area.
    building->SetAlpha(0.01f);
  } else {
    object->GetTransform().SetLocalScale(engine::Vector3::One());
    building->SetAlpha(1);
  }
  StartRoutine(BuildingRoutine(engine::Ref<AdventureMapBuilding>(building), std::move(callback), animated));
}

// Opens the water under the building, then lets it grow. The building is held by reference and
// tested after the waits before it is used, since reopening or hiding the map may destroy it in
// between.
engine::Routine AdventureMap::BuildingRoutine(engine::Ref<AdventureMapBuilding> building,
                                              std::function<void()> callback, bool animated) {
  co_await engine::NextFrame{};
  if (!building) co_return;
  if (const engine::PolygonCollider* polygon = building->GetBuildingCollider2D())
    ShowItemBox(building->GetBuildingBounds(), *polygon, animated);
  else
    Log::Error("[冒险地图] 建筑没有多边形:{0}", building->GetObject().Name());
  if (!animated) co_return;
  engine::Transform& transform = building->GetObject().GetTransform();
  // The polygon has been measured, so the zero scale now does the hiding and the alpha can go to
  // full before the growth starts.
  transform.SetLocalScale(engine::Vector3::Zero());
  building->SetAlpha(1);
  co_await engine::WaitSeconds{HalfFlipSeconds()};
  if (!building) co_return;
  Track(engine::TransformTween::Scale(building->GetObject().GetTransform(), 1.0f, kBuildingGrowSeconds));
  co_await engine::WaitSeconds{kBuildingCallbackSeconds};
  if (callback) callback();
}

// Opens the water cells a building covers. Cells inside the bounds open without a test; those on
// the rim open when one of their two corners facing inward lies in the polygon. For cells 4, 2 to
// 6, 4, cell 5, 3 opens at once, while 4, 3 needs corner 5, 3 or 5, 4 inside. At the four corner
// cells the left and right tests win, as they come first.
void AdventureMap::ShowItemBox(const engine::Bounds& bounds, const engine::PolygonCollider& polygon,
                               bool animated) {
  const engine::Vector3Int min = GetCell(bounds.Min());
  const engine::Vector3Int max = GetCell(bounds.Max());
  auto inside = [&](int32_t x, int32_t y) {
    const engine::Vector3 corner =
        grid ? grid->CellToLocal({x, y, min.z}) : engine::Vector3{float(x), float(y), 0};
    return polygon.Contains({corner.x, corner.y});
  };
  for (int32_t i = min.x; i <= max.x; ++i) {
    for (int32_t j = min.y; j <= max.y; ++j) {
      bool open = true;
      if (i == min.x)
        open = inside(i + 1, j) || inside(i + 1, j + 1);
      else if (i == max.x)
        open = inside(i, j) || inside(i, j + 1);
      else if (j == min.y)
        open = inside(i, min.y + 1) || inside(i + 1, min.y + 1);
      else if (j == max.y)
        open = inside(i, max.y) || inside(i + 1, max.y);
      if (open) SetWaterTilemapTile({i, j, min.z}, animated);
    }
  }
}

// Opens one water cell by cutting its piece out of the large water picture. Cells outside the map
// or already open are left alone, so buildings with overlapping bounds can ask for the same cell
// without a second flip.
void AdventureMap::SetWaterTilemapTile(engine::Vector3Int cell, bool animated) {
  // Negative values are refused before the casts to size_t, which would turn them into huge
  // indices.
  if (cell.x < 0 || cell.y < 0 || cell.x >= static_cast<int32_t>(mOpenCell.size())) return;
  std::vector<int32_t>& column = mOpenCell[static_cast<size_t>(cell.x)];
  if (cell.y >= static_cast<int32_t>(column.size()) || column[static_cast<size_t>(cell.y)] == 1) return;
  if (!mWaterTile) mWaterTile.emplace();
  // The picture must cover the whole piece. A cell beyond its edge gets no tile and stays marked
  // closed.
  if (!mWaterTex || mWaterTex->Width() < kCellPixelsX * cell.x + kCellPixelsX ||
      mWaterTex->Height() < kCellPixelsY * cell.y + kCellPixelsY)
    return;
  // The piece lies at the cell's own place in the picture, so neighbouring tiles join without a
  // seam: cell 2, 1 starts two cell widths across and one cell height up.
  const engine::Rect piece{static_cast<float>(kCellPixelsX * cell.x),
                           static_cast<float>(kCellPixelsY * cell.y), static_cast<float>(kCellPixelsX),
                           static_cast<float>(kCellPixelsY)};
  mWaterTile->sprite = engine::Sprite::Cut(mWaterTex, piece, {0.5f, 0.5f}, kPixelsPerUnit);
  engine::TileMap* water = tilemapWater.Get();
  if (animated && water && mTileReversalSke) {
    engine::Object* flip = GetRuntime().CreateObject("TileReversal", &water->GetObject());
    flip->GetTransform().SetPosition(GetCellWorldPos(cell.x, cell.y, 0.5f, 0.5f));
    auto* skeleton = flip->AddComponent<engine::WorldSkeleton>();
    skeleton->SetData(mTileReversalSke);
    skeleton->SetSortingLayerName(water->SortingLayerName());
    // One order above the water, so the flip plays over the tile that is put underneath it in this
    // same call.
    skeleton->SetSortingOrder(water->SortingOrder() + 1);
    skeleton->Rebuild();
    if (skeleton->State()) skeleton->State()->Set(0, "animation", false);
  }
  if (water) water->Put(cell, *mWaterTile);
  column[static_cast<size_t>(cell.y)] = 1;
}

// ---------------------------------------------------------------- answers to the start events

void AdventureMap::BoatLeaveCurrentLocation(const std::any&, const std::shared_ptr<GameEventArgs>&) {
  if (AdventureBoat* boat = mBoat.Get()) boat->LeaveCurrentLocation();
}

void AdventureMap::NormalCaseAnimStart(const std::any&, const std::shared_ptr<GameEventArgs>& e) {
  const auto* start = As<AdventureMapShowCaseStartEventArgs>(e);
  if (!start) return;
  // Generic because the two lists hold different tip types. The tip is hidden and not destroyed,
  // and its case id is set to 0 so that it no longer answers to any case.
  auto hideTip = [caseId = start->mCaseId](auto& tips) {
    for (auto& tip : tips)
      if (tip && tip->GetObject().IsActiveSelf() && tip->mCaseId == caseId) {
        tip->GetObject().SetActive(false);
        tip->mCaseId = 0;
      }
  };
  hideTip(mMainTips);
  hideTip(mMapTips);
  // Saves before firing, so the record is already stored when the case goes on to its next step.
  auto finish = [] {
    if (DataCenterCase* record = records::Cases()) record->Save();
    FireEnd(AdventureMapShowCaseEndEventArgs::EventId, AdventureMapShowCaseEndEventArgs::Create());
  };
  const std::optional<engine::Vector2Int> cell = ReadCell(start->mStylePosition);
  AdventureCameraControl* camera = mCameraControl.Get();
  // Without a cell or a camera nothing can be shown, but the end event is still fired; otherwise
  // the case would wait for it without end.
  if (!cell || !camera) {
    Log::Error("[冒险地图] 事件地图坐标无效 事件Id:{0}", start->mCaseId);
    finish();
    return;
  }
  const engine::Ref<AdventureMap> self(this);
  // The steps follow one another by callback: the camera arrives, the building is made and grows,
  // then finish saves and fires the end event. The reference is tested on arrival because the map
  // may be gone by then.
  camera->Follow(
      GetCellWorldPos(cell->x, cell->y, 0.5f, 0.5f),
      [self, style = start->mMapStyle, cell = *cell, finish] {
        if (self) self->CreateMapBuilding(style, cell, finish, true);
      },
      FollowMode::Animated);
}

void AdventureMap::BoatMoveToTarget(const std::any&, const std::shared_ptr<GameEventArgs>& e) {
  const auto* start = As<AdventureMapArriveLocationStartEventArgs>(e);
  AdventureBoat* boat = mBoat.Get();
  if (!start || !boat) return;
  const engine::Vector2Int target = ReadCell(start->mOutputPosition).value_or(GetCenterCell());
  const engine::Ref<AdventureBoat> boatRef(boat);
  // Shared by both paths below. The end event is fired by the boat's own completion callback, so
  // the case goes on when the boat has arrived and not when it sets off.
  auto arrive = [boatRef, target] {
    if (!boatRef) return;
    boatRef->Move(target.x, target.y, [] {
      FireEnd(AdventureMapArriveLocationEndEventArgs::EventId,
              AdventureMapArriveLocationEndEventArgs::Create());
    });
  };
  AdventureCameraControl* camera = mCameraControl.Get();
  // A case with a map style gets its camera move in NormalCaseAnimStart. One with an empty style
  // or "0" has no building to show, so the camera goes to the target here and the boat sets off
  // once it has arrived.
  if (camera && (start->mMapStyle.empty() || start->mMapStyle == "0"))
    camera->Follow(GetCellWorldPos(target.x, target.y, 0.5f, 0.5f), arrive, FollowMode::Animated);
  else
    arrive();
}

// Plays the meeting with the enemy boat as one sequence that ends in the battle end event. The
// enemy appears five cells to the right of the target and stops two cells away, with the icon
// between them: for target 10, 6 it moves from 15 to 12 and the icon stands at 11, all in row 6.
void AdventureMap::ShowBattleAnim(const std::any&, const std::shared_ptr<GameEventArgs>& e) {
  const auto* start = As<AdventureMapBattleStartEventArgs>(e);
  if (!start) return;
  const engine::Vector2Int target = ReadCell(start->mOutputPosition).value_or(GetCenterCell());
  engine::SpriteRenderer* icon = mBattleIcon.Get();
  engine::SpriteRenderer* enemy = mEnemyBoat.Get();
  if (icon) {
    icon->GetObject().GetTransform().SetLocalScale(engine::Vector3::Zero());
    engine::Color color = icon->GetColor();
    color.a = 0;
    icon->SetColor(color);
  }
  if (enemy) TransformExtension::LocalScaleX(*enemy, -1);
  // The sequence outlives this call, so its steps hold references and test them before use.
  const engine::Ref<AdventureMap> self(this);
  const engine::Ref<engine::SpriteRenderer> iconRef(icon);
  const engine::Ref<engine::SpriteRenderer> enemyRef(enemy);
  engine::TweenManager& tweens = engine::TweenManager::Of(GetRuntime());
  engine::Sequence sequence = tweens.NewSequence();
  sequence.AppendWait(kBattleWait).AppendCall([self, enemyRef, target] {
    if (!self || !enemyRef) return;
    engine::Transform& transform = enemyRef->GetObject().GetTransform();
    transform.SetPosition(self->GetCellWorldPos(target.x + 5, target.y, 0.5f, 0.5f));
    // Started as a separate tween so that it runs beside the fade appended next; appended to the
    // sequence, it would delay the fade until the move was over.
    self->Track(engine::TransformTween::Move(
        transform, self->GetCellWorldPos(target.x + 2, target.y, 0.5f, 0.5f), kEnemyMoveSeconds));
  });
  if (enemy)
    sequence.Append(engine::RenderTween::Fade(*enemy, 1.0f, kEnemyFadeSeconds));
  else
    sequence.AppendWait(kEnemyFadeSeconds);
  sequence.AppendWait(kBattleIconWait).AppendCall([self, iconRef, target] {
    if (!self || !iconRef) return;
    iconRef->GetObject().GetTransform().SetPosition(
        self->GetCellWorldPos(target.x + 1, target.y, 0.5f, 0.5f));
    self->Track(engine::RenderTween::Fade(*iconRef, 1.0f, kBattleIconFadeSeconds));
  });
  if (icon) {
    engine::Transform& transform = icon->GetObject().GetTransform();
    sequence.Append(engine::TransformTween::Scale(transform, 1.15f, 0.6f))
        .Append(engine::TransformTween::Scale(transform, 0.93f, 0.2f))
        .Append(engine::TransformTween::Scale(transform, 1.0f, 0.15f));
  } else {
    // The same length as the three scalings, 0.6 + 0.2 + 0.15, so the end event comes at the same
    // moment with or without an icon.
    sequence.AppendWait(0.95f);
  }
  sequence.AppendWait(kBattleEndWait).AppendCall([iconRef, enemyRef] {
    // Both are put out of sight before the end event, the icon by its scale and the enemy by scale
    // and position. The next battle sets these values again at its start.
    if (iconRef) iconRef->GetObject().GetTransform().SetLocalScale(engine::Vector3::Zero());
    if (enemyRef) TransformExtension::PositionX(TransformExtension::LocalScaleX(*enemyRef, 0), -10);
    FireEnd(AdventureMapBattleEndEventArgs::EventId, AdventureMapBattleEndEventArgs::Create());
  });
  Track(sequence);
}

// Drops the rewards, flies them to the boat and ends the step. They start at the case's building,
// else two cells above the output position, else two above the map's centre: with output 8, 5 and
// no building cell they start at 8, 7. The timing is 1.5 seconds until the flight and 0.75 more
// until the end event, 2.25 in all.
void AdventureMap::ShowMapRewardsAnim(const std::any&, const std::shared_ptr<GameEventArgs>& e) {
  const auto* start = As<AdventureMapRewardsStartEventArgs>(e);
  if (!start) return;
  const engine::Vector2Int centre = GetCenterCell();
  engine::Vector2Int startCell =
      ReadCell(start->mStylePosition).value_or(engine::Vector2Int{centre.x, centre.y + 2});
  engine::Vector2Int centreCell = centre;
  if (const std::optional<engine::Vector2Int> output = ReadCell(start->mOutputPosition)) {
    centreCell = *output;
    if (!ReadCell(start->mStylePosition)) startCell = {output->x, output->y + 2};
  }
  PopupRewards(start->mOutputs, startCell, centreCell);
  const engine::Ref<AdventureMap> self(this);
  engine::TweenManager& tweens = engine::TweenManager::Of(GetRuntime());
  engine::Sequence sequence = tweens.NewSequence();
  sequence.AppendWait(kRewardsFlyAfter)
      .AppendCall([self, startCell] {
        if (self) self->FlyRewardsToBoat(startCell);
      })
      .AppendWait(kRewardsEndAfterFly)
      .AppendCall([self, caseId = start->mCaseId, outputs = start->mOutputs] {
        // Clearing needs the map, but the end event does not, so it is fired even when the map is
        // gone. Case id and outputs were copied into the step because the start event may no
        // longer exist by now.
        if (self) self->ClearProp();
        FireEnd(AdventureMapRewardsEndEventArgs::EventId,
                AdventureMapRewardsEndEventArgs::Create(caseId, outputs));
      });
  Track(sequence);
}

void AdventureMap::PopupRewards(const IntRows& outputs, engine::Vector2Int startCell,
                                engine::Vector2Int centreCell) {
  // With nothing to drop this returns quietly; the caller's sequence still runs and fires the end
  // event.
  if (!outputs || !mPropPrefab) return;
  engine::Random& random = GetRuntime().GetRandom();
  engine::TweenManager& tweens = engine::TweenManager::Of(GetRuntime());
  int32_t odd = 0;
  int32_t even = 0;
  for (size_t i = 0; i < outputs->size(); ++i) {
    AdventureMapProp* prop =
        ResLoader::Local_LoadInstance<AdventureMapProp>(mPropPrefab.get(), propLayer.Get());
    if (!prop) continue;
    prop->SetProp((*outputs)[i].value_or(std::vector<int32_t>{}));
    mCurDropProp.emplace_back(prop);
    engine::Transform& transform = prop->GetObject().GetTransform();
    transform.SetPosition(GetCellWorldPos(startCell.x, startCell.y, 0.5f, 0.5f));
    // A random height of up to half a cell keeps the landed props from standing in one straight
    // line.
    const engine::Vector3 landing =
        GetCellWorldPos(centreCell.x, centreCell.y, 0.5f, random.Range(0.0f, 0.5f));
    transform.SetLocalScale(engine::Vector3::One() * 0.1f);
    engine::TransformTween::Scale(transform, 0.38f, 0.4f);
    // Even indexes land on the left and odd ones on the right, each side counted separately and
    // spaced 0.85 apart. The first four land at -0.5, +0.5, -1.35 and +1.35 from the landing
    // point.
    const bool isOdd = i % 2 == 1;
    const float x = isOdd ? landing.x + 0.5f + 0.85f * static_cast<float>(odd++)
                          : landing.x - 0.5f - 0.85f * static_cast<float>(even++);
    // A small bounce: the jump ends 0.3 below the landing height, then the prop rises to 0.2 above
    // it and settles, 0.5 seconds in all and so well before the flight. These tweens are not
    // tracked; ClearProp ends them through the prop's transform.
    tweens.NewSequence()
        .Append(engine::TransformTween::Jump(transform, {x, landing.y - 0.3f, 0.0f}, 1.0f, 1, 0.3f)
                    .SetEase(engine::Ease::InCubic))
        .Append(engine::TransformTween::MoveY(transform, landing.y + 0.2f, 0.1f))
        .Append(engine::TransformTween::MoveY(transform, landing.y, 0.1f));
  }
}

void AdventureMap::FlyRewardsToBoat(engine::Vector2Int startCell) {
  struct Flight {
    engine::Ref<AdventureMapProp> prop;
    engine::Vector3 from;
    engine::Vector3 control;
  };
  // Shared because the progress and completion callbacks both need the list after this method has
  // returned.
  auto flights = std::make_shared<std::vector<Flight>>();
  const engine::Vector3 control = GetCellWorldPos(startCell.x, startCell.y, 0.5f, 2.0f);
  for (const auto& prop : mCurDropProp) {
    if (!prop) continue;
    const engine::Vector3 from = prop->GetObject().GetTransform().Position();
    engine::Vector3 bend = control;
    if (from.x < static_cast<float>(startCell.x))
      bend.x -= 3;
    else if (from.x > static_cast<float>(startCell.x))
      bend.x += 3;
    flights->push_back({prop, from, bend});
  }
  const engine::Ref<AdventureBoat> boat = mBoat;
  Track(engine::TweenManager::Of(GetRuntime())
            .Value(0.0f, 1.0f, kRewardsFlySeconds,
                   [flights, boat](float progress) {
                     // Read at each step, so the props head for where the boat is now, even if it
                     // has moved since the flight began.
                     const engine::Vector3 to =
                         boat ? boat->GetObject().GetTransform().Position() : engine::Vector3::Zero();
                     for (const Flight& flight : *flights)
                       if (flight.prop)
                         flight.prop->GetObject().GetTransform().SetPosition(Util::BezierCurve(
                             flight.from, flight.control, to, std::clamp(progress, 0.0f, 1.0f)));
                   })
            .OnComplete([flights] {
              for (const Flight& flight : *flights)
                if (flight.prop) flight.prop->FadeOut();
            }));
}

// Removes the dropped props. Their tweens are killed first, since a tween still running would go
// on writing to a destroyed object. The background has tweens of its own and is cleared
// separately.
void AdventureMap::ClearProp() {
  engine::TweenManager& tweens = engine::TweenManager::Of(GetRuntime());
  for (const auto& prop : mCurDropProp)
    if (prop) {
      tweens.KillFor(prop->GetObject().GetTransform());
      if (prop->mBg) tweens.KillFor(*prop->mBg);
    }
  DestroyChildren(propLayer.Get());
  mCurDropProp.clear();
}

// ---------------------------------------------------------------- case results and the trail

void AdventureMap::CaseResultEventCallback(const std::any&, const std::shared_ptr<GameEventArgs>& e) {
  const auto* result = As<CaseResultEventArgs>(e);
  DataCenterCase* record = records::Cases();
  GameCaseManager* manager = GameCaseManager::instance;
  if (!result || !record || !manager) return;
  if (result->mResult == EGameCaseResultState::Success) {
    if (record->RemoveMainBattleFailCase(manager->GetCurCaseChapter(), result->mCaseId))
      MoveFailBattleIconOff();
  } else if (result->mResult == EGameCaseResultState::Fail) {
    const GameCase* gameCase = FindCase(result->mCaseId);
    if (result->mBattleResult == kBattleLost && gameCase && gameCase->mType == EGameCaseType::Main) {
      record->AddMainBattleFailCase(manager->GetCurCaseChapter(), result->mCaseId);
      RefreshMainBattleFailIcon(result->mCaseId);
    }
  }
}

// Sends the trail from the boat to the progress bar, and does nothing unless trail, boat and both
// cameras exist.
void AdventureMap::StartProgressTrail(engine::Vector3 barPosition, int32_t caseId) {
  engine::Object* trail = mProgressTrail.Get();
  const AdventureBoat* boat = mBoat.Get();
  const AdventureCameraControl* control = mCameraControl.Get();
  const engine::Camera* mapCamera = control ? control->mapCamera.Get() : nullptr;
  const engine::Camera* uiCamera = UI::instance ? UI::instance->mUICamera.Get() : nullptr;
  if (!trail || !boat || !mapCamera || !uiCamera) return;
  // The bar lives in the UI camera's world and the trail in the map's, so the point goes through
  // the screen: the UI camera turns it into pixels and the map camera turns those back into a map
  // position.
  const engine::Vector3 end = mapCamera->ScreenToWorldPoint(uiCamera->WorldToScreenPoint(barPosition));
  const engine::Vector3 start = boat->GetObject().GetTransform().Position();
  // Placed before the routine switches the trail on, so it does not show first at the end of its
  // last run.
  trail->GetTransform().SetPosition(start);
  // The control point stands at the boat's x and the bar's height, so the trail climbs first and
  // then bends sideways: from 2, 1 to 8, 5 it is 2, 5.
  StartRoutine(ProgressTrailRoutine(start, {start.x, end.y, end.z}, end, caseId));
}

engine::Routine AdventureMap::ProgressTrailRoutine(engine::Vector3 start, engine::Vector3 control,
                                                   engine::Vector3 end, int32_t caseId) {
  engine::Object* trail = mProgressTrail.Get();
  if (!trail) co_return;
  trail->SetActive(true);
  co_await engine::WaitSeconds{kTrailPause};
  for (int32_t i = 0; i < kTrailSteps; ++i) {
    // Fetched again after every wait, because the object may have been destroyed in the meantime.
    if (engine::Object* current = mProgressTrail.Get())
      current->GetTransform().SetPosition(
          Util::BezierCurve(start, control, end, static_cast<float>(i) / static_cast<float>(kTrailSteps)));
    co_await engine::WaitSeconds{kTrailStepSeconds};
  }
  co_await engine::WaitSeconds{kTrailPause};
  // The progress shown changes when the trail has finished its way, and just on a screen that is
  // still open and active.
  if (UIAdventureWindow* screen = UI::instance ? UI::instance->FindWindow<UIAdventureWindow>() : nullptr;
      screen && screen->GetObject().IsActiveSelf())
    screen->UpdateEventProgress(caseId);
  if (engine::Object* current = mProgressTrail.Get()) current->SetActive(false);
}

}  // namespace tv
