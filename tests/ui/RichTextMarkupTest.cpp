/*
 * Checks how markup is found, replaced and positioned, and how the emoji table is read, without
 * building a label. The hand-written search is compared with a regular expression built from the
 * pattern the class itself publishes. Parse results are then followed from link number to start
 * position and from there to the link record. Tests that expect messages use a fixture whose log
 * can be read; the others are plain tests.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <regex>
#include <string>
#include <vector>

#include "RichTextTestSupport.h"
#include "engine/core/Log.h"
#include "ui/RichTextMarkup.h"

namespace {

using engine::LogLevel;
using tv::XT::EmojiInfoText;
using tv::XT::EmojiTable;
using tv::XT::MarkupMatch;
using tv::XT::RichTextMarkup;

// The size in the tag is the font size given to Parse, so this constant fits only the calls that
// pass 30.
const char* const kQuad = "<quad size=30 width=1 />";

// What a regular-expression search reports for one match: offsets and the groups, absent or present.
struct Found {
  size_t position;
  size_t length;
  std::string prefix;
  std::optional<std::string> color, display, tail;
  std::string name;
  // The optional groups take part in the comparison, so an absent group and an empty one are
  // different results.
  bool operator==(const Found&) const = default;
};

// GoogleTest calls this for a failed comparison. An absent group prints as a dash and an empty one
// as two quotes, so the two can be told apart in the output.
void PrintTo(const Found& f, std::ostream* os) {
  const auto opt = [](const std::optional<std::string>& v) {
    return v ? "\"" + *v + "\"" : std::string("-");
  };
  *os << "{" << f.position << "+" << f.length << " prefix \"" << f.prefix << "\" name \"" << f.name
      << "\" color " << opt(f.color) << " display " << opt(f.display) << " tail " << opt(f.tail) << "}";
}

// Copies the text but keeps absent distinct from empty; turning both into "" would hide a
// difference between the two searches.
std::optional<std::string> Opt(const std::optional<std::string_view>& v) {
  return v ? std::optional<std::string>(std::string(*v)) : std::nullopt;
}

std::vector<Found> ByHand(const std::string& text) {
  std::vector<Found> out;
  for (const MarkupMatch& m : RichTextMarkup::FindAll(text))
    out.push_back({m.position, m.length, std::string(m.prefix), Opt(m.color), Opt(m.display), Opt(m.tail),
                   std::string(m.name)});
  return out;
}

std::vector<Found> ByRegex(const std::string& text) {
  static const std::regex pattern{std::string(RichTextMarkup::regexPatten)};
  std::vector<Found> out;
  // A group that took no part in the match has an empty str() as well, so matched is what decides
  // between absent and empty.
  const auto group = [](const std::smatch& m, int i) {
    return m[i].matched ? std::optional<std::string>(m[i].str()) : std::nullopt;
  };
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern); it != std::sregex_iterator();
       ++it) {
    const std::smatch& m = *it;
    // The pattern's second group is the name, which Found keeps last; groups 3 to 5 are colour,
    // display text and tail.
    out.push_back({static_cast<size_t>(m.position(0)), static_cast<size_t>(m.length(0)), m[1].str(),
                   group(m, 3), group(m, 4), group(m, 5), m[2].str()});
  }
  return out;
}

TEST(RichTextMarkupTest, MatchesLikeTheRegularExpression) {
  // Covers optional groups being absent or empty, stray and nested brackets, line breaks inside a
  // link, unfinished markup, and bytes that are not valid UTF-8. Both searches count in bytes
  // here, so the offsets can be compared directly.
  const std::string cases[] = {
      "[Link#Harbour] and [smile]",
      "[smile][smile]",
      "[Link#ff0000##Dock=12][smile]",
      "[Link#ff0000#]",
      "[Link#ff0000#x]",  // no colour then: the display text takes it all
      "[Link#ff0000#=7]",
      "[Link#ff00#]",
      "[u%Link#a]b[d%smile]",
      "[u%]",
      "[u%%]",
      "[d%Link]",
      "[a[smile]",  // nested: the inner one
      "[[smile]]",
      "[smile",
      "smile]",
      "[]",
      "[Link]",
      "[Link=]",
      "[Link#=x]",
      "[Link#a=]",
      "[Link#a=b=c]",
      "[Link#a#b#c]",
      "[Link#a[b]c]",
      "[Link#x\ny]",
      "[Link#x=y\n]",
      "[smi le]",
      "[Link#a]b]",
      "\xe6\xb8\xaf[Link#\xe7\xa0\x81\xe5\xa4\xb4]\xe4\xb8\x8e[smile]",
      "[Link#\xff\xfe]",
      "[Link#a=\xc3]x",
      "[Link#ab",
      "[Link#ab=cd",
      "[A1b2#123456#=q]",
      "[ok][Link#" + std::string(300, 'x') + "][ok]",
  };
  for (const std::string& text : cases) EXPECT_EQ(ByHand(text), ByRegex(text)) << text;
}

TEST(RichTextMarkupTest, LongLinkTextDoesNotExhaustTheStack) {
  // The platform's regular expressions recurse once per character and crash on this.
  const std::string text = "[Link#" + std::string(200'000, 'a') + "]";
  const std::vector<MarkupMatch> matches = RichTextMarkup::FindAll(text);
  ASSERT_EQ(matches.size(), 1u);
  EXPECT_EQ(matches[0].length, text.size());
  // The display text includes its leading #, hence one more than the 200,000 letters.
  EXPECT_EQ(matches[0].display->size(), 200'001u);
}

// Start and length count UTF-16 units of the displayed text, unlike the byte offsets of the
// search.
struct LinkCase {
  int32_t start;
  int32_t length;
  std::string word;
};

struct ParseCase {
  std::string input;
  std::string display;
  std::vector<int32_t> emoji;   // positions
  std::vector<LinkCase> links;  // in id order
};

// An emoji tag counts as one position however long it is, so two in a row sit at 0 and 1. In the
// first case the link takes 8 units and " and " 5, which puts the emoji at 13.
TEST(RichTextMarkupTest, PositionsCountDisplayCharacters) {
  const EmojiTable table{{"smile", {"smile", 4, 1}}, {"sad", {"sad", 2, 3}}};
  const std::string q = kQuad;
  const ParseCase cases[] = {
      {"[Link#Harbour] and [smile]", "#Harbour and " + q, {13}, {{0, 8, "#Harbour"}}},
      {"[smile][smile]", q + q, {0, 1}, {}},
      {"[Link#ff0000##Dock=12][smile]", "#Dock" + q, {5}, {{0, 5, "#Dock"}}},
      // UTF-16 units, not bytes: 港口 are two characters (six bytes)
      {"港口[Link#码头]与[smile]", "港口#码头与" + q, {6}, {{2, 3, "#码头"}}},
      {"😀[smile]", "😀" + q, {2}, {}},  // a surrogate pair is two units
      {"[Link#a][sad][Link#b]", "#a" + q + "#b", {2}, {{0, 2, "#a"}, {3, 2, "#b"}}},
      {"[u%Link#a]b[d%smile]", "#ab" + q, {3}, {{0, 2, "#a"}}},
      {"[Link#x][Link#x]", "#x#x", {}, {{0, 2, "#x"}, {2, 2, "#x"}}},
      {"[a[smile]", "[a" + q, {2}, {}},
      // Each markup is replaced where it matched, never a copy inside another markup or one that an
      // earlier replacement formed.
      {"[smile][Link#x[smile]", q + "#x[smile", {0}, {{1, 8, "#x[smile"}}},
      {"[Link#a][smile#[Link#a]", "#a" + q, {2}, {{0, 2, "#a"}}},
      {"[Link#[smile]][smile]", "#[smile]" + q, {8}, {{0, 7, "#[smile"}}},
      {"[Link=12]tail", "tail", {}, {{0, 0, ""}}},
      {"plain [text", "plain [text", {}, {}},
  };
  for (const ParseCase& c : cases) {
    const tv::XT::ParsedText parsed = RichTextMarkup::Parse(c.input, &table, 30, engine::Color::White());
    EXPECT_EQ(parsed.outText, c.display) << c.input;
    std::vector<int32_t> emoji;
    for (const auto& [position, data] : parsed.EmojiInfoDatas) emoji.push_back(position);
    // Sorted so that the comparison doesn't depend on the order in which the map is walked.
    std::sort(emoji.begin(), emoji.end());
    EXPECT_EQ(emoji, c.emoji) << c.input;
    // Fatal, because the lookups below use at() and would throw for a missing link.
    ASSERT_EQ(parsed.HyperIdxs.size(), c.links.size()) << c.input;
    int32_t id = 1;
    for (const LinkCase& link : c.links) {
      // The records are reached in two steps: numbers, counted from 1 in order of appearance, lead
      // to a start position, and that position is the key of the record.
      ASSERT_EQ(parsed.HyperIdxs.at(id), link.start) << c.input;
      const tv::XT::HyperLinkInfo& info = parsed.HyperLinksDataDic.at(link.start);
      EXPECT_EQ(info.id, id);
      EXPECT_EQ(info.wordLength, link.length) << c.input;
      EXPECT_EQ(info.word, link.word);
      // Until a link is customised its info is simply its displayed word, or empty for a link
      // without one.
      EXPECT_EQ(info.customInfo, link.word);
      EXPECT_EQ(info.lineType, tv::XT::LineType::None);
      ++id;
    }
  }
}

class RichTextParseLogTest : public richtext_tests::RichTextTest {};

TEST_F(RichTextParseLogTest, LinkColourAndDefaultClick) {
  const engine::Color label{0.25f, 0.5f, 0.75f, 0.5f};
  const auto parsed = RichTextMarkup::Parse("[Link#ff8000##Dock][Link#Bay]", nullptr, 30, label);
  // A colour of six digits is opaque: alpha is 1 and not the label's 0.5. The second link names no
  // colour and takes the label's whole, alpha included; its key is 5 because "#Dock" comes before
  // it.
  EXPECT_EQ(parsed.HyperLinksDataDic.at(0).color, (engine::Color{1.0f, 128 / 255.0f, 0.0f, 1.0f}));
  EXPECT_EQ(parsed.HyperLinksDataDic.at(5).color, label);
  parsed.HyperLinksDataDic.at(0).ClickFunc("info");
  EXPECT_EQ(log().Texts(LogLevel::Info), std::vector<std::string>{"点击到了info"});
}

TEST_F(RichTextParseLogTest, EmojiWithoutTableStaysTextWithAWarningPerMarkup) {
  const auto parsed = RichTextMarkup::Parse("[smile] [Link#a] [sad]", nullptr, 30, engine::Color::White());
  // Without a table the emoji markup is left as typed, while the link is still replaced.
  EXPECT_EQ(parsed.outText, "[smile] #a [sad]");
  EXPECT_EQ(parsed.HyperIdxs.at(1), 8);  // the markup left in place still counts
  EXPECT_TRUE(parsed.EmojiInfoDatas.empty());
  EXPECT_EQ(log().Texts(LogLevel::Warning),
            (std::vector<std::string>{"----没有生成表情数据-----", "----没有生成表情数据-----"}));
}

TEST_F(RichTextParseLogTest, UnknownEmojiBecomesABareQuad) {
  const EmojiTable table{{"smile", {"smile", 4, 1}}};
  const auto parsed = RichTextMarkup::Parse("[Smile][smile]", &table, 20, engine::Color::White());
  EXPECT_EQ(parsed.outText, "<quad size=20 width=1 /><quad size=20 width=1 />");
  // The unknown name still takes up position 0 as a quad but has no data, so the known one is
  // found at 1.
  ASSERT_EQ(parsed.EmojiInfoDatas.size(), 1u);  // names are compared exactly
  EXPECT_EQ(parsed.EmojiInfoDatas.at(1).emojiInfoText.name, "smile");
  EXPECT_EQ(log().Texts(LogLevel::Error),
            std::vector<std::string>{"表情与txt的不匹配，检查表情拼写，或者重新生成表情数据"});
}

TEST_F(RichTextParseLogTest, SecondLinkAtTheSameStartIsSkipped) {
  // The first link displays nothing, so the second also starts at 0, and a position can hold only
  // one record. The second keeps its text but gets no number, which makes "#Bay" link 2, starting
  // at 6 after "#Dock ".
  const auto parsed =
      RichTextMarkup::Parse("[Link][Link#Dock] [Link#Bay]", nullptr, 30, engine::Color::White());
  EXPECT_EQ(parsed.outText, "#Dock #Bay");
  ASSERT_EQ(parsed.HyperIdxs.size(), 2u);
  EXPECT_EQ(parsed.HyperIdxs.at(1), 0);
  EXPECT_EQ(parsed.HyperLinksDataDic.at(0).wordLength, 0);
  EXPECT_EQ(parsed.HyperIdxs.at(2), 6);  // later positions stay right
  EXPECT_EQ(log().Count(LogLevel::Error), 1u);
}

TEST_F(RichTextParseLogTest, EmojiTableLines) {
  struct Case {
    std::string table;
    EmojiTable expected;
    size_t warnings;
  };
  // The first line is a header, and whatever follows the last line break is dropped, so a final
  // row needs its line break. Spaces around a number, carriage returns and extra fields do no
  // harm. The three warnings of the last case come from a missing field, a frame count that isn't
  // a number and an index too large for 32 bits; the good row between them is kept.
  const Case cases[] = {
      {"header\nsmile\t4\t1\nsad\t2\t3\n", {{"smile", {"smile", 4, 1}}, {"sad", {"sad", 2, 3}}}, 0},
      {"header\nsmile\t4\t1\nsmile\t6\t2\n", {{"smile", {"smile", 6, 2}}}, 0},  // the later line wins
      {"header\nsmile\t4\t1\nSmile\t1\t1\n", {{"smile", {"smile", 4, 1}}, {"Smile", {"Smile", 1, 1}}}, 0},
      {"header\r\nsmile\t4\t1\r\nsad\t 2 \t3\textra\r\n",
       {{"smile", {"smile", 4, 1}}, {"sad", {"sad", 2, 3}}},
       0},
      {"header\nsmile\t4\t1\nlast\t1\t1", {{"smile", {"smile", 4, 1}}}, 0},  // the last line is skipped
      {"smile\t4\t1\n", {}, 0},
      {"", {}, 0},
      {"header\nbad\t1\nsmile\t4\t1\nx\ty\t1\nz\t1\t9999999999\n", {{"smile", {"smile", 4, 1}}}, 3},
  };
  for (const Case& c : cases) {
    log().Clear();
    EXPECT_EQ(RichTextMarkup::ReadEmojiTable(c.table), c.expected) << c.table;
    EXPECT_EQ(log().Count(LogLevel::Warning), c.warnings) << c.table;
  }
  log().Clear();
  (void)RichTextMarkup::ReadEmojiTable("header\nbad\t1\n");
  EXPECT_EQ(log().Texts(LogLevel::Warning),
            std::vector<std::string>{
                "XText: emoji table line 2 \"bad\t1\" skipped: fewer than three tab-separated fields"});
}

TEST_F(RichTextParseLogTest, ShippedEmojiTableReadsCleanly) {
  engine::AssetStore& store = runtime().Service<engine::AssetStore>();
  // The root has to be set before the load, as the path is relative to it.
  store.SetRoot(richtext_tests::SourceRoot() / "assets");
  const auto table = store.Load<engine::TextAsset>("RichText/emoji.txt").Result();
  ASSERT_TRUE(table);
  const EmojiTable emoji = RichTextMarkup::ReadEmojiTable(table->Text());
  EXPECT_EQ(emoji.at("smile"), (EmojiInfoText{"smile", 4, 0}));
  // A lower bound, so emoji can be added to the shipped table without touching this test.
  EXPECT_GE(emoji.size(), 5u);
  EXPECT_EQ(log().Count(LogLevel::Warning), 0u);
}

}  // namespace
