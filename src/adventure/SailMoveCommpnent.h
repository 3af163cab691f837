#pragma once
// The sea view behind the rudder: while the rudder spins, sea tiles scroll past the boat in a random
// direction; once the light has stopped, the next tile that wraps around carries the reward icon past
// the boat, and the wrap after that ends the voyage (the icon fades out 1 s later over 0.5 s).
// Speeds are pixels per frame. It follows the rudder's start and end events while it is enabled;
// disabling or destroying it stops the voyage and clears its flags.
//
// Template fields: boatTrans, sailBgList (the tiles, in order; the first one's size is the tile size),
// rewardIcon and the tuning values below. Positions are the tiles' local positions.
#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/ConfigAdventure.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/ClassName.h"
#include "framework/GameEventArgs.h"

namespace tv {

enum class SailDirection : int32_t { Null = 0, Left = 1, Right = 2, Up = 3, Down = 4 };

class SailMoveCommpnent : public engine::Behaviour {
 public:
  TV_CLASS(SailMoveCommpnent, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr int32_t oriSpeed = 10;
  // A tile within this distance (|x| + |y|) of the centre is set onto it after a wrap.
  static constexpr float kSnapDistance = 40;
  static constexpr float kRewardOffset = 100;
  static constexpr float kRewardHideDelay = 1;
  static constexpr float kRewardFadeTime = 0.5f;

  // Starts a voyage in the direction; nothing while sailing.
  void StartSailing(SailDirection direction);
  // Opens the sea event information window.
  void OnClickMapEvent();
  // Keeps the sea area's row (nothing calls it).
  void Init(int32_t seaAreaId);

  engine::Ref<engine::Transform> boatTrans;
  std::vector<engine::Ref<engine::RectTransform>> sailBgList;
  engine::Ref<engine::Image> rewardIcon;
  bool isSailing = false;
  engine::Vector2 bgSize;
  SailDirection sailDirection = SailDirection::Null;
  int32_t eventId = 0;
  std::shared_ptr<const ConfigSailingArea> sailingArea;
  float curSpeed = 0;
  float speedPercentBase = 5;
  int32_t errorLen = 15;
  bool needStop = false;
  bool stopSailing = false;
  int32_t maxSpeed = 30;
  int32_t minSpeed = 20;
  engine::Ref<engine::RectTransform> lastMoveBg;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void OnRudderRotateStart(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void OnRudderRotateEnd(const std::any& sender, const std::shared_ptr<GameEventArgs>& e);
  void Listen(bool on);
  void PlaceTiles();
  // Moves one tile; true when it wrapped to the opposite edge.
  bool MoveTile(engine::RectTransform& tile) const;
  void OnTileWrapped(engine::RectTransform& tile);
  void StopSailing();
  void SetRewardAlpha(float alpha);
};

}  // namespace tv
