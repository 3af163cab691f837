#pragma once
// One pointer (a finger) as the event system tracks it, handed to every handler it reaches.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace engine {

class Projector;

// One thing under a pointer; see EventSystem::HitsUnder for the front-to-back order.
struct PointerHit {
  Ref<Object> object;
  Ref<Component> tester;  // the hit tester that found it
  float distance = 0.0f;  // along the pointer's ray; 0 on an overlay
  Vector3 worldPosition;
  Vector2 screenPosition;
  int32_t category = 0;  // 0 overlay canvases, 1 camera and world canvases, 2 other hit testers
  int32_t sortingLayer = 0;
  int32_t sortingOrder = 0;
  // A world hit's renderer's own layer and order inside its sorting group (without a group, the same
  // as sortingLayer and sortingOrder); 0 on canvas hits.
  int32_t layerInGroup = 0;
  int32_t orderInGroup = 0;
  int64_t group = 0;  // the root canvas's object id: depth only orders hits of one canvas tree
  int32_t depth = 0;  // drawing order inside its canvas tree; later drawn (higher) is nearer

  bool IsValid() const { return static_cast<bool>(object); }
};

struct PointerEvent {
  int32_t pointerId = 0;
  Vector2 position;
  Vector2 pressPosition;
  // Movement since the previous frame, in screen pixels.
  Vector2 delta;
  PointerHit currentHit;
  PointerHit pressHit;
  bool dragging = false;
  bool eligibleForClick = false;

  Ref<Object> pointerEnter;     // the object under the pointer that last got enter
  Ref<Object> pointerPress;     // the press target (down or click handler)
  Ref<Object> rawPointerPress;  // the object hit at the press
  Ref<Object> pointerDrag;      // the nearest drag handler at the press
  std::vector<Ref<Object>> hovered;

  // The camera the press went through (its hit tester's projector); null on an overlay or when the
  // camera is gone.
  Projector* PressProjector() const;
  // The camera of the current hit, likewise.
  Projector* CurrentProjector() const;
};

}  // namespace engine
