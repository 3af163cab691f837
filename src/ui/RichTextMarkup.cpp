#include "ui/RichTextMarkup.h"

#include <algorithm>

#include "framework/LenientNumber.h"
#include "framework/Log.h"
#include "framework/Utf16.h"
#include "framework/Util.h"

namespace tv::XT {
namespace {

bool IsAsciiAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// The matcher for one text. Group 4 ends at the first "=" or "]", group 5 at the first "]"; both are
// looked up in tables built once, so a failed attempt at one "[" costs no scan of the rest.
class Matcher {
 public:
  explicit Matcher(std::string_view text)
      : text_(text), nextEq_(text.size() + 1), nextClose_(text.size() + 1) {
    const size_t n = text.size();
    nextEq_[n] = nextClose_[n] = n;
    for (size_t i = n; i-- > 0;) {
      nextEq_[i] = text[i] == '=' ? i : nextEq_[i + 1];
      nextClose_[i] = text[i] == ']' ? i : nextClose_[i + 1];
    }
  }

  // The markup starting at the "[" at p, if any.
  std::optional<MarkupMatch> At(size_t p) const {
    MarkupMatch m;
    m.position = p;
    const size_t q = p + 1;
    // Group 1 is tried present first, then absent, as a greedy optional group would be.
    if (q + 1 < text_.size() && (text_[q] == 'u' || text_[q] == 'd') && text_[q + 1] == '%') {
      m.prefix = text_.substr(q, 2);
      if (FromName(q + 2, m)) return Finish(m);
      m.prefix = {};
    }
    if (FromName(q, m)) return Finish(m);
    return std::nullopt;
  }

 private:
  MarkupMatch Finish(MarkupMatch m) const {
    m.value = text_.substr(m.position, m.length);
    return m;
  }

  // Group 2 only succeeds at its longest: a shorter name leaves a letter or digit where "#", "=" or "]"
  // must follow.
  bool FromName(size_t start, MarkupMatch& m) const {
    size_t r = start;
    while (r < text_.size() && IsAsciiAlnum(text_[r])) ++r;
    if (r == start) return false;
    m.name = text_.substr(start, r - start);
    if (Tail(r, true, m)) return true;
    return Tail(r, false, m);
  }

  bool Tail(size_t s, bool withColor, MarkupMatch& m) const {
    m.color.reset();
    m.display.reset();
    m.tail.reset();
    if (withColor) {
      if (s + 8 > text_.size() || text_[s] != '#' || text_[s + 7] != '#') return false;
      for (size_t k = s + 1; k < s + 7; ++k)
        if (!IsHexDigit(text_[k])) return false;
      m.color = text_.substr(s, 8);
      s += 8;
    }
    // Group 4 at its longest, then without it.
    if (s + 1 < text_.size() && text_[s] == '#' && text_[s + 1] != '=' && text_[s + 1] != ']') {
      const size_t t = std::min(nextEq_[s + 1], nextClose_[s + 1]);
      m.display = text_.substr(s, t - s);
      if (Group5(t, m)) return true;
      m.display.reset();
    }
    return Group5(s, m);
  }

  bool Group5(size_t t, MarkupMatch& m) const {
    if (t + 1 < text_.size() && text_[t] == '=' && text_[t + 1] != ']') {
      const size_t u = nextClose_[t + 1];
      if (u < text_.size()) {
        m.tail = text_.substr(t, u - t);
        m.length = u + 1 - m.position;
        return true;
      }
    }
    m.tail.reset();
    if (t < text_.size() && text_[t] == ']') {
      m.length = t + 1 - m.position;
      return true;
    }
    return false;
  }

  std::string_view text_;
  std::vector<size_t> nextEq_;
  std::vector<size_t> nextClose_;
};

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t from = 0;
  for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, from)) {
    parts.push_back(text.substr(from, at - from));
    from = at + 1;
  }
  parts.push_back(text.substr(from));
  return parts;
}

int32_t Units(std::string_view utf8) {
  return static_cast<int32_t>(Utf16::Length(utf8));
}

}  // namespace

std::vector<MarkupMatch> RichTextMarkup::FindAll(std::string_view text) {
  std::vector<MarkupMatch> matches;
  if (text.find('[') == std::string_view::npos) return matches;
  const Matcher matcher(text);
  for (size_t p = text.find('['); p != std::string_view::npos;) {
    if (std::optional<MarkupMatch> m = matcher.At(p)) {
      const size_t end = m->position + m->length;
      matches.push_back(*m);
      p = text.find('[', end);
    } else {
      p = text.find('[', p + 1);
    }
  }
  return matches;
}

EmojiTable RichTextMarkup::ReadEmojiTable(std::string_view tableText) {
  EmojiTable table;
  const std::vector<std::string_view> lines = SplitAt(tableText, '\n');
  for (size_t i = 1; i + 1 < lines.size(); ++i) {
    const std::string where =
        "XText: emoji table line " + std::to_string(i + 1) + " \"" + std::string(lines[i]) + "\" skipped: ";
    const std::vector<std::string_view> fields = SplitAt(lines[i], '\t');
    if (fields.size() < 3) {
      Log::Warning(where + "fewer than three tab-separated fields");
      continue;
    }
    const std::optional<int32_t> totalFrame = LenientNumber::ParseInt32(fields[1]);
    const std::optional<int32_t> idx = LenientNumber::ParseInt32(fields[2]);
    if (!totalFrame || !idx) {
      Log::Warning(where + "the frame count and the number must be integers");
      continue;
    }
    std::string name(fields[0]);
    table.insert_or_assign(name, EmojiInfoText{name, *totalFrame, *idx});
  }
  return table;
}

std::string RichTextMarkup::QuadTag(int32_t fontSize) {
  return "<quad size=" + std::to_string(fontSize) + " width=1 />";
}

void RichTextMarkup::DefaultClick(const std::string& customInfo) {
  Log::Info(std::string(kClickLogPrefix) + customInfo);
}

ParsedText RichTextMarkup::Parse(std::string_view input, const EmojiTable* emojiInfos, int32_t fontSize,
                                 engine::Color labelColor) {
  // Valid UTF-8 decodes one way only, so these positions and the generator's quads cannot disagree.
  const std::string text = Utf16::Sanitize(input);
  ParsedText parsed;
  int32_t tempMatchValueLength = 0;
  int32_t unitsBefore = 0;  // UTF-16 units of the input before the current markup
  size_t bytesCounted = 0;
  // Each markup is replaced where it matched. Replacing every copy of its text would also rewrite one
  // inside another markup, or one formed by an earlier replacement, and the positions would be wrong.
  size_t bytesCopied = 0;
  const auto replace = [&](const MarkupMatch& m, std::string_view with) {
    parsed.outText.append(text, bytesCopied, m.position - bytesCopied);
    parsed.outText.append(with);
    bytesCopied = m.position + m.length;
  };
  const std::string quad = QuadTag(fontSize);
  for (const MarkupMatch& m : FindAll(text)) {
    unitsBefore += Units(std::string_view(text).substr(bytesCounted, m.position - bytesCounted));
    bytesCounted = m.position;
    const int32_t markupLength = Units(m.value);
    const int32_t position = unitsBefore - tempMatchValueLength;

    if (m.name != "Link") {
      if (!emojiInfos) {
        Log::Warning(kNoEmojiTableWarning);
        continue;
      }
      replace(m, quad);
      if (auto found = emojiInfos->find(std::string(m.name)); found != emojiInfos->end())
        parsed.EmojiInfoDatas.insert_or_assign(position, EmojiInfoData{found->second});
      else
        Log::Error(kUnknownEmojiError);
      tempMatchValueLength += markupLength - 1;
      continue;
    }

    HyperLinkInfo info;
    info.color = m.color ? Util::HexToColor(m.color->substr(0, 7)) : labelColor;
    info.startIdx = position;
    info.word = m.display ? std::string(*m.display) : std::string();
    info.wordLength = Units(info.word);
    info.customInfo = info.word;
    info.ClickFunc = &RichTextMarkup::DefaultClick;
    replace(m, info.word);
    tempMatchValueLength += markupLength - info.wordLength;
    // Only a link without display text can share its start with the next one.
    if (parsed.HyperLinksDataDic.contains(position)) {
      Log::Error("XText: link \"" + std::string(m.value) + "\" starts at position " +
                 std::to_string(position) + " like an earlier link and is skipped");
      continue;
    }
    info.id = static_cast<int32_t>(parsed.HyperLinksDataDic.size()) + 1;
    parsed.HyperIdxs.insert_or_assign(info.id, position);
    parsed.HyperLinksDataDic.insert_or_assign(position, std::move(info));
  }
  parsed.outText.append(text, bytesCopied, std::string::npos);
  return parsed;
}

}  // namespace tv::XT
