#include <gtest/gtest.h>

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

TEST(Utf16Test, InvalidBytesBecomeOneReplacementPerBadSequence) {
  struct Case {
    std::string bytes;
    std::u16string expected;
  };
  const Case cases[] = {
      {"\x80", u"\uFFFD"},                                // stray continuation byte
      {"\xC0\xAF", u"\uFFFD\uFFFD"},                      // overlong lead, then its continuation
      {"\xE0\x80", u"\uFFFD\uFFFD"},                      // E0 needs A0..BF next
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},            // encoded surrogate
      {"\xF0\x9F\x98", u"\uFFFD"},                        // truncated four-byte sequence: one maximal subpart
      {"\xF0\x9F\x98x", u"\uFFFDx"},                      // cut short by an ASCII byte, which survives
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // above U+10FFFF
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16::FromUtf8(c.bytes), c.expected) << testing::PrintToString(c.bytes);
    EXPECT_FALSE(Utf16::IsValidUtf8(c.bytes));
    EXPECT_TRUE(Utf16::IsValidUtf8(Utf16::Sanitize(c.bytes)));
  }
  EXPECT_TRUE(Utf16::IsValidUtf8("\xEF\xBF\xBD"));        // a genuine U+FFFD is valid
  EXPECT_EQ(Utf16::ToUtf8(u"\xD800x"), "\xEF\xBF\xBDx");  // unpaired surrogate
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
