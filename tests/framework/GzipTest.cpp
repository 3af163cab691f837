/*
 * Compresses byte vectors and decompresses them again, covering a large text, empty input and
 * joined members, then feeds in damaged streams, which must give nullopt.
 */
#include <gtest/gtest.h>

#include "framework/Gzip.h"

namespace {

using tv::Gzip;

std::vector<uint8_t> Bytes(std::string_view text) {
  return {text.begin(), text.end()};
}

TEST(GzipTest, RoundTripsAndWritesAGzipMember) {
  std::string text;
  for (int i = 0; i < 5000; ++i) text += "row " + std::to_string(i) + ",";
  const std::vector<uint8_t> packed = Gzip::Compress(Bytes(text));
  // A gzip member has a 10-byte header and an 8-byte trailer, so fewer than 18 bytes cannot be
  // whole.
  ASSERT_GE(packed.size(), 18u);
  EXPECT_EQ(packed[0], 0x1F);
  EXPECT_EQ(packed[1], 0x8B);
  EXPECT_LT(packed.size(), text.size());
  EXPECT_EQ(Gzip::Decompress(packed), Bytes(text));
  // Empty input comes back as a present but empty vector, which is distinct from nullopt.
  EXPECT_EQ(Gzip::Decompress(Gzip::Compress({})), std::vector<uint8_t>{});
}

TEST(GzipTest, ConcatenatedMembersAreJoined) {
  std::vector<uint8_t> both = Gzip::Compress(Bytes("ab"));
  const std::vector<uint8_t> second = Gzip::Compress(Bytes("cd"));
  both.insert(both.end(), second.begin(), second.end());
  EXPECT_EQ(Gzip::Decompress(both), Bytes("abcd"));
}

TEST(GzipTest, DamagedStreamsGiveNothing) {
  const std::vector<uint8_t> good = Gzip::Compress(Bytes("hello hello hello"));
  // The trailer ends with a four-byte length, so this cut removes the length and keeps the CRC.
  std::vector<uint8_t> truncated(good.begin(), good.end() - 4);
  std::vector<uint8_t> badCheck = good;
  badCheck[badCheck.size() - 5] ^= 0xFF;  // the CRC-32 of the trailer
  std::vector<uint8_t> trailing = good;
  trailing.push_back('x');
  for (const auto& bytes : {std::vector<uint8_t>{}, Bytes("plain text"), truncated, badCheck, trailing})
    EXPECT_EQ(Gzip::Decompress(bytes), std::nullopt);
}

}  // namespace
