#pragma once
// The guide's target finder (static): resolves a click path (["UI", window, child path] or
// ["PORT", child path]) to the object the player should click, and measures that target on the overlay.
// The beginner guide's overlay and the jump guide share it, with the tap helpers both overlays use. Main
// loop only.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/RectTransform.h"

namespace tv {

class UtilGuide {
 public:
  UtilGuide() = delete;

  using ClickPath = std::vector<std::string>;
  using SuccessCallback = std::function<void()>;
  // The target, or null for none. It may run in a later frame than the request.
  using TargetCallback = std::function<void(engine::Transform* target)>;

  // One try: a found target calls success, then target with it (a port target once the map's camera
  // has moved to it; success at once). No path, or one of an unknown kind (logged), calls both with
  // none. A target not available yet answers nothing (the guide's debug log names the wait), so the
  // caller asks again next frame.
  static void GetClickTransform(const ClickPath& click, SuccessCallback success, TargetCallback target);
  // The target's clickable width and height in parentRect's local units and the world position of its
  // centre on the overlay; a path it does not know leaves the outputs unchanged.
  static void GetTarget(const ClickPath& click, engine::Transform& target, engine::RectTransform* parentRect,
                        float& width, float& height, engine::Vector3& worldPosition);

  // The path as the logs show it: its parts joined with ".".
  static std::string ClickText(const ClickPath& click);
  // Whether the screen point lies in the width × height rectangle centred on the hand's local position,
  // in the backdrop's local units; points on the edges are inside.
  static bool IsOnTarget(const engine::RectTransform& backdrop, const engine::Transform& hand, float width,
                         float height, engine::Vector2 screen);
  // Passes the tap to the front element under the pointer that is not marked UIIgnoreRaycastAll, as a
  // click sent up its parent chain to the nearest handler. False when every element there is marked.
  static bool PassClickUnder(engine::Runtime& runtime, engine::PointerEvent& event);
};

}  // namespace tv
