/*
 * Checks text encryption and decryption against fixed cipher texts, round trips and failing input.
 * The key and IV come from the settings that the saves part provides, so a test can change them
 * there. Failures come back as an empty optional plus one error line in the log, while missing or
 * empty text gives the same result without logging.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/UtilAesEncrypt.h"
#include "tests/data/DataParts.h"

namespace {

using tv::UtilAesEncrypt;

class UtilAesEncryptTest : public testing_support::WorldTest {
 protected:
  data_test::Saves& saves = data_test::AddSaves(world);
};

// The server deciphers these with the same key and IV, so they are pinned to the standard cipher.
TEST_F(UtilAesEncryptTest, EnciphersAsStandardAesCbcInPaddedBase64) {
  struct Case {
    std::string plain;
    std::string cipher;
  };
  // The third text is exactly 16 bytes, so the padding adds a whole block: its cipher is 32 bytes,
  // or 44 Base64 characters, against 16 bytes and 24 characters for hello.
  for (const Case& c :
       {Case{"hello", "e+3OsGVfOJQQaXifNkYgkQ=="}, Case{"中文测试", "XDHBWg0sYmUgVtuOsjJAyQ=="},
        Case{"0123456789abcdef", "ZXXPazdHnZIVM3/5dn/nhmZz5w1+C/F0mAGe4bx7lF8="}}) {
    EXPECT_EQ(UtilAesEncrypt::AesEncrypt(c.plain), c.cipher) << c.plain;
    EXPECT_EQ(UtilAesEncrypt::AesDecrypt(c.cipher), c.plain) << c.plain;
  }
}

TEST_F(UtilAesEncryptTest, LongTextsRoundTripWithoutLineBreaks) {
  std::string text;
  for (int i = 0; i < 200; ++i) text += "船长" + std::to_string(i);
  const std::optional<std::string> cipher = UtilAesEncrypt::AesEncrypt(text);
  ASSERT_TRUE(cipher);
  // Some Base64 encoders wrap long output, so the text is made long enough for a line break to
  // show.
  EXPECT_EQ(cipher->find_first_of("\r\n"), std::string::npos);
  EXPECT_EQ(cipher->size() % 4, 0u);
  EXPECT_EQ(UtilAesEncrypt::AesDecrypt(*cipher), text);
}

TEST_F(UtilAesEncryptTest, MissingOrEmptyTextGivesNone) {
  EXPECT_EQ(UtilAesEncrypt::AesEncrypt(std::nullopt), std::nullopt);
  EXPECT_EQ(UtilAesEncrypt::AesEncrypt(""), std::nullopt);
  EXPECT_EQ(UtilAesEncrypt::AesDecrypt(std::nullopt), std::nullopt);
  EXPECT_EQ(UtilAesEncrypt::AesDecrypt(""), std::nullopt);
  // Nothing is logged at any level, which sets absent text apart from text that fails to decipher.
  EXPECT_EQ(log().Entries().size(), 0u);
}

TEST_F(UtilAesEncryptTest, DecryptTrimsWhiteSpace) {
  EXPECT_EQ(UtilAesEncrypt::AesDecrypt(" \t e+3OsGVfOJQQaXifNkYgkQ==\r\n"), "hello");
}

TEST_F(UtilAesEncryptTest, UndecipherableInputLogsOneLineWithTheInputAndGivesNone) {
  struct Case {
    std::string input;
    std::string message;
  };
  // The cases fail at successive stages: decoding the Base64, checking the block size, and
  // removing the padding. The second is valid Base64, but its 16 characters hold just 12 bytes,
  // short of a 16-byte block.
  const Case cases[] = {
      {"not base64!",
       "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two "
       "padding "
       "characters, or an illegal character among the padding characters."},
      {"e+3OsGVfOJQQaXif", "The input data is not a complete block."},
      // Sixteen zero bytes decipher to a last byte that is no PKCS #7 padding.
      {"AAAAAAAAAAAAAAAAAAAAAA==", "Padding is invalid and cannot be removed."},
  };
  for (const Case& c : cases) {
    // The log is compared as a whole, so the line of the case before has to go first.
    log().Clear();
    EXPECT_EQ(UtilAesEncrypt::AesDecrypt(c.input), std::nullopt) << c.input;
    EXPECT_EQ(log().Texts(engine::LogLevel::Error),
              std::vector<std::string>{"AESCrypt.Decrypt, exp: " + c.message + " | " + c.input});
  }
}

TEST_F(UtilAesEncryptTest, WithheldInputIsNotQuoted) {
  // The exclamation mark makes this invalid Base64, so the failure is certain and its line can be
  // searched for the input.
  EXPECT_EQ(UtilAesEncrypt::AesDecrypt("secret!", UtilAesEncrypt::LogInput::Withhold), std::nullopt);
  const std::vector<std::string> lines = log().Texts(engine::LogLevel::Error);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].starts_with("AESCrypt.Decrypt, exp: "));
  EXPECT_EQ(lines[0].find("secret"), std::string::npos);
}

TEST_F(UtilAesEncryptTest, WrongKeyLengthLogsWithoutTheKey) {
  saves.settings().PRIVATE_KEY = "short-key";
  EXPECT_EQ(UtilAesEncrypt::AesEncrypt("hello"), std::nullopt);
  EXPECT_EQ(log().Texts(engine::LogLevel::Error),
            std::vector<std::string>{"AESCrypt.Encrypt, exp: the cipher key must be 16 bytes"});
  // The good key returns before the IV is changed, so the 32-byte IV is all that is wrong in the
  // second half.
  saves.settings().PRIVATE_KEY = data_test::kTestKey;
  saves.settings().IV = "0123456789abcdef0123456789abcdef";
  log().Clear();
  EXPECT_EQ(UtilAesEncrypt::AesEncrypt("hello"), std::nullopt);
  EXPECT_EQ(log().Texts(engine::LogLevel::Error),
            std::vector<std::string>{"AESCrypt.Encrypt, exp: the cipher IV must be 16 bytes"});
}

}  // namespace
