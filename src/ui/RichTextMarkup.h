#pragma once
// The bracketed markup of rich-text labels (XText): finding it, reading the emoji table, and turning a
// raw text into the display text with its emoji and links. Pure functions over texts, so the parser can
// be driven without a scene.
//
// Markup is the expression
//   \[(u%|d%)?([0-9A-Za-z]+)(#[a-fA-F0-9]{6}#)?(#[^=\]]+)?(=[^\]]+)?\]
// matched left to right without overlap. It is matched by hand, with exactly the leftmost, greedy
// semantics of a regular-expression search: the platform's std::regex recurses once per character and
// overflows the stack on a long link text, and label texts come from outside.
//
// Positions, lengths and `tempMatchValueLength` count UTF-16 units of the display text (one glyph quad
// each), never bytes.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "framework/EnumNames.h"
#include "framework/OrderedMap.h"

namespace tv::XT {

enum class MatchType : int32_t { None = 0, Emoji = 1, Link = 2, Line = 3 };
enum class LineType : int32_t { None = 0, Delete = 1, Underline = 2 };

// One emoji of the table: its animation frame count and its number in the emoji texture.
struct EmojiInfoText {
  std::string name;
  int32_t totalFrame = 0;
  int32_t idx = 0;
  friend bool operator==(const EmojiInfoText&, const EmojiInfoText&) = default;
};

struct EmojiInfoData {
  EmojiInfoText emojiInfoText;
};

using ClickFunction = std::function<void(const std::string& customInfo)>;

// One link of a display text. Rectangles are in the label's local space and filled by the mesh build.
class HyperLinkInfo {
 public:
  LineType lineType = LineType::None;
  int32_t id = 0;          // 1-based, in markup order
  std::string customInfo;  // handed to ClickFunc; the display text until customised
  int32_t startIdx = 0;    // position of the first display character
  int32_t wordLength = 0;  // display characters
  std::string word;        // the display text, leading "#" included
  ClickFunction ClickFunc;
  engine::Color color;
  std::vector<engine::Rect> clickArea;  // one per line of text the link covers
  std::vector<engine::Rect> lineArea;   // one per click rectangle when lineType is not None
};

// One markup found in a text: byte offsets and the groups' texts (views into the searched text).
struct MarkupMatch {
  size_t position = 0;
  size_t length = 0;
  std::string_view value;                   // the whole markup
  std::string_view prefix;                  // group 1, "u%", "d%" or empty
  std::string_view name;                    // group 2
  std::optional<std::string_view> color;    // group 3, "#RRGGBB#"
  std::optional<std::string_view> display;  // group 4, leading "#" included
  std::optional<std::string_view> tail;     // group 5, leading "=" included
};

// Emoji by exact name; a later table line replaces an earlier one.
using EmojiTable = std::unordered_map<std::string, EmojiInfoText>;

// The result of one parse.
struct ParsedText {
  std::string outText;                                        // display text, quad tags in place of emoji
  std::unordered_map<int32_t, EmojiInfoData> EmojiInfoDatas;  // by character position
  OrderedMap<int32_t, HyperLinkInfo> HyperLinksDataDic;       // by start position, in markup order
  OrderedMap<int32_t, int32_t> HyperIdxs;                     // link id -> start position
};

class RichTextMarkup {
 public:
  static constexpr std::string_view regexPatten =
      R"(\[(u%|d%)?([0-9A-Za-z]+)(#[a-fA-F0-9]{6}#)?(#[^=\]]+)?(=[^\]]+)?\])";
  static constexpr std::string_view kNoEmojiTableWarning = "----没有生成表情数据-----";
  static constexpr std::string_view kUnknownEmojiError =
      "表情与txt的不匹配，检查表情拼写，或者重新生成表情数据";
  static constexpr std::string_view kClickLogPrefix = "点击到了";

  // Every markup of the text, left to right, without overlap. Linear in the text's length.
  static std::vector<MarkupMatch> FindAll(std::string_view text);

  // The emoji table text: lines split at "\n", the first and the last skipped, the others "name\t
  // totalFrame\tidx". A line with fewer than three fields or a count that is no integer is skipped with
  // a warning naming it.
  static EmojiTable ReadEmojiTable(std::string_view tableText);

  // The display text of `input` (invalid UTF-8 read as U+FFFD first), each markup replaced where it
  // matched. Emoji markup becomes "<quad size={fontSize} width=1 />"; without a table it stays as text,
  // with a warning per markup.
  // A link takes the label's colour unless its markup names one, and the default click function, which
  // logs kClickLogPrefix + the info.
  static ParsedText Parse(std::string_view input, const EmojiTable* emojiInfos, int32_t fontSize,
                          engine::Color labelColor);

  // The text of a quad tag for a font size.
  static std::string QuadTag(int32_t fontSize);
  static void DefaultClick(const std::string& customInfo);
};

}  // namespace tv::XT

namespace tv {
template <>
struct EnumNames<XT::LineType> {
  static constexpr EnumMember<XT::LineType> members[] = {
      {"None", XT::LineType::None}, {"Delete", XT::LineType::Delete}, {"Underline", XT::LineType::Underline}};
};
}  // namespace tv
