/*
 * Exercises RSAHelper's key texts, encryption and decryption with two kinds of key. A generated
 * pair covers the key layout, the length limit and round trips, while a tiny textbook pair gives
 * answers that can be worked out by hand. Key texts are Base64 over a length byte, the exponent
 * and the modulus; sealed texts are hexadecimal pieces joined by '@'. Failures are read from the
 * ok, error and text of the result, except for an oversized key component, which throws.
 */
#include <gtest/gtest.h>

#include "framework/Base64.h"
#include "framework/FrameworkException.h"
#include "framework/RSAHelper.h"

namespace {

using tv::RSAHelper;

// The textbook pair n = 61 × 53 = 3233, e = 17, d = 2753: 65 ("A") encrypts to 2790 (0xAE6).
const std::string kSmallPublic =
    RSAHelper::ComponentKey(std::vector<uint8_t>{17}, std::vector<uint8_t>{0x0C, 0xA1});
// Big-endian bytes: 0x0AC1 is 2753, the private exponent, and 0x0CA1 is the modulus 3233 shared
// with the public key.
const std::string kSmallPrivate =
    RSAHelper::ComponentKey(std::vector<uint8_t>{0x0A, 0xC1}, std::vector<uint8_t>{0x0C, 0xA1});

class RSAHelperTest : public ::testing::Test {
 protected:
  // One pair is generated for the whole suite and shared, so the tests must only read it.
  static void SetUpTestSuite() { pair_ = new RSAHelper::RSAKey(RSAHelper::GetRASKey()); }
  static void TearDownTestSuite() {
    delete pair_;
    pair_ = nullptr;
  }
  static RSAHelper::RSAKey* pair_;
};
RSAHelper::RSAKey* RSAHelperTest::pair_ = nullptr;

TEST_F(RSAHelperTest, GeneratedKeyTextsCarryExponentAndModulus) {
  // One length byte, 3 exponent bytes and 128 modulus bytes make 132, which Base64 turns into 132
  // / 3 × 4 = 176 characters.
  EXPECT_EQ(pair_->PublicKey.size(), 176u);
  const auto pub = RSAHelper::ResolveKey(pair_->PublicKey);
  const auto pri = RSAHelper::ResolveKey(pair_->PrivateKey);
  ASSERT_TRUE(pub && pri);
  EXPECT_EQ(pub->first, (std::vector<uint8_t>{0x01, 0x00, 0x01}));
  EXPECT_EQ(pub->second.size(), 128u);
  EXPECT_EQ(pri->second, pub->second);
  EXPECT_EQ(RSAHelper::ComponentKey(pub->first, pub->second), pair_->PublicKey);
}

TEST_F(RSAHelperTest, EncryptsUpTo117Utf8BytesInOnePiece) {
  const std::string ascii(117, 'q');
  const auto sealed = RSAHelper::EncryptString(ascii, pair_->PublicKey);
  ASSERT_TRUE(sealed.ok) << sealed.error;
  EXPECT_EQ(sealed.text.find('@'), std::string::npos);
  EXPECT_EQ(sealed.text.find_first_not_of("0123456789ABCDEF"), std::string::npos);
  EXPECT_EQ(RSAHelper::DecryptString(sealed.text, pair_->PrivateKey).text, ascii);

  std::string cjk39;
  for (int i = 0; i < 39; ++i) cjk39 += "\xE5\x9B\xBE";  // 117 bytes
  const auto sealedCjk = RSAHelper::EncryptString(cjk39, pair_->PublicKey);
  ASSERT_TRUE(sealedCjk.ok);
  EXPECT_EQ(RSAHelper::DecryptString(sealedCjk.text, pair_->PrivateKey).text, cjk39);
  EXPECT_TRUE(RSAHelper::CheckSourceValidate(cjk39));

  // 118 bytes fail, however few characters they are: 40 CJK characters would otherwise be cut.
  for (const std::string& tooLong : {std::string(118, 'q'), cjk39 + "\xE5\x9B\xBE"}) {
    // The second text is 40 characters but 120 bytes, so the limit has to count bytes.
    EXPECT_FALSE(RSAHelper::CheckSourceValidate(tooLong));
    const auto refused = RSAHelper::EncryptString(tooLong, pair_->PublicKey);
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, "source string too long");
    EXPECT_EQ(refused.text, "");
  }
}

TEST(RSAHelperSmallKeyTest, TextbookKnownAnswerAndPieces) {
  const auto sealed = RSAHelper::EncryptString("A", kSmallPublic);
  ASSERT_TRUE(sealed.ok) << sealed.error;
  EXPECT_EQ(sealed.text, "AE6");
  // Empty pieces between and after the marks are skipped, and lower-case digits are accepted, so
  // two pieces remain and each gives "A".
  const auto joined = RSAHelper::DecryptString("AE6@@ae6@", kSmallPrivate);
  ASSERT_TRUE(joined.ok) << joined.error;
  EXPECT_EQ(joined.text, "AA");
  EXPECT_EQ(RSAHelper::EncryptString("", kSmallPublic).text, "");
  // "AB" is 16706, not below the modulus 3233: it could not come back.
  EXPECT_EQ(RSAHelper::EncryptString("AB", kSmallPublic).error, "source string too long");
}

TEST(RSAHelperSmallKeyTest, FailuresNeverHandBackTheInput) {
  const std::pair<std::string, std::string> cases[] = {
      {"AE6", ""},  // no key (the shipped setting)
      {"AE6", "not base64!"},
      {"AE6", tv::Base64::Encode(std::vector<uint8_t>{5, 1, 2})},  // length byte past the end
      {"AE6", RSAHelper::ComponentKey(std::vector<uint8_t>{1}, std::vector<uint8_t>{0})},  // zero modulus
      {"AE6@xyz", kSmallPrivate},  // a piece that is not hexadecimal
      {"-AE6", kSmallPrivate},
      {"361", kSmallPrivate},  // decrypts to the byte 0xFF, which is not UTF-8
  };
  for (const auto& [text, key] : cases) {
    const auto result = RSAHelper::DecryptString(text, key);
    EXPECT_FALSE(result.ok) << text;
    EXPECT_EQ(result.text, "") << text;
    EXPECT_FALSE(result.error.empty());
  }
  EXPECT_FALSE(RSAHelper::EncryptString("A", "").ok);
}

TEST(RSAHelperSmallKeyTest, KeyTextFormat) {
  EXPECT_EQ(RSAHelper::ResolveKey(""), std::nullopt);
  EXPECT_EQ(RSAHelper::ResolveKey("%%%%"), std::nullopt);
  // The leading 2 says that two exponent bytes follow (9, 8); what is left, 7, is the modulus.
  const auto parts = RSAHelper::ResolveKey(tv::Base64::Encode(std::vector<uint8_t>{2, 9, 8, 7}));
  ASSERT_TRUE(parts);
  EXPECT_EQ(parts->first, (std::vector<uint8_t>{9, 8}));
  EXPECT_EQ(parts->second, std::vector<uint8_t>{7});
  // The exponent's length is kept in a single byte, so 256 bytes cannot be described.
  EXPECT_THROW(RSAHelper::ComponentKey(std::vector<uint8_t>(256, 1), std::vector<uint8_t>{1}),
               tv::FrameworkException);
}

}  // namespace
