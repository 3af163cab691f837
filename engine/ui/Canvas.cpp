/*
 * Places and scales a root canvas's rectangle to fill the screen or a camera's view, and finds the
 * canvas that governs an object. Layout setters store a value and go through SettingsChanged to
 * PlaceRoot, which acts only on an enabled root canvas outside World mode. PlaceRoot takes the
 * pixel area from ViewPixels and the pixels per canvas unit from ScaleFactor; RootSize is their
 * quotient. Nested canvases take their scale from the root, and their sorting from above unless
 * they override it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/CanvasHitTester.h"
#include "engine/ui/CanvasUpdates.h"
#include "engine/ui/Projector.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// The rotation whose right, up and forward axes are the given orthonormal vectors.
Quaternion FromAxes(Vector3 right, Vector3 up, Vector3 forward) {
  const float m00 = right.x, m10 = right.y, m20 = right.z;
  const float m01 = up.x, m11 = up.y, m21 = up.z;
  const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch solves for a large component first, with s four times that component, so the
  // divisions stay away from zero. Identity axes give trace 3, s = 4 and w = 1; a half turn about
  // x gives trace -1, takes the next branch and gets s = 4 and x = 1.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

// NaN fails the first comparison, so it is rejected along with zero, negative and infinite values.
bool Usable(float value) {
  return value > 0.0f && std::isfinite(value);
}

}  // namespace

void Canvas::Awake() {
  if (!GetObject().GetComponent<CanvasHitTester>()) GetObject().AddComponent<CanvasHitTester>();
}

void Canvas::OnEnable() {
  GetRuntime().Service<CanvasUpdates>().AddCanvas(*this);
  SettingsChanged();
}

void Canvas::OnDisable() {
  if (auto* rect = RectTransform::Of(GetObject())) rect->Refresh();
}

void Canvas::SetRenderMode(RenderMode mode) {
  renderMode_ = mode;
  SettingsChanged();
}

Projector* Canvas::WorldCamera() const {
  // The camera is held as a component, so its projector side is recovered by a cast at each call;
  // an unset camera gives null.
  return dynamic_cast<Projector*>(worldCamera_.Get());
}

void Canvas::SetWorldCamera(Projector* projector) {
  // A refused projector leaves the earlier camera in place, while null clears it.
  if (projector && !dynamic_cast<Component*>(projector)) {
    Log::Warning("Canvas '" + GetObject().Name() + "': a projector must be a component");
    return;
  }
  worldCamera_ = projector ? dynamic_cast<Component*>(projector) : nullptr;
  SettingsChanged();
}

void Canvas::SetPlaneDistance(float distance) {
  planeDistance_ = distance;
  SettingsChanged();
}

void Canvas::SetScaleMode(ScaleMode mode) {
  scaleMode_ = mode;
  SettingsChanged();
}

void Canvas::SetScaleFactorSetting(float factor) {
  scaleFactorSetting_ = factor;
  SettingsChanged();
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
  referenceResolution_ = resolution;
  SettingsChanged();
}

void Canvas::SetMatchWidthOrHeight(float match) {
  match_ = match;
  SettingsChanged();
}

void Canvas::SetPixelPerfect(bool on) {
  pixelPerfect_ = on;
  // Placement does not depend on this setting, so only the meshes are marked.
  GetRuntime().Service<CanvasUpdates>().MarkMeshesBelow(GetObject());
}

void Canvas::SettingsChanged() {
  // On an inactive canvas the new value is just stored; OnEnable comes through here again and
  // applies it.
  if (IsActiveAndEnabled()) PlaceRoot();
}

int32_t Canvas::EffectiveSortingLayer() const {
  // The parent cannot be null here, because a canvas without one is a root.
  if (!overrideSorting_ && !IsRootCanvas()) return ParentCanvas()->EffectiveSortingLayer();
  // Layers come from the project settings; an unknown name sorts as Default.
  AssetStore& store = GetRuntime().Service<AssetStore>();
  const int32_t index = store.SortingLayerIndex(sortingLayerName_);
  return index >= 0 ? index : std::max(store.SortingLayerIndex("Default"), 0);
}

int32_t Canvas::EffectiveSortingOrder() const {
  if (!overrideSorting_ && !IsRootCanvas()) return ParentCanvas()->EffectiveSortingOrder();
  return sortingOrder_;
}

Canvas* Canvas::ParentCanvas() const {
  // The search starts at the parent object, so a second canvas on the same object does not count
  // as a parent.
  const Object* parent = GetObject().Parent();
  return parent ? Of(*parent) : nullptr;
}

Canvas* Canvas::Of(const Object& object) {
  // Disabled canvases are passed over, so disabling one hands its nested canvases to the next
  // enabled one above, or makes them roots.
  for (const Object* o = &object; o; o = o->Parent())
    for (Canvas* canvas : o->GetComponents<Canvas>())
      if (canvas->IsEnabled()) return canvas;
  return nullptr;
}

bool Canvas::IsRootCanvas() const {
  return ParentCanvas() == nullptr;
}

Canvas* Canvas::RootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  while (Canvas* above = root->ParentCanvas()) root = above;
  return root;
}

Vector2 Canvas::ViewPixels() const {
  // Camera mode without a projector falls back to the screen size.
  if (renderMode_ == RenderMode::Camera)
    if (const Projector* projector = WorldCamera()) return ToVector2(projector->PixelSize());
  return ToVector2(GetRuntime().ScreenSize());
}

float Canvas::ScaleFactor() const {
  if (!IsRootCanvas()) return RootCanvas()->ScaleFactor();
  if (renderMode_ == RenderMode::World) return 1.0f;
  if (scaleMode_ == ScaleMode::ConstantPixelSize)
    return Usable(scaleFactorSetting_) ? scaleFactorSetting_ : 1.0f;
  const Vector2 view = ViewPixels();
  const Vector2 reference = referenceResolution_;
  // Both sizes are divisors or go into a logarithm below, so a bad one yields a scale of 1.
  if (!Usable(view.x) || !Usable(view.y) || !Usable(reference.x) || !Usable(reference.y)) return 1.0f;
  const float match = Mathf::Clamp01(match_);
  float scale;
  // The pure cases are exact ratios; the blend is the weighted mean of the two in log space.
  if (match <= 0.0f) {
    scale = view.x / reference.x;
  } else if (match >= 1.0f) {
    scale = view.y / reference.y;
  } else {
    // A 1600 x 600 view over an 800 x 600 reference has logs 1 and 0; a match of 0.5 blends them
    // to 0.5, a scale of about 1.41.
    const float blend =
        (1.0f - match) * std::log2(view.x / reference.x) + match * std::log2(view.y / reference.y);
    scale = std::pow(2.0f, blend);
  }
  // Extreme ratios can still overflow or shrink to zero, and RootSize divides by this result.
  return Usable(scale) ? scale : 1.0f;
}

Vector2 Canvas::RootSize() const {
  return ViewPixels() / ScaleFactor();
}

bool Canvas::DrivesRootRect() const {
  return renderMode_ != RenderMode::World && IsEnabled() && IsRootCanvas();
}

void Canvas::UpdateNow() {
  GetRuntime().Service<CanvasUpdates>().Run();
}

void Canvas::PlaceRoot() {
  if (!DrivesRootRect()) return;
  RectTransform* rect = RectTransform::Of(GetObject());
  if (!rect) return;
  const float scale = ScaleFactor();
  const Vector2 view = ViewPixels();
  const Vector2 pivot = rect->Pivot();
  Vector3 position{pivot.x * view.x, pivot.y * view.y, 0.0f};
  Quaternion rotation = Quaternion::Identity();
  Vector3 scales{scale, scale, scale};

  const Projector* projector = renderMode_ == RenderMode::Camera ? WorldCamera() : nullptr;
  if (projector) {
    const float d = planeDistance_;
    // Despite its name this is the world point under the pivot, which is the centre only for a
    // pivot of (0.5, 0.5).
    const Vector3 centre = projector->ScreenToWorldPoint({pivot.x * view.x, pivot.y * view.y, d});
    const Vector3 origin = projector->ScreenToWorldPoint({0.0f, 0.0f, d});
    const Vector3 right = projector->ScreenToWorldPoint({view.x, 0.0f, d}) - origin;
    const Vector3 up = projector->ScreenToWorldPoint({0.0f, view.y, d}) - origin;
    const Vector2 size = RootSize();
    // World units per canvas unit: a view 10 world units wide at the plane and 1000 canvas units
    // across gives 0.01. An empty view would divide by zero, so it gets 1.
    const float unit = size.x > 0.0f ? right.Magnitude() / size.x : 1.0f;
    position = centre;
    const Vector3 r = right.Normalized();
    const Vector3 u = up.Normalized();
    rotation = FromAxes(r, u, Vector3::Cross(r, u));
    scales = {unit, unit, unit};
  }

  // The flag must be cleared again after the writes. Unchanged values are not written, and the
  // single Refresh follows in either case.
  rect->silent_ = true;
  if (!(rect->LocalScale() == scales)) rect->SetLocalScale(scales);
  if (!(rect->Rotation() == rotation)) rect->SetRotation(rotation);
  if (!(rect->Position() == position)) rect->SetPosition(position);
  rect->silent_ = false;
  rect->Refresh();
}

}  // namespace engine
