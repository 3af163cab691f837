/*
 * Builds tweens for sprite, material and skeleton colours and for a camera's orthographic size.
 * Each function gives Tween::To a target, a getter, a setter, an end value and a duration, and the
 * tween then works through the target's own accessors. The two skeleton kinds share a pair of
 * templates, while the material tweens go through the renderer's own material copy.
 */
#include "engine/tween/RenderTween.h"

#include <utility>

#include "engine/anim/UiSkeleton.h"
#include "engine/anim/WorldSkeleton.h"
#include "engine/assets/Material.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// Works for any type with SkeletonColor and SetSkeletonColor, so both skeleton overloads of Fade
// end here.
template <class S>
Tween SkeletonFade(S& skeleton, float alpha, float duration) {
  return Tween::To(
      skeleton, [](S& s) { return s.SkeletonColor().a; },
      [](S& s, float v) {
        // The colour is read afresh at every set and just its alpha replaced, so red, green and
        // blue changed meanwhile are kept.
        Color c = s.SkeletonColor();
        c.a = v;
        s.SetSkeletonColor(c);
      },
      alpha, duration);
}

template <class S>
Tween SkeletonColorTo(S& skeleton, Color end, float duration) {
  return Tween::To(
      skeleton, [](S& s) { return s.SkeletonColor(); }, [](S& s, const Color& v) { s.SetSkeletonColor(v); },
      end, duration);
}

}  // namespace

Tween RenderTween::Fade(SpriteRenderer& renderer, float alpha, float duration) {
  return Tween::To(
      renderer, [](SpriteRenderer& r) { return r.GetColor().a; },
      [](SpriteRenderer& r, float v) {
        Color c = r.GetColor();
        c.a = v;
        r.SetColor(c);
      },
      alpha, duration);
}

Tween RenderTween::ColorTo(SpriteRenderer& renderer, Color end, float duration) {
  // The setter stores the whole colour, alpha included, so with a Fade running on the same
  // renderer the later write decides the alpha.
  return Tween::To(
      renderer, [](SpriteRenderer& r) { return r.GetColor(); },
      [](SpriteRenderer& r, const Color& v) { r.SetColor(v); }, end, duration);
}

Tween RenderTween::MaterialFade(Renderer& renderer, float alpha, float duration, std::string property) {
  return Tween::To(
      renderer,
      [property](Renderer& r) {
        // GetMaterial switches the renderer to its own copy on first use, so the fade does not
        // reach others sharing the material. Without a material the getter reads 0 and the setter
        // does nothing.
        Material* m = r.GetMaterial();
        return m ? m->GetColor(property).a : 0.0f;
      },
      [property](Renderer& r, float v) {
        if (Material* m = r.GetMaterial()) {
          Color c = m->GetColor(property);
          c.a = v;
          // This changes the material, not the overrides, so EffectiveColor still returns a colour
          // override set for the same property.
          m->SetColor(property, c);
        }
      },
      alpha, duration);
}

Tween RenderTween::MaterialColor(Renderer& renderer, Color end, float duration, std::string property) {
  return Tween::To(
      renderer,
      [property](Renderer& r) {
        Material* m = r.GetMaterial();
        return m ? m->GetColor(property) : Color::Clear();
      },
      [property](Renderer& r, const Color& v) {
        // Replaces all of the property's colour, alpha too, where MaterialFade keeps the other
        // channels.
        if (Material* m = r.GetMaterial()) m->SetColor(property, v);
      },
      end, duration);
}

Tween RenderTween::OrthographicSize(Camera& camera, float size, float duration) {
  return Tween::To(
      camera, [](Camera& c) { return c.OrthographicSize(); },
      [](Camera& c, float v) { c.SetOrthographicSize(v); }, size, duration);
}

Tween RenderTween::Fade(UiSkeleton& skeleton, float alpha, float duration) {
  return SkeletonFade(skeleton, alpha, duration);
}

Tween RenderTween::Fade(WorldSkeleton& skeleton, float alpha, float duration) {
  return SkeletonFade(skeleton, alpha, duration);
}

Tween RenderTween::ColorTo(UiSkeleton& skeleton, Color end, float duration) {
  return SkeletonColorTo(skeleton, end, duration);
}

Tween RenderTween::ColorTo(WorldSkeleton& skeleton, Color end, float duration) {
  return SkeletonColorTo(skeleton, end, duration);
}

}  // namespace engine
