/*
 * Turns a string and its settings into positioned quads, lines and character places. Populate
 * checks a one-entry cache and calls Layout, which reads the text into one Glyph per displayed
 * UTF-16 unit, applying rich-text tags on the way, then computes advances, breaks each paragraph
 * into spans, drops lines that do not fit and emits four vertices per glyph. Glyph indices equal
 * display text indices throughout, so spans, lines and vertices can refer to each other by number.
 * The preferred-size methods run through Populate as well, so they replace the stored layout.
 */
#include "engine/ui/TextGenerator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

#include "engine/ui/Utf16.h"

namespace engine {
namespace {

// The quad flag, not this unit, marks a quad: a literal U+FFFC in the text stays an ordinary
// half-width character.
constexpr char16_t kQuadUnit = 0xFFFC;
// Room for float rounding when a line or a block exactly fills its rectangle.
constexpr float kFitTolerance = 0.001f;

struct Glyph {
  char16_t unit = 0;
  char32_t codePoint = 0;  // the whole code point on the leading unit of a pair
  bool trail = false;      // second unit of a surrogate pair
  bool quad = false;
  float size = 0.0f;       // font size in points (before the scale factor)
  float quadWidth = 1.0f;  // a quad's width in multiples of its size
  Color32 color;
};

// Only U+0020 gives a wrapping point as a space; a tab or a no-break space counts as part of a
// word.
bool IsSpace(const Glyph& g) {
  return g.unit == u' ' && !g.quad;
}

bool BreaksAnywhere(const Glyph& g) {
  return g.quad || IsFullWidth(g.codePoint);
}

// ---------------------------------------------------------------- rich-text tags

bool ParseNumber(std::string_view text, float& out) {
  // Strips one matching pair of quotes, so "20" in quotes reads as 20; a lone or mismatched quote
  // stays and makes the parse fail.
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
    text = text.substr(1, text.size() - 2);
  if (text.empty()) return false;
  float value = 0.0f;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up the whole text, so 12px is refused, and the finite check turns away inf
  // and nan, which from_chars accepts. On failure out keeps its old value.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(value))
    return false;
  out = value;
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ParseColor(std::string_view text, Color32& out) {
  if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
    text = text.substr(1, text.size() - 2);
  if (!text.empty() && text.front() == '#') {
    const std::string_view hex = text.substr(1);
    // All digits are checked first because the lambdas below use HexDigit without looking for its
    // -1.
    for (char c : hex)
      if (HexDigit(c) < 0) return false;
    const auto pair = [&](size_t k) {
      return static_cast<uint8_t>(HexDigit(hex[k]) * 16 + HexDigit(hex[k + 1]));
    };
    // Multiplying by 17 doubles the digit: f gives 15 * 17 = 255 and 8 gives 136, the same as ff
    // and 88.
    const auto single = [&](size_t k) { return static_cast<uint8_t>(HexDigit(hex[k]) * 17); };
    switch (hex.size()) {
      case 3:
        out = {single(0), single(1), single(2), 255};
        return true;
      case 4:
        out = {single(0), single(1), single(2), single(3)};
        return true;
      case 6:
        out = {pair(0), pair(2), pair(4), 255};
        return true;
      case 8:
        out = {pair(0), pair(2), pair(4), pair(6)};
        return true;
      default:
        return false;
    }
  }
  struct Named {
    const char* name;
    Color32 color;
  };
  static const Named kNames[] = {
      {"aqua", {0, 255, 255, 255}},        {"black", {0, 0, 0, 255}},      {"blue", {0, 0, 255, 255}},
      {"brown", {165, 42, 42, 255}},       {"cyan", {0, 255, 255, 255}},   {"darkblue", {0, 0, 160, 255}},
      {"fuchsia", {255, 0, 255, 255}},     {"green", {0, 128, 0, 255}},    {"grey", {128, 128, 128, 255}},
      {"lightblue", {173, 216, 230, 255}}, {"lime", {0, 255, 0, 255}},     {"magenta", {255, 0, 255, 255}},
      {"maroon", {128, 0, 0, 255}},        {"navy", {0, 0, 128, 255}},     {"olive", {128, 128, 0, 255}},
      {"orange", {255, 165, 0, 255}},      {"purple", {128, 0, 128, 255}}, {"red", {255, 0, 0, 255}},
      {"silver", {192, 192, 192, 255}},    {"teal", {0, 128, 128, 255}},   {"white", {255, 255, 255, 255}},
      {"yellow", {255, 255, 0, 255}},
  };
  // Names match exactly, in lower case; an unknown one returns false and its tag is shown as text.
  for (const Named& named : kNames) {
    if (text == named.name) {
      out = named.color;
      return true;
    }
  }
  return false;
}

// The open tags while the display text is read.
struct TagState {
  // The last entry is the innermost open tag and the one in force; closing it brings back the one
  // before, or the base value when the stack is empty.
  std::vector<float> sizes;
  std::vector<Color32> colors;
  // Counts of open tags, which let ApplyTag refuse a closer that has nothing to close. Each kind
  // of tag is tracked by itself, so tags may overlap without nesting properly.
  int bold = 0;
  int italic = 0;
};

bool ParseQuad(std::string_view tag, float currentSize, Glyph& out) {
  if (tag.substr(0, 4) != "quad") return false;
  std::string_view rest = tag.substr(4);
  // The name must end here, so quadx is not taken for a quad tag.
  if (!rest.empty() && rest.front() != ' ' && rest.front() != '/') return false;
  if (!rest.empty() && rest.back() == '/') rest.remove_suffix(1);
  float size = currentSize;
  float width = 1.0f;
  while (!rest.empty()) {
    const size_t start = rest.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    rest.remove_prefix(start);
    const size_t end = rest.find(' ');
    const std::string_view attribute = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    const size_t equals = attribute.find('=');
    // Words without an equals sign and unknown keys are skipped, whereas a bad size or width
    // rejects the whole tag. If a key is repeated, the last value wins.
    if (equals == std::string_view::npos) continue;
    const std::string_view key = attribute.substr(0, equals);
    const std::string_view value = attribute.substr(equals + 1);
    float number = 0.0f;
    if (key == "size") {
      if (!ParseNumber(value, number) || number < 0.0f) return false;
      size = number;
    } else if (key == "width") {
      if (!ParseNumber(value, number) || number < 0.0f) return false;
      width = number;
    }
  }
  // The glyph is filled only after all attributes have parsed. For size=20 width=1.5 it gets size
  // 20 and width 1.5, an advance of 30 before scaling; a missing size falls back to the enclosing
  // one.
  out.unit = kQuadUnit;
  out.codePoint = kQuadUnit;
  out.quad = true;
  out.size = size;
  out.quadWidth = width;
  return true;
}

// Applies a recognised tag to the state (a quad tag fills `quad`); false for anything else, which
// then shows as plain text.
bool ApplyTag(std::string_view tag, TagState& state, float currentSize, Glyph& quad, bool& isQuad) {
  isQuad = false;
  if (tag == "b") return ++state.bold, true;
  if (tag == "i") return ++state.italic, true;
  if (tag == "/b") return state.bold > 0 ? (--state.bold, true) : false;
  if (tag == "/i") return state.italic > 0 ? (--state.italic, true) : false;
  if (tag == "/size") return state.sizes.empty() ? false : (state.sizes.pop_back(), true);
  if (tag == "/color") return state.colors.empty() ? false : (state.colors.pop_back(), true);
  if (tag.substr(0, 5) == "size=") {
    float size = 0.0f;
    // Zero is refused here, although a quad tag accepts a size of 0.
    if (!ParseNumber(tag.substr(5), size) || size <= 0.0f) return false;
    state.sizes.push_back(size);
    return true;
  }
  if (tag.substr(0, 6) == "color=") {
    Color32 color;
    if (!ParseColor(tag.substr(6), color)) return false;
    state.colors.push_back(color);
    return true;
  }
  if (ParseQuad(tag, currentSize, quad)) {
    isQuad = true;
    return true;
  }
  return false;
}

// Walks the text once, either consuming a whole tag or emitting the unit at hand. The stacks in
// TagState carry the size and colour from one step to the next, and tags left open simply last to
// the end.
std::vector<Glyph> ReadGlyphs(const std::u16string& text, const TextSettings& settings) {
  const float baseSize = static_cast<float>(std::max<int32_t>(0, settings.fontSize));
  const Color32 baseColor = ToColor32(settings.color);
  TagState state;
  std::vector<Glyph> glyphs;
  glyphs.reserve(text.size());
  const size_t n = text.size();
  for (size_t i = 0; i < n;) {
    const float size = state.sizes.empty() ? baseSize : state.sizes.back();
    const Color32 color = state.colors.empty() ? baseColor : state.colors.back();
    if (settings.richText && text[i] == u'<') {
      // Without a closing bracket, or with an unrecognised tag, only the opening bracket becomes
      // plain text and reading resumes at the next unit. A real tag inside is therefore still
      // found: in "<x<b>", "<x" is shown and "<b>" is applied.
      const size_t close = text.find(u'>', i + 1);
      if (close != std::u16string::npos) {
        std::string tag;
        bool ascii = true;
        // Narrowing to char is valid only for ASCII, so the loop stops at the first other unit and
        // the tag is then passed over as plain text.
        for (size_t k = i + 1; k < close && ascii; ++k) {
          ascii = text[k] < 0x80;
          tag += static_cast<char>(text[k]);
        }
        Glyph quad;
        bool isQuad = false;
        if (ascii && ApplyTag(tag, state, size, quad, isQuad)) {
          if (isQuad) {
            quad.color = color;
            glyphs.push_back(quad);
          }
          i = close + 1;
          continue;
        }
      }
    }
    Glyph g;
    g.unit = text[i];
    g.codePoint = text[i];
    g.size = size;
    g.color = color;
    // Joins a surrogate pair: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600. An unpaired
    // surrogate falls through and becomes an ordinary glyph.
    if (text[i] >= 0xD800 && text[i] <= 0xDBFF && i + 1 < n && text[i + 1] >= 0xDC00 &&
        text[i + 1] <= 0xDFFF) {
      g.codePoint = 0x10000 + ((static_cast<char32_t>(text[i]) - 0xD800) << 10) +
                    (static_cast<char32_t>(text[i + 1]) - 0xDC00);
      glyphs.push_back(g);
      // The copy keeps the whole code point, size and colour, so both units of a pair are classed
      // alike.
      Glyph trail = g;
      trail.unit = text[i + 1];
      trail.trail = true;
      glyphs.push_back(trail);
      i += 2;
      continue;
    }
    glyphs.push_back(g);
    ++i;
  }
  return glyphs;
}

// ---------------------------------------------------------------- lines

struct LineSpan {
  // Glyph indices, with end exclusive. Spans follow each other without gaps, so spaces at a wrap
  // and line breaks belong to the line they end.
  size_t begin;
  size_t end;
  float width;
};

float Advance(const Glyph& g, float scale) {
  // Trailing units are handled before the width test because they carry the pair's whole code
  // point and would otherwise count it twice.
  if (g.unit == u'\n' || g.trail) return 0.0f;
  const float size = g.size * scale;
  if (g.quad) return size * g.quadWidth;
  return IsFullWidth(g.codePoint) ? size : size * 0.5f;
}

// Breaks one paragraph [begin, end) into lines; `lineEnd` also takes in its closing line break.
void BreakParagraph(const std::vector<Glyph>& glyphs, const std::vector<float>& advance, size_t begin,
                    size_t end, size_t lineEnd, bool wrap, float limit, std::vector<LineSpan>& lines) {
  // Takes one token at a time: a run of ordinary characters, or a single full-width character or
  // quad. Spaces only add to pending, so a wrap can drop them from the width.
  size_t lineStart = begin;
  float width = 0.0f;    // up to the last character that is not a space
  float pending = 0.0f;  // spaces after it, counted only once something follows on the line
  const auto fits = [&](float w) { return !wrap || w <= limit + kFitTolerance; };
  const auto breakAt = [&](size_t at) {
    lines.push_back({lineStart, at, width});
    lineStart = at;
    width = 0.0f;
    pending = 0.0f;
  };
  size_t i = begin;
  while (i < end) {
    if (IsSpace(glyphs[i])) {
      pending += advance[i];
      ++i;
      continue;
    }
    size_t j = i + 1;
    if (BreaksAnywhere(glyphs[i])) {
      while (j < end && glyphs[j].trail) ++j;
    } else {
      while (j < end && !IsSpace(glyphs[j]) && !BreaksAnywhere(glyphs[j])) ++j;
    }
    float tokenWidth = 0.0f;
    for (size_t k = i; k < j; ++k) tokenWidth += advance[k];
    // With advances of 10 and a limit of 40, "abc de" needs 30 + 10 + 20 = 60 at "de", so the line
    // ends there with width 30 while still owning the space. A token at the start of a line never
    // breaks, which avoids an empty line.
    if (i > lineStart && !fits(width + pending + tokenWidth)) breakAt(i);
    // Tested again because breakAt has reset the width. A single glyph that is too wide skips this
    // branch and is left to overflow.
    if (!fits(width + pending + tokenWidth) && j - i > 1) {
      // A word wider than the line: break it at the character that overflows.
      for (size_t k = i; k < j;) {
        size_t next = k + 1;
        while (next < j && glyphs[next].trail) ++next;
        float w = 0.0f;
        for (size_t m = k; m < next; ++m) w += advance[m];
        // With advances of 10 and a limit of 25, "abcdef" becomes "ab", "cd", "ef". Each line
        // takes at least one character, however narrow the limit.
        if (k > lineStart && !fits(width + pending + w)) breakAt(k);
        width += pending + w;
        pending = 0.0f;
        k = next;
      }
    } else {
      width += pending + tokenWidth;
      pending = 0.0f;
    }
    i = j;
  }
  // Runs even for an empty paragraph, which is how blank lines arise. Trailing spaces count here
  // and are not checked against the limit, so this width may exceed it.
  lines.push_back({lineStart, lineEnd, width + pending});
}

}  // namespace

// Expects a joined code point, as a lone surrogate is in none of these ranges. Half-width katakana
// and emoji such as U+1F600 fall outside them and advance half an em.
bool IsFullWidth(char32_t c) {
  return (c >= 0x1100 && c <= 0x11FF) ||  // Hangul Jamo
         (c >= 0x2E80 && c <= 0x303F) ||  // CJK radicals, ideographic description, symbols and punctuation
         (c >= 0x3040 && c <= 0x30FF) ||  // Hiragana, Katakana
         (c >= 0x3100 && c <= 0x31FF) ||  // Bopomofo, Hangul compatibility Jamo, Katakana extension
         (c >= 0x3200 && c <= 0x4DBF) ||  // enclosed CJK, compatibility, extension A
         (c >= 0x4E00 && c <= 0x9FFF) ||  // CJK unified ideographs
         (c >= 0xAC00 && c <= 0xD7AF) ||  // Hangul syllables
         (c >= 0xF900 && c <= 0xFAFF) ||  // CJK compatibility ideographs
         (c >= 0xFF01 && c <= 0xFF60) ||  // full-width forms
         (c >= 0xFFE0 && c <= 0xFFE6) ||  // full-width signs
         (c >= 0x20000 && c <= 0x3FFFF);  // supplementary ideographic planes
}

bool TextGenerator::Populate(std::string_view text, const TextSettings& settings) {
  // A cached failure is returned as well, so a repeated call without a font does no work.
  if (valid_ && lastText_ == text && lastSettings_ == settings) return populated_;
  valid_ = true;
  lastText_ = std::string(text);
  lastSettings_ = settings;
  vertices_.clear();
  lines_.clear();
  characters_.clear();
  display_.clear();
  // Reset here because Layout returns early for an empty text and otherwise only raises the width
  // by max.
  layoutWidth_ = layoutHeight_ = 0.0f;
  populated_ = settings.font != nullptr;
  if (populated_) Layout(text, settings);
  return populated_;
}

void TextGenerator::Layout(std::string_view text, const TextSettings& settings) {
  const std::vector<Glyph> glyphs = ReadGlyphs(ToUtf16(text), settings);
  display_.reserve(glyphs.size());
  for (const Glyph& g : glyphs) display_ += g.unit;
  // Also reached when the text consists of nothing but tags: no lines are made and both layout
  // sizes stay 0.
  if (glyphs.empty()) return;

  const float scale =
      settings.scaleFactor > 0.0f && std::isfinite(settings.scaleFactor) ? settings.scaleFactor : 1.0f;
  const float width = settings.extents.x * scale;
  const float height = settings.extents.y * scale;
  const bool wrap = settings.horizontalOverflow == HorizontalWrap::Wrap && width > 0.0f;
  std::vector<float> advance(glyphs.size());
  for (size_t i = 0; i < glyphs.size(); ++i) advance[i] = Advance(glyphs[i], scale);

  std::vector<LineSpan> spans;
  // A text ending in a line break takes one more pass with begin at the end, which adds the empty
  // last line.
  for (size_t begin = 0;;) {
    size_t end = begin;
    while (end < glyphs.size() && !(glyphs[end].unit == u'\n' && !glyphs[end].quad)) ++end;
    const size_t lineEnd = end < glyphs.size() ? end + 1 : end;
    BreakParagraph(glyphs, advance, begin, end, lineEnd, wrap, width, spans);
    if (end >= glyphs.size()) break;
    begin = lineEnd;
  }

  // Line pitch from the line's largest size; an empty line has the base size.
  const float baseSize = static_cast<float>(std::max<int32_t>(0, settings.fontSize)) * scale;
  std::vector<float> largest(spans.size(), baseSize);
  for (size_t l = 0; l < spans.size(); ++l) {
    // A line holding just a line break is not empty in this sense: it takes the size in force at
    // that break.
    if (spans[l].begin == spans[l].end) continue;
    float m = 0.0f;
    for (size_t i = spans[l].begin; i < spans[l].end; ++i) m = std::max(m, glyphs[i].size * scale);
    largest[l] = m;
  }
  size_t kept = spans.size();
  float blockHeight = 0.0f;
  for (size_t l = 0; l < spans.size(); ++l) {
    const float pitch = 1.25f * largest[l] * settings.lineSpacing;
    // With a pitch of 25 and a height of 60, two lines fit and the third would reach 75, so kept
    // is 2. Later lines go too, even if a smaller one would fit.
    if (settings.verticalOverflow == VerticalWrap::Truncate && blockHeight + pitch > height + kFitTolerance) {
      kept = l;
      break;
    }
    blockHeight += pitch;
  }

  // The pivot is the origin and y points up: a 100 x 60 rectangle with a centred pivot has its
  // left at -50 and its top at 30.
  const float left = -settings.pivot.x * width;
  const float top = (1.0f - settings.pivot.y) * height;
  // Only kept lines count in blockHeight. When an overflowing block is taller than the rectangle
  // the difference is negative, so middle and lower alignments push it above the top.
  float y = top - (height - blockHeight) * VerticalFraction(settings.alignment);
  const float horizontal = HorizontalFraction(settings.alignment);
  layoutHeight_ = blockHeight;
  vertices_.reserve(kept * 4);
  for (size_t l = 0; l < kept; ++l) {
    const LineSpan& span = spans[l];
    const float pitch = 1.25f * largest[l] * settings.lineSpacing;
    // The line's largest glyph box is centred in the pitch; smaller glyphs share its bottom.
    const float bottom = y - (pitch + largest[l]) * 0.5f;
    float x = left + (width - span.width) * horizontal;
    layoutWidth_ = std::max(layoutWidth_, span.width);
    lines_.push_back({static_cast<int32_t>(span.begin), y, pitch});
    for (size_t i = span.begin; i < span.end; ++i) {
      const Glyph& g = glyphs[i];
      const float right = x + advance[i];
      // With pitch 25 and a largest size of 20, bottom is y - 22.5, so a size-20 glyph reaches y -
      // 2.5 and a size-10 one y - 12.5.
      const float glyphTop = bottom + g.size * scale;
      UIVertex v;
      v.color = g.color;
      v.position = {x, glyphTop, 0.0f};
      v.uv0 = {0.0f, 1.0f, 0.0f, 0.0f};
      vertices_.push_back(v);
      v.position = {right, glyphTop, 0.0f};
      v.uv0 = {1.0f, 1.0f, 0.0f, 0.0f};
      vertices_.push_back(v);
      v.position = {right, bottom, 0.0f};
      v.uv0 = {1.0f, 0.0f, 0.0f, 0.0f};
      vertices_.push_back(v);
      v.position = {x, bottom, 0.0f};
      v.uv0 = {0.0f, 0.0f, 0.0f, 0.0f};
      vertices_.push_back(v);
      characters_.push_back({{x, y}, advance[i]});
      x = right;
    }
    y -= pitch;
  }
}

float TextGenerator::PreferredWidth(std::string_view text, const TextSettings& settings) {
  TextSettings unwrapped = settings;
  unwrapped.horizontalOverflow = HorizontalWrap::Overflow;
  unwrapped.verticalOverflow = VerticalWrap::Overflow;
  // Extents and alignment do not affect the unwrapped width, so fixing them lets the cached layout
  // serve again after the rectangle or alignment changes.
  unwrapped.extents = Vector2::Zero();
  unwrapped.alignment = TextAnchor::UpperLeft;
  Populate(text, unwrapped);
  return layoutWidth_;
}

float TextGenerator::PreferredHeight(std::string_view text, const TextSettings& settings) {
  TextSettings measured = settings;
  // Truncation has to be off, since the height set to 0 below would otherwise drop every line of
  // positive pitch. The width stays, as it decides the wrapping.
  measured.verticalOverflow = VerticalWrap::Overflow;
  measured.extents.y = 0.0f;
  measured.alignment = TextAnchor::UpperLeft;
  Populate(text, measured);
  return layoutHeight_;
}

}  // namespace engine
