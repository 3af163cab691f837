/*
 * Builds tweens for interface components by handing Tween::To a getter, a setter and an end value,
 * and returns the handle it makes. The type of the end value picks the tweened type, so getter and
 * setter must fit it. The component is not read or written at the call: ValueNode calls the getter
 * when the tween first moves past its delay, and the setter at each pass it plays. No state is
 * kept between calls, and end values are passed on without a range check.
 */
#include "engine/tween/UiTween.h"

#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"

namespace engine {

Tween UiTween::AnchorPos(RectTransform& rect, Vector2 end, float duration) {
  return Tween::To(
      rect, [](RectTransform& r) { return r.AnchoredPosition(); },
      [](RectTransform& r, const Vector2& v) { r.SetAnchoredPosition(v); }, end, duration);
}

Tween UiTween::AnchorPosX(RectTransform& rect, float x, float duration) {
  return Tween::To(
      rect, [](RectTransform& r) { return r.AnchoredPosition().x; },
      [](RectTransform& r, float v) {
        // The other axis is read afresh at each write, not stored at the start, so an x and a y
        // tween can run on one rectangle together. With y at 30, an x tween passing 50 writes {50,
        // 30}.
        r.SetAnchoredPosition({v, r.AnchoredPosition().y});
      },
      x, duration);
}

Tween UiTween::AnchorPosY(RectTransform& rect, float y, float duration) {
  return Tween::To(
      rect, [](RectTransform& r) { return r.AnchoredPosition().y; },
      [](RectTransform& r, float v) {
        r.SetAnchoredPosition({r.AnchoredPosition().x, v});
      },
      y, duration);
}

Tween UiTween::Size(RectTransform& rect, Vector2 end, float duration) {
  return Tween::To(
      rect, [](RectTransform& r) { return r.SizeDelta(); },
      [](RectTransform& r, const Vector2& v) { r.SetSizeDelta(v); }, end, duration);
}

Tween UiTween::Width(RectTransform& rect, float width, float duration) {
  return Tween::To(
      rect, [](RectTransform& r) { return r.SizeDelta().x; },
      [](RectTransform& r, float v) {
        // The height written back is the current one, which lets a Height tween run alongside.
        r.SetSizeDelta({v, r.SizeDelta().y});
      },
      width, duration);
}

Tween UiTween::Height(RectTransform& rect, float height, float duration) {
  return Tween::To(
      rect, [](RectTransform& r) { return r.SizeDelta().y; },
      [](RectTransform& r, float v) {
        r.SetSizeDelta({r.SizeDelta().x, v});
      },
      height, duration);
}

Tween UiTween::Fade(CanvasGroup& group, float alpha, float duration) {
  return Tween::To(
      group, [](CanvasGroup& g) { return g.Alpha(); }, [](CanvasGroup& g, float v) { g.SetAlpha(v); }, alpha,
      duration);
}

Tween UiTween::Fade(Graphic& graphic, float alpha, float duration) {
  return Tween::To(
      graphic, [](Graphic& g) { return g.GetColor().a; },
      [](Graphic& g, float v) {
        // The colour is set as a whole, so the current one is copied and only its alpha replaced;
        // a change of red, green or blue made during the fade is kept.
        Color c = g.GetColor();
        c.a = v;
        g.SetColor(c);
      },
      alpha, duration);
}

// Alpha is part of the tweened value, so this competes with a Fade on the same graphic. Tweens run
// in creation order, so a Fade made after this one has the last word on alpha.
Tween UiTween::ColorTo(Graphic& graphic, Color end, float duration) {
  return Tween::To(
      graphic, [](Graphic& g) { return g.GetColor(); }, [](Graphic& g, const Color& v) { g.SetColor(v); },
      end, duration);
}

Tween UiTween::FillAmount(Image& image, float amount, float duration) {
  return Tween::To(
      image, [](Image& i) { return i.FillAmount(); }, [](Image& i, float v) { i.SetFillAmount(v); }, amount,
      duration);
}

Tween UiTween::NormalizedPosition(ScrollRect& scroll, Vector2 end, float duration) {
  return Tween::To(
      scroll, [](ScrollRect& s) { return s.NormalizedPosition(); },
      [](ScrollRect& s, const Vector2& v) { s.SetNormalizedPosition(v); }, end, duration);
}

Tween UiTween::HorizontalNormalizedPosition(ScrollRect& scroll, float end, float duration) {
  return Tween::To(
      scroll, [](ScrollRect& s) { return s.HorizontalNormalizedPosition(); },
      [](ScrollRect& s, float v) { s.SetHorizontalNormalizedPosition(v); }, end, duration);
}

Tween UiTween::VerticalNormalizedPosition(ScrollRect& scroll, float end, float duration) {
  return Tween::To(
      scroll, [](ScrollRect& s) { return s.VerticalNormalizedPosition(); },
      [](ScrollRect& s, float v) { s.SetVerticalNormalizedPosition(v); }, end, duration);
}

Tween UiTween::ScrollPosition(RecyclingList& list, float position, float duration) {
  return Tween::To(
      list, [](RecyclingList& l) { return l.ScrollPosition(); },
      [](RecyclingList& l, float v) { l.SetScrollPosition(v); }, position, duration);
}

Tween UiTween::ScrollbarValue(Scrollbar& scrollbar, float value, float duration) {
  return Tween::To(
      scrollbar, [](Scrollbar& s) { return s.Value(); }, [](Scrollbar& s, float v) { s.SetValue(v); }, value,
      duration);
}

}  // namespace engine
