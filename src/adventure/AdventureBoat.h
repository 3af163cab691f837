#pragma once
// The player's boat on the adventure map: leaves its place and arrives at a case's cell as the map's
// answers to the case machine, fading in and out with its two sprays. Its cell changes only when an
// arrival ends or the map places it; after each arrival the position and facing (the sign of the x
// scale) are stored for the open chapter and saved.
#include <cstdint>
#include <functional>
#include <string_view>

#include "engine/anim/WorldSkeleton.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "framework/ClassName.h"

namespace tv {

class AdventureBoat : public engine::Behaviour {
 public:
  TV_CLASS(AdventureBoat, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr float kMoveSeconds = 1.2f;
  static constexpr float kFadeSeconds = 0.4f;

  // The chapter's start text. Empty or "0": the centre of the fog map's cell bounds read as a map
  // position, the current cell the one holding it. "x,y": that cell and its centre. Anything else is
  // placed as the empty text and answers false, so the caller can name the chapter in its error.
  bool SetPosition(std::string_view startPosition);
  void SetPosition(engine::Vector3Int cell);
  void SetScale(float x, float y, float z);
  int32_t GetCurPositionX() const { return mCurPositionX; }
  int32_t GetCurPositionY() const { return mCurPositionY; }
  // +1 (right) unless the boat is within mMovingGrid + 2 of the fog map's right edge.
  int32_t GetStartDirection() const;
  // −1 (entering from the right) for a target in the first mMovingGrid + 2 columns, else +1.
  int32_t GetReachDirection(int32_t targetX) const;
  // Sails mMovingGrid cells out over 1.2 s, fading from 0.4 s before the end; fires the leave end event
  // after 1.6 s. The cell stays.
  void LeaveCurrentLocation();
  // Glides in from mMovingGrid cells away over 1.2 s, fading in; at 1.2 s the cell becomes the target,
  // the boat stands on its centre, position and scale are stored and saved and the callback runs.
  void Move(int32_t targetX, int32_t targetY, std::function<void()> callback);
  // Ends every move and fade of the boat without their end steps.
  void StopMove();

  engine::Ref<engine::WorldSkeleton> mSkeleton;
  engine::Ref<engine::WorldSkeleton> mSprayUp;
  engine::Ref<engine::WorldSkeleton> mSprayDown;
  int32_t mMovingGrid = 4;
  int32_t mCurPositionX = 0;
  int32_t mCurPositionY = 0;

 private:
  engine::Vector3 CellCentre(int32_t x, int32_t y) const;
  void PlaceAtFogCentre();
  // Stores the boat's place for the open chapter and saves the map record.
  void StoreArrival(engine::Vector3 position) const;
  void SetFacing(int32_t direction);
  void SetAlpha(float alpha);
  // Each spray plays its start once, then loops its sailing animation.
  void PlaySprays();
  void LoopSprays(std::string_view upAnimation, std::string_view downAnimation);

  engine::Tween mGlide;
  engine::Sequence mSequence;
};

}  // namespace tv
