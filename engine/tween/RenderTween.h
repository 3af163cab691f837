#pragma once
// Tweens of world drawing, each bound to its component: a sprite renderer's alpha and colour, a
// colour property of a renderer's own material copy (made on the first change, so the shared asset is
// left alone; "_Color" unless named), a camera's orthographic size, and the alpha and colour of
// skeletons drawn in a canvas or in the world.
#include <string>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class Camera;
class Renderer;
class SpriteRenderer;
class UiSkeleton;
class WorldSkeleton;

class RenderTween final {
 public:
  RenderTween() = delete;

  static Tween Fade(SpriteRenderer& renderer, float alpha, float duration);
  static Tween ColorTo(SpriteRenderer& renderer, Color end, float duration);

  // A renderer without a material keeps its tween running but changes nothing.
  static Tween MaterialFade(Renderer& renderer, float alpha, float duration, std::string property = "_Color");
  static Tween MaterialColor(Renderer& renderer, Color end, float duration, std::string property = "_Color");

  static Tween OrthographicSize(Camera& camera, float size, float duration);

  static Tween Fade(UiSkeleton& skeleton, float alpha, float duration);
  static Tween Fade(WorldSkeleton& skeleton, float alpha, float duration);
  static Tween ColorTo(UiSkeleton& skeleton, Color end, float duration);
  static Tween ColorTo(WorldSkeleton& skeleton, Color end, float duration);
};

}  // namespace engine
