/*
 * Turns a label's string and style settings into quads, and measures the size the label would like
 * to have. Each setter stores a changed value and marks both mesh and layout dirty, while an equal
 * value costs no rebuild. Measuring and mesh building both hand GetLayoutSettings to a generator,
 * but to separate ones, so a size query leaves the layout behind the mesh alone. Generators answer
 * in canvas pixels, which are divided by PixelsPerUnit to get local units.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/assets/Font.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Text::Changed() {
  MarkMeshDirty();
  MarkLayoutDirty();
}

void Text::SetText(std::string text) {
  if (text_ == text) return;
  text_ = std::move(text);
  Changed();
}

void Text::SetFont(std::shared_ptr<Font> font) {
  if (font_ == font) return;
  font_ = std::move(font);
  Changed();
}

void Text::SetFontSize(int32_t size) {
  // Clamping comes before the comparison, so setting -5 on a size of 0 changes nothing and
  // triggers no rebuild.
  size = std::max<int32_t>(0, size);
  if (fontSize_ == size) return;
  fontSize_ = size;
  Changed();
}

void Text::SetFontStyle(FontStyle style) {
  if (fontStyle_ == style) return;
  fontStyle_ = style;
  Changed();
}

void Text::SetLineSpacing(float spacing) {
  if (lineSpacing_ == spacing) return;
  lineSpacing_ = spacing;
  Changed();
}

void Text::SetRichText(bool on) {
  if (richText_ == on) return;
  richText_ = on;
  Changed();
}

void Text::SetAlignment(TextAnchor alignment) {
  if (alignment_ == alignment) return;
  alignment_ = alignment;
  Changed();
}

void Text::SetHorizontalOverflow(HorizontalWrap wrap) {
  if (horizontalOverflow_ == wrap) return;
  horizontalOverflow_ = wrap;
  Changed();
}

void Text::SetVerticalOverflow(VerticalWrap wrap) {
  if (verticalOverflow_ == wrap) return;
  verticalOverflow_ = wrap;
  Changed();
}

float Text::PixelsPerUnit() const {
  const Canvas* canvas = GetCanvas();
  return canvas ? canvas->ScaleFactor() : 1.0f;
}

TextSettings Text::GetLayoutSettings(Vector2 extents) const {
  TextSettings s;
  s.font = font_;
  s.fontSize = fontSize_;
  s.fontStyle = fontStyle_;
  s.lineSpacing = lineSpacing_;
  s.richText = richText_;
  s.alignment = alignment_;
  s.horizontalOverflow = horizontalOverflow_;
  s.verticalOverflow = verticalOverflow_;
  s.color = GetColor();
  s.extents = extents;
  const RectTransform* rect = GetRectTransform();
  s.pivot = rect ? rect->Pivot() : Vector2{0.5f, 0.5f};
  s.scaleFactor = PixelsPerUnit();
  return s;
}

float Text::PreferredWidth() const {
  if (!font_) return 0.0f;
  return layoutGenerator_.PreferredWidth(text_, GetLayoutSettings(Vector2::Zero())) / PixelsPerUnit();
}

float Text::PreferredHeight() const {
  if (!font_) return 0.0f;
  const RectTransform* rect = GetRectTransform();
  // The height depends on the current width through wrapping, so the width has to be settled
  // first. Without a rectangle the width is 0, which turns wrapping off.
  const float width = rect ? rect->GetRect().width : 0.0f;
  return layoutGenerator_.PreferredHeight(text_, GetLayoutSettings({width, 0.0f})) / PixelsPerUnit();
}

Vector2 Text::PixelSnapOffset(const TextGenerator& generator) const {
  const Canvas* canvas = GetCanvas();
  if (!canvas || !canvas->RootCanvas()->PixelPerfect() || generator.Vertices().empty())
    return Vector2::Zero();
  // A first vertex at x 10.3 gives an offset of -0.3. The whole mesh takes this one shift, so the
  // spacing between glyphs is kept.
  const Vector3 first = generator.Vertices().front().position;
  return {static_cast<float>(Mathf::RoundToInt(first.x)) - first.x,
          static_cast<float>(Mathf::RoundToInt(first.y)) - first.y};
}

void Text::BuildMesh(MeshBuilder& builder) {
  if (!font_) return;
  const RectTransform* rect = GetRectTransform();
  if (!meshGenerator_.Populate(text_, GetLayoutSettings(rect->GetRect().size()))) return;
  const auto& vertices = meshGenerator_.Vertices();
  const float unitsPerPixel = 1.0f / PixelsPerUnit();
  const Vector2 snap = PixelSnapOffset(meshGenerator_);
  std::array<UIVertex, 4> quad;
  for (size_t i = 0; i < vertices.size(); ++i) {
    UIVertex v = vertices[i];
    // The snap is in canvas pixels, so it is added before scaling: at scale 2, x 20.4 with snap
    // -0.4 becomes 20, then 10 local units.
    v.position = {(v.position.x + snap.x) * unitsPerPixel, (v.position.y + snap.y) * unitsPerPixel, 0.0f};
    quad[i % 4] = v;
    if (i % 4 == 3) builder.AddQuad(quad);
  }
}

}  // namespace engine
