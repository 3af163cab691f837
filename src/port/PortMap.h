#pragma once
// The port map, made from kTemplatePath on the first entry into the port and kept (hidden) between
// entries: the port module shows and hides it and destroys it at shutdown. Its template places the
// decorations, one picture per building, the ship and the tower, the walk graph, the map and view
// rectangles, the port camera and the overlay canvas; Init ties the building pictures to the port's
// buildings (renamed after their kind, so the guide and the jumps find them), and a routine brings in up
// to five crew and the port characters. Every frame it sorts its pictures and actors by height and runs
// the actors.
//
// The camera: its size is fixed when the map first becomes active; a drag moves it sideways within the
// view rectangle plus an overshoot of 0.5 (never past the map rectangle), and on release it glides back
// by at most 0.1 a step at the end of each frame. A focus move brings a position into view at most 2
// units a frame, horizontally first, then calls back; one focus runs at a time. Rectangles are left,
// bottom, right, top in world units. Main loop only.
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "data/ConfigEnums.h"
#include "engine/assets/FieldList.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "framework/ClassName.h"
#include "framework/OrderedMap.h"
#include "port/ChartPath_Dijkstra.h"

namespace engine {
struct PointerEvent;
}

namespace tv {

class AIManager;
class GameEventArgs;
class UIPortRoleChat;
class IPortMapSprite;
class IPortMapSpecial;
class PortBuilding;
class PortMapBuilding;
class PortMapView;
class PortRole;
class PortRole_Npc;

enum class EPortSpecial : int { Ship = 0, Tower = 1 };

using PortRect = std::array<float, 4>;  // left, bottom, right, top

class PortMap : public engine::Behaviour {
 public:
  TV_CLASS(PortMap, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr std::string_view kTemplatePath = "Port/PortMap.prefab";
  static constexpr std::string_view kLayer = "PortMap";
  static constexpr float kOverViewMargin = 0.5f;
  static constexpr float kSlowReturnStep = 0.1f;
  static constexpr float kFocusStep = 2.0f;

  // Builds the map once after its template is loaded.
  virtual void Init();
  // Shows the map (sorted at once) and hears its events; Hide stops hearing them and hides it.
  virtual void Show();
  virtual void Hide();
  // Hides the map, then destroys its object.
  virtual void ToDestory();

  // The map's object is active in the scene.
  bool IsActive() const { return GetObject().IsActiveInTree(); }

  // The picture of that kind's building; null when the map has none.
  PortMapBuilding* GetPortMapBuilding(EPortBuilding type) const;
  PortMapBuilding* GetPortMapBuilding(const PortBuilding& building) const;
  // Every building picture, in the template's order.
  std::vector<PortMapBuilding*> GetPortMapBuildings() const;
  IPortMapSpecial* GetSpecial(EPortSpecial type) const;
  engine::Camera* GetCamera() const { return m_camera.Get(); }
  // Spawns the port characters that have become available.
  void RefreshNpc();
  // Depth sort: higher first, equal heights by object identity; the i-th (from 1) gets order i.
  void SortSpriteOrder();

  // --- camera
  // Moves the camera towards the position (one focus at a time, after the set-up), then calls back. A
  // new focus stops the old one, whose callback never runs.
  void FocusPosition(engine::Vector3 position, std::function<void()> callback);
  // The position lies in the camera's visible rectangle, edges included.
  bool IsInShowRect(engine::Vector3 position) const;
  void CameraMoveBegin(const engine::PointerEvent& eventData);
  void CameraMove(const engine::PointerEvent& eventData);
  void CameraMoveEnd(const engine::PointerEvent& eventData);
  // The pinch, each frame while a pointer is down; Zoom keeps the size within the fixed limits.
  void Mobile_Zoom();
  void Zoom(float size);
  // Hard clamp of the visible rectangle into the view rectangle.
  void CheckCamearaPosition();
  // One step of the slow return; true when it moved the camera.
  bool CheckCamearaPositionSlow();
  // One step of the focus move; true when it moved the camera.
  bool CamearaPositionFocusSlow(engine::Vector3 position);
  // The camera's visible rectangle now.
  PortRect VisibleRect() const;
  // The camera limits, once the camera is set up (SetUpCamera; done on the map's first Update).
  void SetUpCamera();
  bool IsFocusing() const { return m_focusRoutine.IsRunning(); }
  bool IsSlowReturning() const { return m_slowRoutine.IsRunning(); }

  // Template references.
  engine::Ref<engine::Transform> transMapRect;
  engine::Ref<PortMapView> portMapView;
  engine::Ref<engine::Transform> transDecorations;
  engine::Ref<engine::Transform> transBuildings;
  engine::Ref<engine::Transform> transSpecials;
  engine::Ref<engine::Transform> transRoles;
  engine::Ref<engine::Transform> transUIBuildings;
  engine::Ref<engine::Transform> transUIChats;
  engine::Ref<engine::Camera> m_camera;
  engine::Ref<engine::Canvas> m_canvas;
  std::shared_ptr<engine::ObjectTemplate> prefUIPortBuildingAppend;
  std::shared_ptr<engine::ObjectTemplate> prefUIPortRoleChat;
  // The walk graph of the port's actors.
  engine::Ref<ChartPath_Dijkstra> chartPath;

  // State.
  std::vector<std::pair<const PortBuilding*, engine::Ref<PortMapBuilding>>> m_mapBuildingDic;
  OrderedMap<EPortSpecial, IPortMapSpecial*> m_mapSpecialDic;
  std::vector<engine::Ref<PortRole>> m_roleList;
  std::vector<engine::Ref<PortRole_Npc>> roleNpcList;
  // Everything depth-sorted, with the object whose identity breaks ties and that tells when it is gone.
  struct SortEntry {
    IPortMapSprite* sprite;
    engine::Ref<engine::Object> object;
  };
  std::vector<SortEntry> m_sprites;
  engine::Ref<AIManager> aIManager;
  int32_t m_firstRoleNum = 5;

  // Camera state.
  float m_minOrthographicSize = 0;
  float m_maxOrthographicSize = 0;
  bool m_dragging = false;
  engine::Vector3 m_mouseMoveBegin;
  PortRect m_mapRect{};
  PortRect m_viewRect{};
  PortRect m_overViewRect{};
  bool m_cameraInited = false;
  float m_touchZoomLastDistance = 0;

 protected:
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void AddSprite(IPortMapSprite& sprite, engine::Object& object);
  engine::Routine ActorRoutine();
  void SpawnCrew(int32_t roleId);
  UIPortRoleChat* MakeChat();
  // The object and everything below it on the map's drawing layer.
  void SetLayerBelow(engine::Object& object) const;
  void RefreshAppendOf(const PortBuilding* building);
  void OnBuildingOutput(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnBuildingGetOutput(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnBoatLevelUp(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnProgress(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  engine::Routine SlowReturnRoutine();
  engine::Routine FocusRoutine(engine::Vector3 position, std::function<void()> callback);
  void SubscribeEvents();
  void UnsubscribeEvents();
  // The world point under a screen point, through the port camera.
  engine::Vector3 ScreenToWorld(engine::Vector2 screen) const;

  engine::RoutineHandle m_slowRoutine;
  engine::RoutineHandle m_focusRoutine;
  bool m_inited = false;
  bool m_actorsPending = false;
  bool m_subscribed = false;
};

}  // namespace tv
