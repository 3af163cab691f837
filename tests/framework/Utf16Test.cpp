#include <gtest/gtest.h>

#include "engine/ui/Utf16.h"
#include "framework/Utf16.h"

namespace {

using tv::Utf16;

TEST(Utf16Test, RoundTripsAcrossPlanes) {
  const std::string text = "a\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80";  // a é 中 😀
  const std::u16string units = Utf16::FromUtf8(text);
  EXPECT_EQ(units, u"a\u00E9\u4E2D\U0001F600");
  EXPECT_EQ(Utf16::ToUtf8(units), text);
  EXPECT_EQ(Utf16::Length(text), 5u);  // the emoji is a surrogate pair
}

// The game's helper and the engine's text functions (the text metric, the input field's limit) read
// every text alike: one U+FFFD per maximal ill-formed subsequence.
TEST(Utf16Test, GameAndEngineDecodeEveryTextAlike) {
  struct Case {
    std::string bytes;
    std::u16string expected;
    bool valid = false;
  };
  const Case cases[] = {
      {"a\xC3\xA9\xE4\xB8\xAD", u"a\u00E9\u4E2D", true},                    // valid one- to three-byte forms
      {"\xF0\x9F\x98\x80\xF4\x8F\xBF\xBF", u"\U0001F600\U0010FFFF", true},  // surrogate pairs
      {"\xEF\xBF\xBD", u"\uFFFD", true},                                    // a genuine U+FFFD
      {"\x80", u"\uFFFD"},                                                  // stray continuation byte
      {"a\xBF\xBF"
       "b",
       u"a\uFFFD\uFFFDb"},                                // one per stray byte
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong two-byte form
      {"\xE0\x80\xAF", u"\uFFFD\uFFFD\uFFFD"},            // overlong three-byte form
      {"\xF0\x80\x80\xAF", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // overlong four-byte form
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
      {"\xF5\xFF", u"\uFFFD\uFFFD"},                      // leads no sequence starts with
      {"\xE2\x82x", u"\uFFFDx"},                          // truncated: one for both bytes
      {"\xF0\x9F\x98", u"\uFFFD"},                        // truncated at the end
      {"\xF0\x9F\x98x", u"\uFFFDx"},                      // cut short by an ASCII byte
      {"\xC3\xE4\xB8\xAD", u"\uFFFD\u4E2D"},              // cut short by a new lead
  };
  for (const Case& c : cases) {
    const std::string shown = testing::PrintToString(c.bytes);
    EXPECT_EQ(Utf16::FromUtf8(c.bytes), c.expected) << shown;
    EXPECT_EQ(engine::ToUtf16(c.bytes), c.expected) << shown;
    EXPECT_EQ(Utf16::Length(c.bytes), c.expected.size()) << shown;
    EXPECT_EQ(engine::Utf16Length(c.bytes), c.expected.size()) << shown;
    EXPECT_EQ(engine::TruncateUtf16(c.bytes, c.expected.size()), c.bytes) << shown;
    EXPECT_EQ(Utf16::Sanitize(c.bytes), Utf16::ToUtf8(c.expected)) << shown;
    EXPECT_EQ(Utf16::IsValidUtf8(c.bytes), c.valid) << shown;
  }
  // A limit ends after a whole replacement: the truncated sequence counts one unit, not one per byte.
  EXPECT_EQ(engine::TruncateUtf16("\xE2\x82xy", 2), "\xE2\x82x");
  EXPECT_EQ(Utf16::ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");  // unpaired surrogate
  EXPECT_EQ(engine::ToUtf8(u"x\xDC00"), "x\xEF\xBF\xBD");
}

TEST(Utf16Test, TrimRemovesUnicodeWhiteSpaceOnly) {
  EXPECT_EQ(Utf16::Trim(" \t\xE3\x80\x80"
                        "ab c\xC2\xA0\r\n"),
            "ab c");  // U+3000 and U+00A0 count
  EXPECT_EQ(Utf16::Trim("\xE4\xB8\xAD"), "\xE4\xB8\xAD");
  EXPECT_EQ(Utf16::Trim("   "), "");
  EXPECT_EQ(Utf16::Trim("x\x80"), "x\x80");  // a broken tail is not white space
}

}  // namespace
