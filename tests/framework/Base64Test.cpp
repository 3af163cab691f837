/*
 * Checks Base64 both ways against standard vectors, then how forgiving the decoder is: white space
 * is skipped, and other malformed text gives nullopt.
 */
#include <gtest/gtest.h>

#include "framework/Base64.h"

namespace {

using tv::Base64;

std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(Base64Test, Rfc4648Vectors) {
  const std::pair<std::string_view, std::string_view> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : vectors) {
    EXPECT_EQ(Base64::Encode(plain), encoded);
    EXPECT_EQ(Base64::Decode(encoded), Bytes(plain)) << encoded;
  }
  // The bits split into the six-bit values 62, 63, 62, 63, the two symbols that are neither
  // letters nor digits.
  const std::vector<uint8_t> high{0xFB, 0xFF, 0xBF};
  EXPECT_EQ(Base64::Encode(high), "+/+/");
}

TEST(Base64Test, DecodingSkipsWhiteSpaceAndRejectsEverythingElse) {
  EXPECT_EQ(Base64::Decode(" Zm9v\r\nYmFy\t"), Bytes("foobar"));
  EXPECT_EQ(Base64::Decode("Zm8=\n"), Bytes("fo"));
  // Covers missing or surplus padding, data after padding, and characters outside the standard
  // alphabet, such as the minus of the URL-safe variant.
  for (const std::string_view bad :
       {"Zg=", "Zg", "Z===", "Zg===", "Zg==Zg==", "Zm9v!", "Zm-v", "Zg=a", "===="}) {
    EXPECT_EQ(Base64::Decode(bad), std::nullopt) << bad;
  }
}

}  // namespace
