/*
 * Widens the gaps between characters by editing the built mesh instead of the text layout.
 * ModifyMesh cuts the label's text into lines, gives each a span of the triangle stream at six
 * vertices per character, moves the characters of that span and then shifts the whole span back to
 * suit the alignment. Results go to the builder through QuadVertexOf, which turns a stream index
 * into a quad vertex index. The spans follow one another without gaps, so a wrong length for one
 * line would misplace the lines after it.
 */
#include "ui/TextSpacing.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/Log.h"
#include "framework/Utf16.h"

namespace tv {
namespace {

bool IsCentred(engine::TextAnchor a) {
  return a == engine::TextAnchor::UpperCenter || a == engine::TextAnchor::MiddleCenter ||
         a == engine::TextAnchor::LowerCenter;
}

bool IsRight(engine::TextAnchor a) {
  return a == engine::TextAnchor::UpperRight || a == engine::TextAnchor::MiddleRight ||
         a == engine::TextAnchor::LowerRight;
}

// The views point into the given text, which must outlive them. Empty text gives one empty line,
// and "a\n" gives "a" and an empty one.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t from = 0;
  for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', from)) {
    lines.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  lines.push_back(text.substr(from));
  return lines;
}

// The quad vertex a stream vertex stands for; -1 for the two stream vertices that repeat a corner.
int32_t QuadVertexOf(int32_t streamIndex) {
  // Six stream vertices cover the four corners of a quad: 0, 1, 2 and 4 are distinct, 3 and 5
  // repeat. Stream index 10 is corner 4 of the second quad, hence vertex 4 + 3 = 7.
  const int32_t corner = streamIndex % 6;
  const int32_t base = (streamIndex / 6) * 4;
  if (corner < 3) return base + corner;
  if (corner == 4) return base + 3;
  return -1;
}

}  // namespace

engine::FieldList TextSpacing::Fields() {
  return engine::FieldsOf<TextSpacing>().Field("_textSpacing", &TextSpacing::_textSpacing);
}

void TextSpacing::ModifyMesh(engine::MeshBuilder& builder) {
  if (!IsActiveAndEnabled() || builder.VertexCount() == 0) return;
  const auto* text = GetComponent<engine::Text>();
  if (!text) {
    Log::Error("Missing Text component");
    return;
  }

  const std::vector<std::string_view> texts = SplitLines(text->GetText());
  std::vector<Line> lines;
  lines.reserve(texts.size());
  for (size_t i = 0; i < texts.size(); ++i) {
    const auto length = static_cast<int32_t>(Utf16::Length(texts[i]));
    // Each line starts right behind the previous one. For "ab\ncd" the first line has length 3 and
    // spans 0 to 17, the second has length 2 and spans 18 to 29.
    const int32_t start = i == 0 ? 0 : lines.back().EndVertexIndex() + 1;
    // Every line but the last also holds its line break.
    const bool last = i + 1 == texts.size() && i > 0;
    lines.emplace_back(start, last ? length : length + 1);
  }

  std::vector<engine::UIVertex>& stream = stream_;
  builder.GetTriangleStream(stream);
  const auto count = static_cast<int32_t>(stream.size());
  const engine::TextAnchor alignment = text->Alignment();
  for (const Line& line : lines) {
    const int32_t start = line.StartVertexIndex();
    if (start >= count) break;
    // Keeps the span inside the stream. A single-line text is also counted one character longer
    // than it is, and this cuts the surplus off.
    const int32_t end = std::min(line.EndVertexIndex(), count - 1);
    // The ends are copied before the move, because the alignment shift below is the difference
    // between the old and the new ends.
    const engine::Vector3 firstBefore = stream[static_cast<size_t>(start)].position;
    const engine::Vector3 lastBefore = stream[static_cast<size_t>(end)].position;
    for (int32_t j = start; j <= end; ++j)
      stream[static_cast<size_t>(j)].position.x += _textSpacing * static_cast<float>((j - start) / 6);
    const engine::Vector3 firstAfter = stream[static_cast<size_t>(start)].position;
    const engine::Vector3 lastAfter = stream[static_cast<size_t>(end)].position;

    // With four characters and a spacing of 2 the moves are 0, 2, 4 and 6. A right-aligned line
    // then shifts by -6, a centred one by -3, and other alignments keep their first character in
    // place.
    float shift = 0.0f;
    if (IsCentred(alignment))
      shift = (firstBefore.x + lastBefore.x) / 2.0f - (firstAfter.x + lastAfter.x) / 2.0f;
    else if (IsRight(alignment))
      shift = lastBefore.x - lastAfter.x;
    for (int32_t j = start; j <= end; ++j) {
      engine::UIVertex& v = stream[static_cast<size_t>(j)];
      v.position.x += shift;
      if (const int32_t target = QuadVertexOf(j); target >= 0) builder.SetVertex(target, v);
    }
  }
}

}  // namespace tv
