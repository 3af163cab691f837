/*
 * Checks AES-CBC encryption and decryption on raw bytes: a known answer, round trips, and the two
 * ways of failing. Ciphertext that cannot be decrypted gives nullopt, while a key or IV of the
 * wrong size throws, so callers have to handle both.
 */
#include <gtest/gtest.h>

#include "framework/AesCbc.h"
#include "framework/FrameworkException.h"

namespace {

using tv::AesCbc;

// Reads two digits per byte and ignores an odd last digit: "2b7" gives the single byte 0x2b.
std::vector<uint8_t> FromHex(std::string_view hex) {
  std::vector<uint8_t> bytes;
  for (size_t i = 0; i + 1 < hex.size(); i += 2)
    bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
  return bytes;
}

// NIST SP 800-38A, F.2.1 (CBC-AES128), first block; PKCS #7 then appends a whole padding block.
TEST(AesCbcTest, KnownAnswerAndRoundTrip) {
  const auto key = FromHex("2b7e151628aed2a6abf7158809cf4f3c");
  const auto iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const auto plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
  const std::vector<uint8_t> cipher = AesCbc::Encrypt(key, iv, plain);
  ASSERT_EQ(cipher.size(), 32u);
  EXPECT_EQ(std::vector<uint8_t>(cipher.begin(), cipher.begin() + 16),
            FromHex("7649abac8119b246cee98e9b12e9197d"));
  EXPECT_EQ(AesCbc::Decrypt(key, iv, cipher), plain);
  // Empty plaintext becomes one block of padding and comes back as an empty vector, which differs
  // from nullopt.
  EXPECT_EQ(AesCbc::Decrypt(key, iv, AesCbc::Encrypt(key, iv, {})), std::vector<uint8_t>{});
}

TEST(AesCbcTest, BadInputGivesNothingAndBadSizesRaise) {
  const std::vector<uint8_t> key(32, 7);
  const std::vector<uint8_t> iv(16, 1);
  std::vector<uint8_t> cipher = AesCbc::Encrypt(key, iv, std::vector<uint8_t>(5, 'a'));
  // 5 bytes pad to one 16-byte block; cutting one byte leaves 15, which is not a whole number of
  // blocks.
  EXPECT_EQ(AesCbc::Decrypt(key, iv, std::vector<uint8_t>(cipher.begin(), cipher.end() - 1)), std::nullopt);
  cipher.back() ^= 0x01;  // breaks the padding of the last block
  EXPECT_EQ(AesCbc::Decrypt(key, iv, cipher), std::nullopt);
  EXPECT_THROW(AesCbc::Encrypt(std::vector<uint8_t>(15), iv, {}), tv::FrameworkException);
  // The IV size is checked even when there is no ciphertext.
  EXPECT_THROW(AesCbc::Decrypt(key, std::vector<uint8_t>(8), {}), tv::FrameworkException);
}

}  // namespace
