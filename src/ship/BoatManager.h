#pragma once
// The ship view of the lobby: the ship model of the current stage with its rooms and crew figures, the
// two cameras and the touch input, the sea and scenery with the day cycle, and the behaviour engine
// instance of the ship crew. Made from kTemplatePath under the boot object at the lobby entry, set up
// once per login (InitBoatManager), hidden while other screens cover the lobby, and destroyed on an
// account change (DestroyBoat clears the instance at once, so the next lobby entry makes a new view).
//
// A stage change swaps the model: the figures are parked under the figure cache's holder before the old
// model goes, so the same figures and actors stand in the new model's rooms. Without a model (a
// template that does not load) every operation does nothing, and the scene switches still run their
// callbacks. Main loop only.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/FieldList.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "framework/ClassName.h"
#include "framework/EventComponent.h"
#include "framework/GameEnums.h"
#include "framework/GameEventArgs.h"
#include "framework/SingletonGameObject.h"
#include "ship/Boat.h"
#include "ship/BoatCamera.h"
#include "ship/BoatCameraMove.h"
#include "ship/BoatRoleManager.h"
#include "ship/BoatSceneManager.h"
#include "ship/BoatTimePeriodManager.h"
#include "ship/ShipSceneEnums.h"

namespace tv {

class AIManager;

class BoatManager : public SingletonGameObject<BoatManager> {
 public:
  TV_CLASS(BoatManager, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr std::string_view kTemplatePath = "Boat/BoatManager.prefab";
  static constexpr std::string_view kTemplateExtension = ".prefab";
  static constexpr float kLobbyScale = 1.3f;
  static constexpr float kFormationScale = 1.7f;

  // The set-up at login: content on, scenery, cameras then input, a new behaviour engine instance, the
  // model at the Lobby preset, Sailing, the day cycle, and the three ship events.
  void InitBoatManager();
  // Stops the scrolling, clears the instance at once and destroys the view object.
  void DestroyBoat();
  // boatContent and the speech-bubble window off / on; the bubble keeps its owner and target.
  void HideBoat();
  void ShowBoat();
  // The camera preset of the view over moveTime (cb at its end) and, at the same time, the zoom to the
  // view's scale.
  void ChangeBoatSceneType(EBoatSceneType boatSceneType, std::function<void()> cb, float moveTime);
  void ChangeBoatSceneTypeImmediately(EBoatSceneType boatSceneType, const std::function<void()>& cb);
  // A zoom step, cut to the model's limits; the scenery follows by a third of the step applied.
  void BoatScaleChange(float value, bool resctric, float moveTime);
  void ChangeBoatState(EBoatState boatState);
  // The day cycle brought up to date (the sailing window's opening).
  void ChangePeriod();
  // The model's zoom; 1 without a model.
  float GetBoatScale() const;
  // The model room's position (or its free spot) in local coordinates of parent, through the ship
  // camera and the interface camera; zero without that room.
  engine::Vector2 GetRoomUIPosition(const engine::RectTransform& parent, int32_t index) const;
  engine::Vector2 GetRoomEmptyPos(const engine::RectTransform& parent, int32_t index) const;
  // The sprite of boatAtlas; null (logged) when it has none.
  std::shared_ptr<engine::Sprite> GetSprite(const std::string& path) const;
  // "Boat/Boat{stage}.prefab".
  static std::string GetBoatResPath();

  // The parts of the view now shown; null without a view (or without that part).
  static AIManager* ShipActors();
  static BoatRoleManager* Figures();
  static BoatSceneManager* Scenery();
  static Boat* ShownBoat();

  // Subscribes (with the repeat check) or unsubscribes every pair while the event service exists.
  static void SubscribeAll(std::span<const std::pair<int32_t, GameEventHandler>> handlers, bool on);

  void OnBoatLevelUp(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnRoleFormation(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnBoatRoomChange(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);

  engine::Ref<Boat> boat;
  engine::Ref<BoatCamera> boatCamera;
  engine::Ref<BoatRoleManager> roleManager;
  engine::Ref<BoatSceneManager> boatSceneManager;
  engine::Ref<engine::Transform> boatContent;
  engine::Ref<BoatTimePeriodManager> timePeriodManager;
  engine::Ref<BoatCameraMove> boatCameraMove;
  engine::Ref<AIManager> aIManager;
  bool m_bIsInFormation = false;
  std::shared_ptr<engine::SpriteAtlas> boatAtlas;
  EFormationType formationType{};

 protected:
  void OnDestroy() override;

 private:
  void InitBoat();
  // Loads the model of the current stage under boatContent and builds it; boat is empty when it fails.
  void InitBoatModel();
  void Subscribe(bool on);
  engine::Vector2 ToLocal(const engine::RectTransform& parent, engine::Vector3 world) const;
};

}  // namespace tv
