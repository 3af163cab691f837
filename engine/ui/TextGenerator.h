#pragma once
// Lays a text out by the interface's deterministic metric (documented in engine/ui/Text.h): one quad
// per UTF-16 unit of the display text, the lines, and each character's place.
//
// The layout is made at `fontSize * scaleFactor` in `extents * scaleFactor`, so positions come out in
// pixels of the canvas; divide by the scale factor for the rectangle's local space. Positions are
// relative to the rectangle's pivot.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/MeshBuilder.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Font;

enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };
enum class HorizontalWrap { Wrap, Overflow };
enum class VerticalWrap { Truncate, Overflow };

struct TextSettings {
  std::shared_ptr<Font> font;
  int32_t fontSize = 14;
  FontStyle fontStyle = FontStyle::Normal;
  float lineSpacing = 1.0f;
  bool richText = true;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrap horizontalOverflow = HorizontalWrap::Wrap;
  VerticalWrap verticalOverflow = VerticalWrap::Truncate;
  Color color = Color::White();
  Vector2 extents;
  Vector2 pivot{0.5f, 0.5f};
  float scaleFactor = 1.0f;

  friend bool operator==(const TextSettings&, const TextSettings&) = default;
};

struct TextLine {
  int32_t startCharIdx = 0;  // index of its first character in the display text
  float topY = 0.0f;
  float height = 0.0f;  // the line pitch
};

struct TextCharInfo {
  Vector2 cursorPos;  // left edge, and the top of its line
  float charWidth = 0.0f;
};

class TextGenerator {
 public:
  // Lays the text out (reusing the last layout when text and settings are unchanged). Without a font
  // nothing is laid out and the result is false.
  bool Populate(std::string_view text, const TextSettings& settings);

  // Four per character made, top-left, top-right, bottom-right, bottom-left; characters on lines
  // dropped by vertical truncation make none.
  const std::vector<UIVertex>& Vertices() const { return vertices_; }
  int32_t VertexCount() const { return static_cast<int32_t>(vertices_.size()); }
  const std::vector<TextLine>& Lines() const { return lines_; }
  int32_t LineCount() const { return static_cast<int32_t>(lines_.size()); }
  const std::vector<TextCharInfo>& Characters() const { return characters_; }
  int32_t CharacterCountVisible() const { return static_cast<int32_t>(characters_.size()); }
  // The text as displayed: rich-text tags removed, each quad tag one U+FFFC unit.
  const std::u16string& DisplayText() const { return display_; }
  // The widest line and the sum of the line pitches of the last layout, in pixels.
  float LayoutWidth() const { return layoutWidth_; }
  float LayoutHeight() const { return layoutHeight_; }

  // Preferred sizes in pixels: the widest line without wrapping; the height of all lines wrapped at
  // the settings' width, without truncation.
  float PreferredWidth(std::string_view text, const TextSettings& settings);
  float PreferredHeight(std::string_view text, const TextSettings& settings);

  // Forgets the cached layout.
  void Invalidate() { valid_ = false; }

 private:
  void Layout(std::string_view text, const TextSettings& settings);

  bool valid_ = false;
  bool populated_ = false;
  std::string lastText_;
  TextSettings lastSettings_;
  std::vector<UIVertex> vertices_;
  std::vector<TextLine> lines_;
  std::vector<TextCharInfo> characters_;
  std::u16string display_;
  float layoutWidth_ = 0.0f;
  float layoutHeight_ = 0.0f;
};

// Whether a code point advances a whole em (CJK ideographs, kana, Hangul, full-width forms).
bool IsFullWidth(char32_t codePoint);

}  // namespace engine
