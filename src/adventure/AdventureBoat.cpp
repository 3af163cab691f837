/*
 * Sails the boat out of one map cell and into another by pairing a position tween, mGlide, with a
 * sequence, mSequence, that times the fade and the closing step. Leaving ends by firing an event
 * on the event bus, while arriving ends by updating the current cell, storing the boat's place in
 * the map save and running the caller's callback. Both moves first stop whatever is running, so at
 * most one is in progress. Tween steps that touch the boat hold a reference to it and check that
 * it still exists.
 */
#include "adventure/AdventureBoat.h"

#include <optional>
#include <string>
#include <utility>

#include "adventure/AdventureMap.h"
#include "adventure/AdventureMapSave.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTween.h"
#include "engine/tween/TweenManager.h"
#include "framework/AdventureEventArgs.h"
#include "framework/EventComponent.h"
#include "framework/TransformExtension.h"

namespace tv {

engine::FieldList AdventureBoat::Fields() {
  using B = AdventureBoat;
  return engine::FieldsOf<B>()
      .Field("mSkeleton", &B::mSkeleton)
      .Field("mSprayUp", &B::mSprayUp)
      .Field("mSprayDown", &B::mSprayDown)
      .Field("mMovingGrid", &B::mMovingGrid)
      .Field("mCurPositionX", &B::mCurPositionX)
      .Field("mCurPositionY", &B::mCurPositionY);
}

engine::Vector3 AdventureBoat::CellCentre(int32_t x, int32_t y) const {
  const AdventureMap* map = AdventureMap::Get();
  // Without a map a cell counts as one unit, so cell (3, 2) has its centre at (3.5, 2.5, 0).
  return map ? map->GetCellWorldPos(x, y, 0.5f, 0.5f) : engine::Vector3{x + 0.5f, y + 0.5f, 0};
}

void AdventureBoat::PlaceAtFogCentre() {
  const AdventureMap* map = AdventureMap::Get();
  if (!map) return;
  engine::Transform& transform = GetObject().GetTransform();
  const engine::BoundsInt fog = map->GetFogBounds();
  // Bounds starting at (-4, 0) with size (10, 6) give the centre (1, 3). The boat keeps its own z
  // here, whereas placing it by cell takes z from CellCentre.
  const engine::Vector3 centre{fog.min.x + fog.size.x * 0.5f, fog.min.y + fog.size.y * 0.5f,
                               transform.Position().z};
  transform.SetPosition(centre);
  const engine::Vector3Int cell = map->GetCell(centre);
  mCurPositionX = cell.x;
  mCurPositionY = cell.y;
}

bool AdventureBoat::SetPosition(std::string_view startPosition) {
  if (startPosition.empty() || startPosition == "0") {
    PlaceAtFogCentre();
    return true;
  }
  // Tried only after the empty and "0" texts are ruled out, so a failure here means the text could
  // not be read as a cell.
  if (const std::optional<engine::Vector2Int> cell = AdventureMap::ReadCell(startPosition)) {
    SetPosition(engine::Vector3Int{cell->x, cell->y, 0});
    return true;
  }
  PlaceAtFogCentre();
  return false;
}

void AdventureBoat::SetPosition(engine::Vector3Int cell) {
  mCurPositionX = cell.x;
  mCurPositionY = cell.y;
  GetObject().GetTransform().SetPosition(CellCentre(cell.x, cell.y));
}

void AdventureBoat::SetScale(float x, float y, float z) {
  GetObject().GetTransform().SetLocalScale({x, y, z});
}

int32_t AdventureBoat::GetStartDirection() const {
  const AdventureMap* map = AdventureMap::Get();
  const int32_t sizeX = map ? map->GetFogBounds().size.x : 0;
  return mMovingGrid + mCurPositionX - sizeX <= 2 ? 1 : -1;
}

int32_t AdventureBoat::GetReachDirection(int32_t targetX) const {
  // With mMovingGrid at 4, a target in column 5 gives -1 and one in column 6 gives 1.
  return targetX - mMovingGrid - 2 < 0 ? -1 : 1;
}

void AdventureBoat::SetFacing(int32_t direction) {
  TransformExtension::LocalScaleX(*this, static_cast<float>(direction));
}

// The sprays take the boat's whole colour, not only its alpha, so a tint on the boat reaches them
// too. Without a boat skeleton nothing changes, the sprays included.
void AdventureBoat::SetAlpha(float alpha) {
  engine::WorldSkeleton* boat = mSkeleton.Get();
  if (!boat) return;
  engine::Color color = boat->SkeletonColor();
  color.a = alpha;
  boat->SetSkeletonColor(color);
  if (engine::WorldSkeleton* spray = mSprayUp.Get()) spray->SetSkeletonColor(color);
  if (engine::WorldSkeleton* spray = mSprayDown.Get()) spray->SetSkeletonColor(color);
}

void AdventureBoat::PlaySprays() {
  auto play = [](engine::WorldSkeleton* spray, std::string_view start, std::string_view loop) {
    if (!spray || !spray->State()) return;
    // Set has to come before Queue: it replaces what track 0 is playing, and the loop then waits
    // behind the start animation.
    spray->State()->Set(0, start, false);
    spray->State()->Queue(0, loop, true, 0);
  };
  play(mSprayUp.Get(), "qibu_up", "chuhang_up");
  play(mSprayDown.Get(), "qibu_down", "chuhang_down");
}

void AdventureBoat::LoopSprays(std::string_view upAnimation, std::string_view downAnimation) {
  if (engine::WorldSkeleton* spray = mSprayUp.Get(); spray && spray->State())
    spray->State()->Set(0, upAnimation, true);
  if (engine::WorldSkeleton* spray = mSprayDown.Get(); spray && spray->State())
    spray->State()->Set(0, downAnimation, true);
}

// The glide runs outside the sequence, so both must be killed. Killing only one would leave the
// boat sailing without its fade, or let the closing step run after the move was stopped.
void AdventureBoat::StopMove() {
  mGlide.Kill();
  mSequence.Kill();
}

void AdventureBoat::LeaveCurrentLocation() {
  StopMove();
  const int32_t direction = GetStartDirection();
  SetFacing(direction);
  // From column 10 heading right with mMovingGrid at 4, the boat sails to the centre of column 14.
  // mCurPositionX stays 10, because only an arrival changes the cell.
  const engine::Vector3 target = CellCentre(mCurPositionX + direction * mMovingGrid, mCurPositionY);
  engine::Transform& transform = GetObject().GetTransform();
  const engine::Ref<AdventureBoat> self(this);
  mGlide = engine::TransformTween::Move(transform, target, kMoveSeconds)
               .SetEase(engine::Ease::InCubic)
               .OnComplete([self, target] {
                 if (self) self->GetObject().GetTransform().SetPosition(target);
               });
  engine::TweenManager& tweens = engine::TweenManager::Of(GetRuntime());
  mSequence = tweens.NewSequence();
  // The sequence starts together with the glide, so this wait of 1.2 s lasts as long as the
  // sailing; the 0.4 s fade follows, which puts the event at 1.6 s.
  mSequence.AppendWait(kMoveSeconds)
      .Append(tweens
                  .Value(1.0f, 0.0f, kFadeSeconds,
                         [self](float alpha) {
                           if (self) self->SetAlpha(alpha);
                         })
                  .SetEase(engine::Ease::OutCubic))
      .AppendCall([] {
        // Captures nothing from the boat, so the event needs only the bus to exist.
        if (EventComponent* bus = EventComponent::instance)
          bus->Fire(AdventureMapLeaveLocationEndEventArgs::EventId,
                    AdventureMapLeaveLocationEndEventArgs::Create());
      });
  PlaySprays();
}

void AdventureBoat::Move(int32_t targetX, int32_t targetY, std::function<void()> callback) {
  // Also cancels a departure still under way, so its leave event does not fire during the arrival.
  StopMove();
  for (const auto& spray : {mSprayUp, mSprayDown})
    if (engine::WorldSkeleton* skeleton = spray.Get()) skeleton->GetObject().SetActive(true);
  PlaySprays();
  const int32_t direction = GetReachDirection(targetX);
  // For a target in column 5 the direction is -1, so the boat starts at column 5 + 4 = 9 and sails
  // left; for column 10 it starts at column 6 and sails right.
  const engine::Vector3 start = CellCentre(targetX - mMovingGrid * direction, targetY);
  const engine::Vector3 target = CellCentre(targetX, targetY);
  const engine::Ref<AdventureBoat> self(this);
  engine::TweenManager& tweens = engine::TweenManager::Of(GetRuntime());
  mSequence = tweens.NewSequence();
  mSequence
      .AppendCall([self, start, target, direction] {
        if (!self) return;
        engine::Transform& transform = self->GetObject().GetTransform();
        // The boat is moved to the start before the glide is created, so that the tween sets out
        // from there and not from the old place.
        transform.SetPosition(start);
        self->SetFacing(direction);
        self->mGlide =
            engine::TransformTween::Move(transform, target, kMoveSeconds).SetEase(engine::Ease::OutCubic);
      })
      .Append(tweens
                  .Value(0.0f, 1.0f, kFadeSeconds,
                         [self](float alpha) {
                           if (self) self->SetAlpha(alpha);
                         })
                  .SetEase(engine::Ease::InCubic))
      .AppendWait(kMoveSeconds - kFadeSeconds)
      .AppendCall([self, targetX, targetY, target, callback = std::move(callback)] {
        if (!self) return;
        self->mCurPositionX = targetX;
        self->mCurPositionY = targetY;
        self->LoopSprays("idle_up", "idle_down");
        // The glide takes its last step after this call in the same frame: stand on the target now, so
        // what is stored is the cell's centre and not a point one step short of it.
        self->GetObject().GetTransform().SetPosition(target);
        self->StoreArrival(target);
        // Runs last, so the callback already sees the new cell and the stored position. An empty
        // callback is allowed.
        if (callback) callback();
      });
}

void AdventureBoat::StoreArrival(engine::Vector3 position) const {
  AdventureMapSave& save = AdventureMapSave::Get();
  // The scale is stored along with the position because the sign of its x carries the facing set
  // at the start of the arrival.
  const engine::Vector3 scale = GetObject().GetTransform().LocalScale();
  save.SetBoatPosition(position.x, position.y, position.z);
  save.SetBoatScale(scale.x, scale.y, scale.z);
  save.Save();
}

}  // namespace tv
