#pragma once
// Tweens of interface elements, each bound to its component: anchored position (both axes, x or y),
// size (the rectangle's size delta: both, width or height), the alpha of a canvas group, the alpha and
// colour of a graphic (images, texts, interface skeletons), an image's fill amount, a scroll rect's
// normalised position (both axes, horizontal or vertical), a scrollbar's value and a recycling list's
// scroll position (set as a user would, so their change signals fire).
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RecyclingList;
class RectTransform;
class Scrollbar;
class ScrollRect;

class UiTween final {
 public:
  UiTween() = delete;

  static Tween AnchorPos(RectTransform& rect, Vector2 end, float duration);
  static Tween AnchorPosX(RectTransform& rect, float x, float duration);
  static Tween AnchorPosY(RectTransform& rect, float y, float duration);
  static Tween Size(RectTransform& rect, Vector2 end, float duration);
  static Tween Width(RectTransform& rect, float width, float duration);
  static Tween Height(RectTransform& rect, float height, float duration);

  static Tween Fade(CanvasGroup& group, float alpha, float duration);
  static Tween Fade(Graphic& graphic, float alpha, float duration);
  static Tween ColorTo(Graphic& graphic, Color end, float duration);
  static Tween FillAmount(Image& image, float amount, float duration);
  static Tween NormalizedPosition(ScrollRect& scroll, Vector2 end, float duration);
  static Tween HorizontalNormalizedPosition(ScrollRect& scroll, float end, float duration);
  static Tween VerticalNormalizedPosition(ScrollRect& scroll, float end, float duration);
  static Tween ScrollbarValue(Scrollbar& scrollbar, float value, float duration);
  static Tween ScrollPosition(RecyclingList& list, float position, float duration);
};

}  // namespace engine
