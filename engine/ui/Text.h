#pragma once
// A text label with a deterministic metric, so layouts and tests agree on every platform.
//
// Metric (sizes in points: the font size, or a rich-text <size=N>):
//  - Advance: CJK ideographs, kana, Hangul and full-width forms (see IsFullWidth) 1.0 x size; every
//    other character 0.5 x size, spaces included; a line break and the second unit of a surrogate pair
//    0; a <quad size=N width=W /> N x W. Glyph boxes are `size` high (a quad N high).
//  - Line pitch: 1.25 x the largest size on the line x line spacing (an empty line uses the font
//    size). The line's largest glyph box is centred in its pitch; smaller glyphs stand on its bottom.
//  - Lines run down from the rectangle's top. Each line moves right by (width - line width) x 0, 0.5 or
//    1 and the block down by (height - block height) x 0, 0.5 or 1, by the alignment.
//  - Wrapping (on, with a rectangle wider than 0): a line breaks before the first word that would
//    overflow; the spaces at such a break stay on the earlier line and do not count towards its width;
//    a word wider than the rectangle breaks at the character that overflows; full-width characters
//    and quads break anywhere; "\n" always breaks. Spaces at the end of a paragraph count.
//  - Vertical truncation drops every line from the first whose pitch box passes the bottom.
//  - An empty text has no lines; a text ending in "\n" has an empty last line.
//
// Quads: every UTF-16 unit of the display text yields one quad (vertices top-left, top-right,
// bottom-right, bottom-left), spaces, line breaks and trailing surrogates included (zero wide), so
// vertex index / 4 is the position in the display text. With rich text on, <b>, <i>, <size=N> (N > 0),
// <color=#rgb|#rgba|#rrggbb|#rrggbbaa|name> and their closers yield none (size and colour apply to the
// characters they enclose, until closed or to the end); a quad tag yields one; any other "<...>",
// a closer with nothing open, and every tag with rich text off are plain text. Only lines that are
// kept make quads.
//
// Preferred width = the widest line without wrapping; preferred height = the sum of the line pitches
// wrapped at the current rectangle width. Both are in local units (layout pixels / PixelsPerUnit) and
// 0 without a font; a text without a font builds an empty mesh. Size 20, "ab cd": width 50, height 25;
// in a 30-wide wrapping rectangle: "ab " then "cd", height 50, 5 quads.
//
// With the canvas's pixel-perfect flag on, the whole mesh moves so its first vertex lands on a whole
// layout pixel (counted from the rectangle's pivot).
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/TextGenerator.h"

namespace engine {

class Font;

class Text : public Graphic, public LayoutSource {
 public:
  const std::string& GetText() const { return text_; }
  // Subclasses may take the text over (to parse markup); they call this to store and rebuild.
  virtual void SetText(std::string text);

  const std::shared_ptr<Font>& GetFont() const { return font_; }
  void SetFont(std::shared_ptr<Font> font);
  int32_t FontSize() const { return fontSize_; }
  // Sizes below 0 count as 0.
  void SetFontSize(int32_t size);
  FontStyle GetFontStyle() const { return fontStyle_; }
  void SetFontStyle(FontStyle style);
  float LineSpacing() const { return lineSpacing_; }
  void SetLineSpacing(float spacing);
  bool RichText() const { return richText_; }
  void SetRichText(bool on);
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment);
  HorizontalWrap GetHorizontalOverflow() const { return horizontalOverflow_; }
  void SetHorizontalOverflow(HorizontalWrap wrap);
  VerticalWrap GetVerticalOverflow() const { return verticalOverflow_; }
  void SetVerticalOverflow(VerticalWrap wrap);

  // The canvas scale (1 without a canvas): the generator lays out at size x this.
  float PixelsPerUnit() const;
  // Generator settings for laying the text out in a rectangle of the given extents (local units).
  TextSettings GetLayoutSettings(Vector2 extents) const;
  // The generator the mesh is built from; after a build it holds the layout of the rectangle.
  TextGenerator& MeshGenerator() { return meshGenerator_; }
  // How far the mesh moves to snap to whole layout pixels; zero unless the canvas is pixel perfect.
  Vector2 PixelSnapOffset(const TextGenerator& generator) const;

  float MinWidth() const override { return 0.0f; }
  float PreferredWidth() const override;
  float MinHeight() const override { return 0.0f; }
  float PreferredHeight() const override;

 protected:
  void BuildMesh(MeshBuilder& builder) override;
  void Changed();

 private:
  std::string text_;
  std::shared_ptr<Font> font_;
  int32_t fontSize_ = 14;
  FontStyle fontStyle_ = FontStyle::Normal;
  float lineSpacing_ = 1.0f;
  bool richText_ = true;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  HorizontalWrap horizontalOverflow_ = HorizontalWrap::Wrap;
  VerticalWrap verticalOverflow_ = VerticalWrap::Truncate;
  TextGenerator meshGenerator_;
  mutable TextGenerator layoutGenerator_;
};

}  // namespace engine
