/*
 * Checks the string-level helpers for digests, CRC32, AES and RSA built over the byte-level
 * classes. Ciphertext travels as Base64 text. The AES helpers and the SHA digests throw
 * FrameworkException on bad input, while the RSA helpers return a result with an ok flag and take
 * their keys from a runtime service.
 */
#include <gtest/gtest.h>

#include "framework/AesCbc.h"
#include "framework/Base64.h"
#include "framework/DecryptEncryptHelper.h"
#include "framework/FrameworkException.h"
#include "support/TestWorld.h"

namespace {

using tv::DecryptEncryptHelper;

TEST(DecryptEncryptHelperTest, DigestKnownAnswers) {
  // MD5 text is in upper case and accepts empty input; the SHA digests below are in lower case and
  // throw on it.
  EXPECT_EQ(DecryptEncryptHelper::MD5(""), "D41D8CD98F00B204E9800998ECF8427E");
  EXPECT_EQ(DecryptEncryptHelper::MD5("abc"), "900150983CD24FB0D6963F7D28E17F72");
  // The short form is the middle of the long one, characters 8 to 23. The last text is UTF-8
  // outside ASCII.
  for (const std::string_view text : {"", "abc", "\xE4\xB8\xAD\xE6\x96\x87"})
    EXPECT_EQ(DecryptEncryptHelper::MD5_16(text), DecryptEncryptHelper::MD5(text).substr(8, 16));
  EXPECT_EQ(DecryptEncryptHelper::SHA1("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(DecryptEncryptHelper::SHA256("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_THROW(DecryptEncryptHelper::SHA1(""), tv::FrameworkException);
  EXPECT_THROW(DecryptEncryptHelper::SHA256(""), tv::FrameworkException);
}

TEST(DecryptEncryptHelperTest, Crc32OfAsciiBytes) {
  // The checksum of no input is zero, printed with two digits and not filled up to eight.
  EXPECT_EQ(DecryptEncryptHelper::CRC32(""), "00");
  EXPECT_EQ(DecryptEncryptHelper::CRC32("123456789"), "CBF43926");
  // A character outside ASCII counts as one question mark whatever its length in bytes, so the
  // five bytes here hash like the three of "?t?".
  EXPECT_EQ(DecryptEncryptHelper::CRC32("\xC3\xA9t\xC3\xA9"), DecryptEncryptHelper::CRC32("?t?"));  // été
  EXPECT_EQ(DecryptEncryptHelper::CRC32("a\xF0\x9F\x98\x80"),
            DecryptEncryptHelper::CRC32("a?"));  // one character
}

TEST(DecryptEncryptHelperTest, BytesAndIvs) {
  // Empty text gives none, not an empty vector; in the other direction no bytes give an empty
  // string.
  EXPECT_EQ(DecryptEncryptHelper::GetByteByString(""), std::nullopt);
  EXPECT_EQ(DecryptEncryptHelper::GetByteByString("ab"), (std::vector<uint8_t>{'a', 'b'}));
  EXPECT_EQ(DecryptEncryptHelper::GetStringByBytes({}), "");
  const std::string iv = DecryptEncryptHelper::GetIv(64);
  ASSERT_EQ(iv.size(), 64u);
  // The IV may hold letters and the digits 2 to 9; 0 and 1 are left out.
  EXPECT_EQ(iv.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz23456789"),
            std::string::npos);
  EXPECT_EQ(DecryptEncryptHelper::GetIv(0), "");
  EXPECT_EQ(DecryptEncryptHelper::GetIv(-3), "");
}

TEST(DecryptEncryptHelperTest, CbcKeysAreCutOrZeroFilledTo16Bytes) {
  const std::string iv = "0123456789abcdef";
  const std::string text = "海上 voyage 1";
  // The first key has 4 bytes and is filled with 12 zeros; the second has 20 and loses its last 4.
  for (const std::string key : {"k3y!", "twenty-characters-ok"}) {
    const std::string cipher = DecryptEncryptHelper::AESEncrypt_CBC(text, key, iv);
    EXPECT_EQ(DecryptEncryptHelper::AESDecrypt_CBC(cipher, key, iv), text) << key;
    // Builds the fitted key by hand and encrypts with the lower-level classes. A round trip alone
    // would still pass if both directions fitted the key in the same wrong way.
    std::vector<uint8_t> keyBytes(16, 0);
    std::copy_n(key.begin(), std::min<size_t>(key.size(), 16), keyBytes.begin());
    const std::vector<uint8_t> ivBytes(iv.begin(), iv.end());
    EXPECT_EQ(cipher, tv::Base64::Encode(tv::AesCbc::Encrypt(
                          keyBytes, ivBytes, std::vector<uint8_t>(text.begin(), text.end()))));
  }
  // The second key is exactly the first 16 characters of the first one.
  EXPECT_EQ(DecryptEncryptHelper::AESEncrypt_CBC("x", "twenty-characters-ok", iv),
            DecryptEncryptHelper::AESEncrypt_CBC("x", "twenty-character", iv));
}

TEST(DecryptEncryptHelperTest, CbcFailuresRaise) {
  const std::string iv = "0123456789abcdef";
  const std::string cipher = DecryptEncryptHelper::AESEncrypt_CBC("some plain text", "key-one", iv);
  // Unlike the key, the IV is not fitted: 5 characters here and 17 in the next check both raise.
  EXPECT_THROW(DecryptEncryptHelper::AESEncrypt_CBC("x", "k", "short"), tv::FrameworkException);
  EXPECT_THROW(DecryptEncryptHelper::AESDecrypt_CBC(cipher, "k", "0123456789abcdefX"),
               tv::FrameworkException);
  EXPECT_THROW(DecryptEncryptHelper::AESDecrypt_CBC("not base64!", "key-one", iv), tv::FrameworkException);
  EXPECT_THROW(DecryptEncryptHelper::AESDecrypt_CBC("AAAA", "key-one", iv),
               tv::FrameworkException);  // 3 bytes
  // A wrong key shows in the padding left after decryption. The inputs are fixed, so the outcome
  // is the same on each run.
  EXPECT_THROW(DecryptEncryptHelper::AESDecrypt_CBC(cipher, "key-two", iv), tv::FrameworkException);
}

TEST(DecryptEncryptHelperTest, EcbKeysAreSixteenCharacters) {
  const std::string text = "ECB text 文本";
  // Length is counted in characters, not bytes: the second key is eight two-byte letters and eight
  // digits, 16 characters in 24 bytes, which is also a valid AES key size.
  for (const std::string key : {"0123456789abcdef",  // AES-128
                                "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                                "01234567"}) {  // 24 bytes
    EXPECT_EQ(DecryptEncryptHelper::AESDecrypt_ECB(DecryptEncryptHelper::AESEncrypt_ECB(text, key), key),
              text);
  }
  // The last key does have 16 characters, but its 18 bytes are no AES key size, so the character
  // count alone is not enough.
  const std::string wrong[] = {"0123456789abcde", "0123456789abcdefg",
                               "\xE4\xB8\xAD"
                               "123456789abcdef"};  // 15, 17, 18 bytes
  for (const std::string& key : wrong) {
    // Caught by hand because the message is checked as well as the type.
    try {
      DecryptEncryptHelper::AESEncrypt_ECB(text, key);
      ADD_FAILURE() << key;
    } catch (const tv::FrameworkException& error) {
      EXPECT_STREQ(error.what(), "密钥位数错误");
    }
    EXPECT_THROW(DecryptEncryptHelper::AESDecrypt_ECB("not base64", key), tv::FrameworkException);
  }
  // The key is fine here; the text decodes to 3 bytes, less than one block.
  EXPECT_THROW(DecryptEncryptHelper::AESDecrypt_ECB("AAAA", "0123456789abcdef"), tv::FrameworkException);
}

// RSA reads its keys from a runtime service, so unlike the tests above these need a world.
class DecryptEncryptHelperRsaTest : public testing_support::WorldTest {};

TEST_F(DecryptEncryptHelperRsaTest, RsaUsesTheRuntimeKeySettingsWhichShipEmpty) {
  // With empty key settings the call reports failure in its result instead of throwing, and the
  // text stays empty.
  const auto refused = DecryptEncryptHelper::RSAEncryptString("hello", runtime());
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.text, "");
  EXPECT_FALSE(DecryptEncryptHelper::RSADecryptString("AE6", runtime()).ok);

  const tv::RSAHelper::RSAKey pair = tv::RSAHelper::GetRASKey();
  // Held by reference, so the keys set here are the ones the next calls read.
  auto& settings = runtime().Service<tv::RsaKeySettings>();
  settings.RSA_PUB_KEY = pair.PublicKey;
  settings.RSA_PRI_KEY = pair.PrivateKey;
  const auto sealed = DecryptEncryptHelper::RSAEncryptString("hello", runtime());
  ASSERT_TRUE(sealed.ok) << sealed.error;
  const auto opened = DecryptEncryptHelper::RSADecryptString(sealed.text, runtime());
  ASSERT_TRUE(opened.ok) << opened.error;
  EXPECT_EQ(opened.text, "hello");
  // Nothing about the keys reaches the log.
  EXPECT_TRUE(log().Entries().empty());
}

}  // namespace
