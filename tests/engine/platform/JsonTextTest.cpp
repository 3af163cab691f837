#include <gtest/gtest.h>

#include "engine/platform/JsonText.h"

namespace {

// Plug-in texts read ill-formed UTF-8 by the engine's one rule: one U+FFFD per maximal ill-formed subpart.
TEST(JsonTextTest, IllFormedTextReadsByTheEnginesDecodingRule) {
  const std::string fffd = "\xEF\xBF\xBD";
  const struct {
    std::string in;
    std::string out;
  } cases[] = {
      {"plain 船", "plain 船"},      {"\xE2\x82x", fffd + "x"},  // a cut-short sequence is one subpart
      {"\x80\x80", fffd + fffd},                                 // stray continuation bytes, one each
      {"\xC0\xAF", fffd + fffd},                                 // an overlong lead and its continuation
      {"a\xF0\x9F\x98", "a" + fffd},                             // a four-byte start cut short
  };
  for (const auto& c : cases) {
    EXPECT_EQ(engine::ValidUtf8(c.in), c.out) << c.in;
    EXPECT_EQ(engine::JsonQuote(c.in), "\"" + c.out + "\"") << c.in;
  }
}

}  // namespace
