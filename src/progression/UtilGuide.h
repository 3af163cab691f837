#pragma once
// The guide's target finder (static): resolves a click path (["UI", window, child path] or
// ["PORT", child path]) to the object the player should click, and measures that target. Only what the
// jump guide uses exists yet: both operations forward to their hooks, which the guide's own work fills
// in (empty: nothing is answered, so a caller keeps asking). Main loop only.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace tv {

class UtilGuide {
 public:
  UtilGuide() = delete;

  using ClickPath = std::vector<std::string>;
  using SuccessCallback = std::function<void()>;
  // The target, or null for none. It may run in a later frame than the request.
  using TargetCallback = std::function<void(engine::Transform* target)>;

  // Answers in the same frame or later; a target not yet available answers nothing.
  static void GetClickTransform(const ClickPath& click, SuccessCallback success, TargetCallback target) {
    if (getClickTransformHook) getClickTransformHook(click, std::move(success), std::move(target));
  }
  // The target's clickable width and height in parentRect's local units and the world position of its
  // centre; a path it does not know leaves the outputs unchanged.
  static void GetTarget(const ClickPath& click, engine::Transform& target, engine::RectTransform* parentRect,
                        float& width, float& height, engine::Vector3& worldPosition) {
    if (getTargetHook) getTargetHook(click, target, parentRect, width, height, worldPosition);
  }

  static inline std::function<void(const ClickPath&, SuccessCallback, TargetCallback)> getClickTransformHook;
  static inline std::function<void(const ClickPath&, engine::Transform&, engine::RectTransform*, float&,
                                   float&, engine::Vector3&)>
      getTargetHook;
};

}  // namespace tv
