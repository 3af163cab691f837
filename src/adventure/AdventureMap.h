#pragma once
// The adventure's tile map: one scene object for every chapter, made from kTemplatePath and kept across
// scene loads, active only while a chapter's map is open. Each opening rebuilds the chapter's decals,
// tips, buildings and uncovered water; the boat and the camera (AdventureBoat, AdventureCameraControl)
// are its parts.
//
// The map and the case machine never call each other for the animations: while the map is open it
// answers each start event (leave, show case, arrive, battle, rewards) with its end event, exactly once,
// after the animation's fixed time. Hiding the map ends every running animation without its end event;
// the paused case restarts from its beginning at the next opening.
//
// Map positions are the grid's local positions, used as world positions (the map's root stays at the
// origin). A cell is 80 × 60 pixels of the water picture at 80 pixels a unit. Main loop only.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/assets/FieldList.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Texture.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Grid.h"
#include "engine/render/PolygonCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TileMap.h"
#include "engine/tween/Tween.h"
#include "engine/ui/EventHandlers.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"
#include "framework/IntArray.h"
#include "framework/SingletonGameObject.h"

namespace tv {

class AdventureBoat;
class AdventureCameraControl;
class AdventureChapter;
class AdventureMainTips;
class AdventureMapBuilding;
class AdventureMapProp;
class AdventureMapTips;
class ConfigAdventureChapter;
class GameCase;

class AdventureMap : public SingletonGameObject<AdventureMap> {
 public:
  TV_CLASS(AdventureMap, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr std::string_view kTemplatePath = "Adventure/AdventureMap.prefab";
  static constexpr std::string_view kMainTipsPath = "Adventure/Prefab/AdventureMainTips.prefab";
  static constexpr std::string_view kMapTipsPath = "Adventure/Prefab/AdventureMapTips.prefab";
  static constexpr std::string_view kBuildingPathPrefix = "Adventure/Prefab/CaseImage/";
  static constexpr std::string_view kDecalPathPrefix = "Adventure/Texture/Applique/";
  static constexpr std::string_view kObjectLayer = "Water";
  static constexpr int32_t kCellPixelsX = 80;
  static constexpr int32_t kCellPixelsY = 60;
  static constexpr float kPixelsPerUnit = 80.0f;
  static constexpr int32_t kShownColumns = 13;
  static constexpr float kOffMapX = -1000.0f;
  static constexpr int32_t kBattleLost = 2;

  // "x,y" (further parts ignored) as a cell; none unless the first two parts are whole numbers.
  static std::optional<engine::Vector2Int> ReadCell(std::string_view text);
  // The first two numbers; none with fewer.
  static std::optional<engine::Vector2Int> ReadCell(const IntArray& position);

  // Opens the current chapter's map.
  void OpenMap();
  // Closes the map.
  void HideMap();
  // The map position of the point (x + offsetX, y + offsetY) in cells; (0.5, 0.5) is a cell's centre.
  engine::Vector3 GetCellWorldPos(int32_t x, int32_t y, float offsetX, float offsetY) const;
  // The cell holding a map position (also kept as mCellVector).
  engine::Vector3Int GetCell(engine::Vector3 position);
  engine::Vector3Int GetCell(engine::Vector3 position) const;
  // The fog layer's cell bounds: the map's extent.
  engine::BoundsInt GetFogBounds() const;
  // (size.x / 2, size.y / 2) of the fog bounds, each halved toward zero.
  engine::Vector2Int GetCenterCell() const;
  // Whether the case's output cell (two numbers or more) is the boat's current cell; false without a boat.
  bool CheckBoatPositionIsSame(const GameCase& gameCase) const;
  // Shows the whole uncovered sea.
  void FullMap();
  // Flies the progress trail from the boat to the bar at that interface position, then lets the map
  // screen animate the bar.
  void StartProgressTrail(engine::Vector3 barPosition, int32_t caseId);
  // Restarts the chapter's remembered lost main case; nothing while a case is stored or running, or the
  // rudder is locked.
  void OnClickFailBattleIcon();
  // Stops and removes the reward props.
  void ClearProp();
  // The position and size of the fog bounds in map units, worked out on the first call.
  engine::Rect GetRect();

  // --- answers to the case machine and the map screen (subscribed while the map is open)
  void BoatLeaveCurrentLocation(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void NormalCaseAnimStart(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void BoatMoveToTarget(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void ShowBattleAnim(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void ShowMapRewardsAnim(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void CaseResultEventCallback(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);

  // Uncovers the water under a building: interior cells always, border cells when one of the two cell
  // corners on the side facing the building lies inside the polygon.
  void ShowItemBox(const engine::Bounds& bounds, const engine::PolygonCollider& polygon, bool animated);
  // Sets one water cell once; cells outside the table or beyond the water picture are skipped.
  void SetWaterTilemapTile(engine::Vector3Int cell, bool animated);
  // 1 for an uncovered cell; indexed [x][y] over the fog bounds' max corner.
  const std::vector<std::vector<int32_t>>& OpenCells() const { return mOpenCell; }

  // --- template fields
  engine::Ref<engine::TileMap> tilemapFog;
  engine::Ref<engine::Transform> fogTextureLayer;
  engine::Ref<engine::Transform> tipsLayer;
  engine::Ref<engine::TileMap> tilemapWater;
  engine::Ref<engine::Transform> buildingLayer;
  engine::Ref<engine::Transform> propLayer;
  engine::Ref<engine::Grid> grid;
  std::shared_ptr<engine::Texture> mWaterTex;
  engine::Ref<engine::SpriteRenderer> mWholeWater;
  engine::Ref<AdventureBoat> mBoat;
  engine::Ref<engine::SpriteRenderer> mEnemyBoat;
  engine::Ref<AdventureCameraControl> mCameraControl;
  // The tile flip's skeleton; its first animation times the building's growth.
  std::shared_ptr<engine::SkeletonData> mTileReversalSke;
  std::shared_ptr<engine::ObjectTemplate> mPropPrefab;
  engine::Ref<engine::SpriteRenderer> mBattleIcon;
  engine::Ref<engine::SpriteRenderer> mFailBattleIcon;
  engine::Ref<engine::Object> mProgressTrail;

  // --- state
  engine::Vector3Int mCellVector;
  engine::Vector3 mOffsetVec3{0.5f, 0.5f, 0.0f};
  std::vector<engine::Ref<AdventureMapProp>> mCurDropProp;
  engine::Rect mMapRect;
  bool isInitRect = false;
  std::optional<engine::Tile> mWaterTile;
  std::vector<std::vector<int32_t>> mOpenCell;
  std::vector<engine::Ref<AdventureMainTips>> mMainTips;
  std::vector<engine::Ref<AdventureMapTips>> mMapTips;

 protected:
  void Awake() override;

 private:
  void OpenChapter(const AdventureChapter& chapter);
  void RefreshDecalsTexture(const ConfigAdventureChapter& row);
  void RefreshNavigationTips(const ConfigAdventureChapter& row);
  void RefreshOpenMapTips(const ConfigAdventureChapter& row);
  void SetBoatPosition(const ConfigAdventureChapter& row);
  void RefreshExistedData(int32_t chapterId);
  void RefreshMainBattleFailIcon(int32_t caseId);
  void MoveFailBattleIconOff();
  void SubscribeHandlers();
  void UnsubscribeHandlers();
  // Ends the running animations without their end steps.
  void StopAnimations();

  // The building of a case under buildingLayer; animated ones grow in and then call back.
  void CreateMapBuilding(const std::string& style, engine::Vector2Int cell, std::function<void()> callback,
                         bool animated);
  engine::Routine BuildingRoutine(engine::Ref<AdventureMapBuilding> building, std::function<void()> callback,
                                  bool animated);
  engine::Routine ProgressTrailRoutine(engine::Vector3 start, engine::Vector3 control, engine::Vector3 end,
                                       int32_t caseId);
  // Half the tile flip's first animation, in seconds.
  double HalfFlipSeconds() const;
  void PopupRewards(const IntRows& outputs, engine::Vector2Int startCell, engine::Vector2Int centreCell);
  void FlyRewardsToBoat(engine::Vector2Int startCell);
  // A tip of the template under tipsLayer on each listed case's cell, skipping triggered cases, the
  // skipped ids and cases without a building.
  template <class Tip>
  void AddTips(const ConfigAdventureChapter& row, const IntArray& caseIds, const IntArray& skipped,
               std::string_view path, std::vector<engine::Ref<Tip>>& tips);
  // Keeps a running tween or sequence so hiding can end it.
  void Track(const engine::TweenHandle& handle);

  std::vector<engine::TweenHandle> mRunning;
};

// Takes taps on the lost-battle marker for the map (templates cannot name click handlers).
class AdventureFailBattleIcon : public engine::Behaviour, public engine::PointerClickHandler {
 public:
  TV_CLASS(AdventureFailBattleIcon, engine::Behaviour);
  void OnPointerClick(engine::PointerEvent& event) override;
};

}  // namespace tv
