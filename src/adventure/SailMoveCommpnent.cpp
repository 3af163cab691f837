/*
 * Scrolls the sea tiles past the boat while the rudder spins. The rudder's start event draws a
 * direction and begins the voyage; its end event merely raises needStop, and the voyage then ends
 * in two tile wraps handled by OnTileWrapped. Update drives everything once per frame while
 * isSailing holds: it moves the tiles, reacts to wraps, turns the boat, realigns the tiles and
 * adjusts the speed. StartSailing clears the flags before it places the tiles, because a needStop
 * left from an earlier event would bring up the reward at the first wrap.
 */
#include "adventure/SailMoveCommpnent.h"

#include <cmath>

#include "adventure/UISailingEventInfoWindow.h"
#include "data/ConfigTables.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/tween/Ease.h"
#include "engine/tween/UiTween.h"
#include "framework/AdventureEventArgs.h"
#include "framework/EventComponent.h"
#include "ui/UI.h"

namespace tv {
namespace {

bool IsHorizontal(SailDirection direction) {
  return direction == SailDirection::Left || direction == SailDirection::Right;
}

// +1 when the tiles move towards growing coordinates, −1 otherwise.
float Sign(SailDirection direction) {
  // Right means growing x and Down means growing y; PlaceTiles, MoveTile and the reward offset
  // share this sign, so they must agree on it.
  return direction == SailDirection::Right || direction == SailDirection::Down ? 1.0f : -1.0f;
}

float BoatHeading(SailDirection direction) {
  switch (direction) {
    case SailDirection::Left:
      return 270;
    case SailDirection::Right:
      return 90;
    case SailDirection::Down:
      return 180;
    default:
      return 0;
  }
}

}  // namespace

engine::FieldList SailMoveCommpnent::Fields() {
  using S = SailMoveCommpnent;
  return engine::FieldsOf<S>()
      .Field("boatTrans", &S::boatTrans)
      .Field("sailBgList", &S::sailBgList)
      .Field("rewardIcon", &S::rewardIcon)
      .Field("speedPercentBase", &S::speedPercentBase)
      .Field("errorLen", &S::errorLen)
      .Field("maxSpeed", &S::maxSpeed)
      .Field("minSpeed", &S::minSpeed);
}

void SailMoveCommpnent::Awake() {
  // The size is measured once, from the first tile, and serves as the wrap distance for the whole
  // list, so tiles are expected to be equally large.
  if (!sailBgList.empty())
    if (const engine::RectTransform* first = sailBgList.front().Get()) bgSize = first->GetRect().size();
  SetRewardAlpha(0);
}

void SailMoveCommpnent::OnEnable() {
  Listen(true);
}

// StopSailing comes first so that a voyage cut short does not resume when the object is enabled
// again.
void SailMoveCommpnent::OnDisable() {
  StopSailing();
  Listen(false);
}

void SailMoveCommpnent::OnDestroy() {
  StopSailing();
}

void SailMoveCommpnent::Listen(bool on) {
  EventComponent* events = EventComponent::instance;
  if (!events) return;
  const auto start = engine::Bind<&SailMoveCommpnent::OnRudderRotateStart>(this);
  const auto end = engine::Bind<&SailMoveCommpnent::OnRudderRotateEnd>(this);
  if (on) {
    events->Subscribe(RudderRotateStartEventArgs::EventId, start, true);
    events->Subscribe(RudderRotateEndEventArgs::EventId, end, true);
  } else {
    // The delegate is bound anew here, so removal depends on it matching the one that was
    // subscribed by object and method.
    events->Unsubscribe(RudderRotateStartEventArgs::EventId, start);
    events->Unsubscribe(RudderRotateEndEventArgs::EventId, end);
  }
}

void SailMoveCommpnent::OnRudderRotateStart(const std::any& /*sender*/,
                                            const std::shared_ptr<GameEventArgs>& /*e*/) {
  // Each direction gets about a quarter of the draws: 24 gives Up, 25 gives Down, 50 gives Left,
  // and 75 or more keeps Right.
  const int32_t drawn = GetRuntime().GetRandom().Range(1, 100);
  SailDirection direction = SailDirection::Right;
  if (drawn < 25)
    direction = SailDirection::Up;
  else if (drawn < 50)
    direction = SailDirection::Down;
  else if (drawn < 75)
    direction = SailDirection::Left;
  StartSailing(direction);
}

void SailMoveCommpnent::OnRudderRotateEnd(const std::any& /*sender*/,
                                          const std::shared_ptr<GameEventArgs>& /*e*/) {
  needStop = true;
}

void SailMoveCommpnent::StartSailing(SailDirection direction) {
  if (isSailing) return;
  sailDirection = direction;
  SetRewardAlpha(0);
  needStop = false;
  stopSailing = false;
  curSpeed = oriSpeed;
  PlaceTiles();
  isSailing = true;
}

void SailMoveCommpnent::PlaceTiles() {
  for (const auto& ref : sailBgList) {
    engine::RectTransform* tile = ref.Get();
    if (!tile) continue;
    const engine::Vector3 at = tile->LocalPosition();
    // A tile within errorLen of the centre stays where it is; the first one farther out is moved.
    // With errorLen 15, a tile at (10, 4) counts as centred, one at (10, 6) does not.
    if (std::fabs(at.x) + std::fabs(at.y) <= static_cast<float>(errorLen)) continue;
    const float sign = Sign(sailDirection);
    // The tile goes to the edge it is heading for, so the first Update wraps it at once to the
    // opposite edge. With a width of 1000 and direction Right it is put at 1000, reaches 1010 and
    // lands at -1000, behind the centred tile.
    if (IsHorizontal(sailDirection))
      tile->SetLocalPosition({sign * bgSize.x, 0, at.z});
    else
      tile->SetLocalPosition({0, sign * bgSize.y, at.z});
    return;
  }
}

void SailMoveCommpnent::Update() {
  if (!isSailing) return;
  bool wrapped = false;
  for (size_t i = 0; i < sailBgList.size(); ++i) {
    engine::RectTransform* tile = sailBgList[i].Get();
    if (!tile || !MoveTile(*tile)) continue;
    wrapped = true;
    // OnTileWrapped may end the voyage here, yet the loop goes on, so the remaining tiles still
    // make this frame's move.
    OnTileWrapped(*tile);
  }
  if (engine::Transform* boat = boatTrans.Get())
    boat->SetLocalEulerAngles({0, 0, BoatHeading(sailDirection)});
  // A wrap drops the overshoot, so the tile near the centre must drop its own or a gap grows
  // between them. At speed 31 and width 1000, one tile goes from 992 to 1023 and is set to -1000,
  // while its neighbour at 23 is set to 0.
  if (wrapped) {
    for (const auto& ref : sailBgList) {
      engine::RectTransform* tile = ref.Get();
      if (!tile) continue;
      const engine::Vector3 at = tile->LocalPosition();
      if (std::fabs(at.x) + std::fabs(at.y) > kSnapDistance) continue;
      tile->SetLocalPosition({0, 0, at.z});
      break;
    }
  }
  if (curSpeed <= static_cast<float>(maxSpeed)) curSpeed += 1;
  if (needStop && curSpeed >= static_cast<float>(minSpeed)) curSpeed -= 1;
}

bool SailMoveCommpnent::MoveTile(engine::RectTransform& tile) const {
  const engine::Vector3 at = tile.LocalPosition();
  const float sign = Sign(sailDirection);
  const bool horizontal = IsHorizontal(sailDirection);
  const float edge = horizontal ? bgSize.x : bgSize.y;
  float along = (horizontal ? at.x : at.y) + sign * curSpeed;
  const bool wraps = sign > 0 ? along >= edge : along <= -edge;
  // The tile lands exactly on the opposite edge, whatever its overshoot; Update's realignment
  // relies on this.
  if (wraps) along = -sign * edge;
  tile.SetLocalPosition(horizontal ? engine::Vector3{along, 0, at.z} : engine::Vector3{0, along, at.z});
  return wraps;
}

void SailMoveCommpnent::OnTileWrapped(engine::RectTransform& tile) {
  engine::Image* icon = rewardIcon.Get();
  // This is the second wrap after the stop request. It is tested before needStop, which is still
  // set at this point and would otherwise place the icon again.
  if (stopSailing) {
    if (icon)
      engine::UiTween::Fade(*icon, 0, kRewardFadeTime)
          .SetDelay(kRewardHideDelay)
          .SetEase(engine::Ease::Flash);
    StopSailing();
    return;
  }
  if (!needStop) return;
  if (icon) {
    // As a child of the wrapped tile the icon scrolls in with it and needs no movement of its own.
    icon->GetTransform().SetParent(&tile, engine::KeepWorld::No);
    SetRewardAlpha(1);
    // On the side the tile moves away from, so the icon passes the boat after the tile's centre.
    const float offset = -Sign(sailDirection) * kRewardOffset;
    icon->GetTransform().SetLocalPosition(IsHorizontal(sailDirection) ? engine::Vector3{offset, 0, 0}
                                                                      : engine::Vector3{0, offset, 0});
  }
  stopSailing = true;
}

void SailMoveCommpnent::StopSailing() {
  isSailing = false;
  needStop = false;
  stopSailing = false;
  lastMoveBg.Reset();
}

void SailMoveCommpnent::SetRewardAlpha(float alpha) {
  if (engine::Image* icon = rewardIcon.Get()) {
    engine::Color color = icon->GetColor();
    color.a = alpha;
    icon->SetColor(color);
  }
}

void SailMoveCommpnent::OnClickMapEvent() {
  if (UI::instance) UI::instance->ShowWindow<UISailingEventInfoWindow>();
}

void SailMoveCommpnent::Init(int32_t seaAreaId) {
  const ConfigTables* tables = ConfigTables::Current();
  // Without loaded tables the row is null, so readers of sailingArea must check it.
  sailingArea = tables ? tables->sailingAreaList.GetConfig(seaAreaId) : nullptr;
}

}  // namespace tv
