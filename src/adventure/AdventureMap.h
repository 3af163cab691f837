#pragma once
// The adventure's tile map: one scene object for every chapter, made from kTemplatePath and kept across
// scene loads. Only what the chapter module and the case machine call exists yet; the map's own work
// fills in the chapter's picture, its boat and camera and the answers to the case machine's start events.
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "framework/ClassName.h"
#include "framework/SingletonGameObject.h"

namespace tv {

class GameCase;

class AdventureMap : public SingletonGameObject<AdventureMap> {
 public:
  TV_CLASS_NAME(AdventureMap);

  static constexpr std::string_view kTemplatePath = "Adventure/AdventureMap.prefab";

  // Opens the current chapter's map.
  void OpenMap() {}
  // Closes the map.
  void HideMap() {}
  // Whether the case's output cell is the boat's current cell.
  bool CheckBoatPositionIsSame(const GameCase& /*gameCase*/) const { return false; }
  // Shows the whole uncovered sea.
  void FullMap() {}
  // Flies the progress trail from the boat to the bar at that interface position, then lets the map
  // screen animate the bar.
  void StartProgressTrail(engine::Vector3 /*barPosition*/, int32_t /*caseId*/) {}
};

}  // namespace tv
