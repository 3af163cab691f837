/*
 * Turns a sprite and its fill settings into triangles over the rectangle. The setters store a
 * value and mark the mesh dirty; BuildMesh works out the drawing area and texture coordinates,
 * then emits one quad or hands over to BuildFilled. Straight fills crop that quad, while radial
 * fills clip the rectangle against half-planes and fan out the polygon that remains. NativeSize
 * feeds both the preferred layout size and the aspect ratio that DrawingRect preserves.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

// Positive when b lies counter-clockwise of a, zero when they are parallel; the radial clipping
// tests rest on this sign.
float Cross(Vector2 a, Vector2 b) {
  return a.x * b.y - a.y * b.x;
}

// Angles run counter-clockwise from +x: 0 points right, 90 up.
Vector2 Direction(float degrees) {
  const float r = degrees * Mathf::kDeg2Rad;
  return {std::cos(r), std::sin(r)};
}

// Keeps the part of a convex polygon where side(p) >= 0.
template <class Side>
std::vector<Vector2> Clip(const std::vector<Vector2>& polygon, Side side) {
  // Edges are walked in order, so the winding survives. An empty polygon skips the loop and `% n`.
  std::vector<Vector2> out;
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    const Vector2 a = polygon[i];
    const Vector2 b = polygon[(i + 1) % n];
    const float sa = side(a);
    const float sb = side(b);
    if (sa >= 0.0f) out.push_back(a);
    // The edge crosses the line where side() reaches zero: with sa = 1 and sb = -3 that is 1 / 4
    // of the way from a to b. The signs differ here, so sa - sb cannot be zero.
    if ((sa >= 0.0f) != (sb >= 0.0f)) out.push_back(a + (b - a) * (sa / (sa - sb)));
  }
  return out;
}

void AddPolygon(MeshBuilder& builder, const std::vector<Vector2>& polygon, const Rect& area, const Rect& uv,
                Color32 color) {
  if (polygon.size() < 3) return;
  const int32_t start = builder.VertexCount();
  for (const Vector2& p : polygon) {
    const float u = area.width != 0.0f ? (p.x - area.x) / area.width : 0.0f;
    const float v = area.height != 0.0f ? (p.y - area.y) / area.height : 0.0f;
    builder.AddVertex({p.x, p.y, 0.0f}, color, {uv.x + u * uv.width, uv.y + v * uv.height, 0.0f, 0.0f});
  }
  for (int32_t k = 1; k + 1 < static_cast<int32_t>(polygon.size()); ++k)
    builder.AddTriangle(start, start + k, start + k + 1);
}

void AddRect(MeshBuilder& builder, const Rect& r, const Rect& uv, Color32 color) {
  const int32_t start = builder.VertexCount();
  builder.AddVertex({r.xMin(), r.yMin(), 0.0f}, color, {uv.xMin(), uv.yMin(), 0.0f, 0.0f});
  builder.AddVertex({r.xMin(), r.yMax(), 0.0f}, color, {uv.xMin(), uv.yMax(), 0.0f, 0.0f});
  builder.AddVertex({r.xMax(), r.yMax(), 0.0f}, color, {uv.xMax(), uv.yMax(), 0.0f, 0.0f});
  builder.AddVertex({r.xMax(), r.yMin(), 0.0f}, color, {uv.xMax(), uv.yMin(), 0.0f, 0.0f});
  builder.AddTriangle(start, start + 1, start + 2);
  builder.AddTriangle(start + 2, start + 3, start);
}

}  // namespace

// A new sprite can change NativeSize, hence the preferred size, so layout is marked as well as the
// mesh.
void Image::Changed() {
  MarkMeshDirty();
  MarkLayoutDirty();
}

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  if (sprite_ == sprite) return;
  sprite_ = std::move(sprite);
  Changed();
}

void Image::SetType(Type type) {
  type_ = type;
  MarkMeshDirty();
}

void Image::SetFillMethod(FillMethod method) {
  fillMethod_ = method;
  // The two linear methods must stay first in the enum for this comparison. An origin of 3 becomes
  // 1 on switching to Horizontal; the bound of 3 keeps BuildFilled's four-entry tables in range.
  fillOrigin_ = std::clamp<int32_t>(fillOrigin_, 0, method <= FillMethod::Vertical ? 1 : 3);
  MarkMeshDirty();
}

void Image::SetFillOrigin(int32_t origin) {
  fillOrigin_ = std::clamp<int32_t>(origin, 0, fillMethod_ <= FillMethod::Vertical ? 1 : 3);
  MarkMeshDirty();
}

void Image::SetFillAmount(float amount) {
  // NaN is taken as 0, since it would slip past the equality test here and the `<= 0` test in
  // BuildFilled.
  const float clamped = Mathf::Clamp01(std::isnan(amount) ? 0.0f : amount);
  if (fillAmount_ == clamped) return;
  fillAmount_ = clamped;
  MarkMeshDirty();
}

void Image::SetFillClockwise(bool on) {
  fillClockwise_ = on;
  MarkMeshDirty();
}

void Image::SetPreserveAspect(bool on) {
  preserveAspect_ = on;
  MarkMeshDirty();
}

float Image::PixelsPerUnit() const {
  const float spritePixels = sprite_ ? sprite_->PixelsPerUnit() : 100.0f;
  const Canvas* canvas = GetCanvas();
  const float reference = canvas ? canvas->ReferencePixelsPerUnit() : 100.0f;
  const float ratio = reference > 0.0f ? spritePixels / reference : 0.0f;
  // Falling back to 1 keeps the division in NativeSize valid. A sprite at 200 over a reference of
  // 100 gives 2, so 64 pixels span 32 units.
  return ratio > 0.0f && std::isfinite(ratio) ? ratio : 1.0f;
}

Vector2 Image::NativeSize() const {
  if (!sprite_) return Vector2::Zero();
  return sprite_->GetRect().size() / PixelsPerUnit();
}

void Image::FitNativeSize() {
  RectTransform* rect = GetRectTransform();
  if (!sprite_ || !rect) return;
  rect->SetAnchorMax(rect->AnchorMin());
  rect->SetSizeDelta(NativeSize());
}

Rect Image::SpriteUV() const {
  if (!sprite_ || !sprite_->GetTexture()) return {0.0f, 0.0f, 1.0f, 1.0f};
  const auto& texture = sprite_->GetTexture();
  const float w = static_cast<float>(texture->Width());
  const float h = static_cast<float>(texture->Height());
  if (w <= 0.0f || h <= 0.0f) return {0.0f, 0.0f, 1.0f, 1.0f};
  const Rect r = sprite_->GetRect();
  return {r.x / w, r.y / h, r.width / w, r.height / h};
}

Rect Image::DrawingRect() const {
  Rect r = GetRectTransform()->GetRect();
  const Vector2 native = NativeSize();
  if (!preserveAspect_ || native.x <= 0.0f || native.y <= 0.0f || r.width <= 0.0f || r.height <= 0.0f)
    return r;
  const Vector2 pivot = GetRectTransform()->Pivot();
  const float spriteRatio = native.x / native.y;
  const float rectRatio = r.width / r.height;
  // The sprite is relatively wider, so the width stays and the height shrinks. A 200 x 100 sprite
  // in a 100 x 100 rectangle gets height 50, and a pivot y of 0.5 moves it up by 25.
  if (spriteRatio > rectRatio) {
    const float old = r.height;
    r.height = r.width / spriteRatio;
    r.y += (old - r.height) * pivot.y;
  } else {
    const float old = r.width;
    r.width = r.height * spriteRatio;
    r.x += (old - r.width) * pivot.x;
  }
  return r;
}

void Image::BuildMesh(MeshBuilder& builder) {
  const Rect area = DrawingRect();
  const Rect uv = SpriteUV();
  if (type_ == Type::Filled) {
    BuildFilled(builder, area, uv);
    return;
  }
  AddRect(builder, area, uv, ToColor32(GetColor()));
}

void Image::BuildFilled(MeshBuilder& builder, const Rect& area, const Rect& uv) const {
  const Color32 color = ToColor32(GetColor());
  const float amount = fillAmount_;
  if (amount <= 0.0f) return;
  if (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical) {
    Rect part = area;
    Rect partUv = uv;
    if (fillMethod_ == FillMethod::Horizontal) {
      part.width = area.width * amount;
      // The texture coordinates shrink with the quad, so the sprite is cropped, not squeezed. In
      // an area from 0 to 100, amount 0.25 with origin 1 draws 75 to 100.
      partUv.width = uv.width * amount;
      if (fillOrigin_ == 1) {
        part.x = area.xMax() - part.width;
        partUv.x = uv.xMax() - partUv.width;
      }
    } else {
      part.height = area.height * amount;
      partUv.height = uv.height * amount;
      if (fillOrigin_ == 1) {
        part.y = area.yMax() - part.height;
        partUv.y = uv.yMax() - partUv.height;
      }
    }
    AddRect(builder, part, partUv, color);
    return;
  }

  // Radial: the rectangle cut to the sector swept from the start direction about the centre.
  Vector2 centre = area.center();
  float startAngle = 0.0f;
  float total = 360.0f;
  const bool cw = fillClockwise_;
  if (fillMethod_ == FillMethod::Radial90) {
    total = 90.0f;
    // Start directions chosen so a full 90 degree sweep stays inside the corner: from bottom-left,
    // clockwise runs 90 to 0 and counter-clockwise 0 to 90.
    static const float kCornerCw[4] = {90.0f, 0.0f, 270.0f, 180.0f};
    static const float kCornerCcw[4] = {0.0f, 270.0f, 180.0f, 90.0f};
    const Vector2 corners[4] = {{area.xMin(), area.yMin()},
                                {area.xMin(), area.yMax()},
                                {area.xMax(), area.yMax()},
                                {area.xMax(), area.yMin()}};
    centre = corners[fillOrigin_];
    startAngle = cw ? kCornerCw[fillOrigin_] : kCornerCcw[fillOrigin_];
  } else if (fillMethod_ == FillMethod::Radial180) {
    total = 180.0f;
    static const float kEdgeCw[4] = {180.0f, 90.0f, 0.0f, 270.0f};
    static const float kEdgeCcw[4] = {0.0f, 270.0f, 180.0f, 90.0f};
    // Built before `centre` is overwritten below, because the edge midpoints come from the area's
    // centre.
    const Vector2 edges[4] = {
        {centre.x, area.yMin()}, {area.xMin(), centre.y}, {centre.x, area.yMax()}, {area.xMax(), centre.y}};
    centre = edges[fillOrigin_];
    startAngle = cw ? kEdgeCw[fillOrigin_] : kEdgeCcw[fillOrigin_];
  } else {
    static const float kTowards[4] = {270.0f, 0.0f, 90.0f, 180.0f};
    startAngle = kTowards[fillOrigin_];
  }
  const std::vector<Vector2> box = {{area.xMin(), area.yMin()},
                                    {area.xMin(), area.yMax()},
                                    {area.xMax(), area.yMax()},
                                    {area.xMax(), area.yMin()}};
  const float sign = cw ? -1.0f : 1.0f;
  float swept = amount * total;
  float from = startAngle;
  // Sectors of at most 180 degrees are convex: the box clipped by two half-planes.
  while (swept > 0.0f) {
    // At amount 0.75 a Radial360 fill sweeps 270 degrees, drawn as pieces of 180 and 90.
    const float part = std::min(swept, 180.0f);
    const Vector2 d0 = Direction(from);
    const Vector2 d1 = Direction(from + sign * part);
    std::vector<Vector2> polygon = Clip(box, [&](Vector2 p) { return sign * Cross(d0, p - centre); });
    // At exactly 180 degrees d1 is opposite to d0 and both tests describe the same half-plane, so
    // the second clip would add nothing but rounding noise.
    if (part < 180.0f) polygon = Clip(polygon, [&](Vector2 p) { return sign * Cross(p - centre, d1); });
    AddPolygon(builder, polygon, area, uv, color);
    from += sign * part;
    swept -= part;
  }
}

}  // namespace engine
