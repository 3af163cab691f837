/*
 * Checks the message body codec in both directions: request data, whose Base64 goes into a form
 * with its plus signs escaped, and answers, whose Base64 travels bare. A stored fixture ties the
 * format to a body made outside the codec, round trips tie encoding to decoding, and a table of
 * damaged bodies ties each failing layer to its status. The cipher key goes in with each call, so
 * the tests share no changing state and need no order.
 */
#include <gtest/gtest.h>

#include "framework/AesCbc.h"
#include "framework/Base64.h"
#include "framework/FrameworkException.h"
#include "net/MsgBodyCodec.h"
#include "support/NetCodecFixture.h"

namespace tv {
namespace {

// Key and IV must stay 16 characters long: the seal helper below reads exactly 16 bytes from each.
const MsgCipherKey kCipher{"0123456789abcdef", "fedcba9876543210"};

using testing_support::EscapePlus;
using testing_support::ReadNetCodecFixture;

TEST(MsgBodyCodec, ReadsARequestPackedByTheStandardTools) {
  const std::string json = ReadNetCodecFixture("login_request.json");
  const std::string sealed = ReadNetCodecFixture("login_request.b64");
  // Without a plus in it, EscapePlus would change nothing and the request half would not test the
  // unescaping.
  ASSERT_NE(sealed.find('+'), std::string::npos) << "the fixture should show the escaped plus";

  const MsgBodyCodec::Decoded asRequest = MsgBodyCodec::DecodeRequestData(EscapePlus(sealed), kCipher);
  EXPECT_EQ(asRequest.status, MsgBodyCodec::DecodeStatus::Ok);
  EXPECT_EQ(asRequest.text, json);

  // The added blank and newline show that whitespace around an answer is ignored.
  const MsgBodyCodec::Decoded asAnswer = MsgBodyCodec::DecodeAnswer(" " + sealed + "\n", kCipher);
  EXPECT_EQ(asAnswer.status, MsgBodyCodec::DecodeStatus::Ok);
  EXPECT_EQ(asAnswer.text, json);
}

TEST(MsgBodyCodec, RequestDataEscapesOnlyThePlusAndDropsLineBreaks) {
  // Enough varied text that the cipher's Base64 carries "+", "/" and "=".
  std::string json = "{\"a\":\"x\",\r\n\"b\":[1,2,3]}";
  std::string data;
  // Each round adds a line break and a new number (0, 7919, 15838) until both characters turn up;
  // the limit of 500 turns an endless search into a failure.
  for (int i = 0; data.find('/') == std::string::npos || data.find("%2b") == std::string::npos; ++i) {
    json += "\n" + std::to_string(i * 7919);
    data = MsgBodyCodec::EncodeRequestData(json, kCipher);
    ASSERT_LT(i, 500);
  }
  EXPECT_EQ(data.find('+'), std::string::npos);
  // Padding depends on the length: n cipher blocks are 16n bytes, so 48 bytes would end without
  // "=". Changing the text above can change this ending.
  EXPECT_EQ(data.back(), '=');

  const MsgBodyCodec::Decoded back = MsgBodyCodec::DecodeRequestData(data, kCipher);
  ASSERT_EQ(back.status, MsgBodyCodec::DecodeStatus::Ok);
  EXPECT_EQ(back.text, MsgBodyCodec::StripLineBreaks(json));
  // Checked on its own as well, because the line above would also pass if StripLineBreaks removed
  // nothing.
  EXPECT_EQ(back.text.find_first_of("\r\n"), std::string::npos);
}

TEST(MsgBodyCodec, FormCarriesAttemptAndTime) {
  // The data goes in as given: "%2b" must not be escaped a second time.
  EXPECT_EQ(MsgBodyCodec::BuildForm("AB%2b/=", 1, 1766800000123), "v=AB%2b/=&times=1&ts=1766800000123");
}

TEST(MsgBodyCodec, AnswerRoundTripsAndKeepsNonAsciiText) {
  const std::string json = "{\"code\":0,\"name\":\"船长\"}";
  const std::string body = MsgBodyCodec::EncodeAnswer(json, kCipher);
  const MsgBodyCodec::Decoded back = MsgBodyCodec::DecodeAnswer(body, kCipher);
  EXPECT_EQ(back.status, MsgBodyCodec::DecodeStatus::Ok);
  EXPECT_EQ(back.text, json);
}

TEST(MsgBodyCodec, BadBodiesSayWhereDecodingStopped) {
  // Enciphers without packing first, so a case can pass the cipher layer and fail behind it.
  const auto seal = [](std::string_view inner) {
    const auto bytes = AesCbc::Encrypt({reinterpret_cast<const uint8_t*>(kCipher.key.data()), 16},
                                       {reinterpret_cast<const uint8_t*>(kCipher.iv.data()), 16},
                                       {reinterpret_cast<const uint8_t*>(inner.data()), inner.size()});
    return Base64::Encode(bytes);
  };
  const MsgCipherKey otherKey{"ffffffffffffffff", "fedcba9876543210"};
  // The rows go from the outer layer inwards. The first five never yield deciphered text: "short",
  // for one, is 5 bytes where the cipher needs multiples of 16. The last two decipher and then
  // fail to unpack.
  const struct {
    const char* name;
    std::string body;
    MsgCipherKey cipher;
    MsgBodyCodec::DecodeStatus status;
  } cases[] = {
      {"empty", "", kCipher, MsgBodyCodec::DecodeStatus::NotDeciphered},
      {"not Base64", "**not base64**", kCipher, MsgBodyCodec::DecodeStatus::NotDeciphered},
      {"not whole blocks", Base64::Encode(std::string_view("short")), kCipher,
       MsgBodyCodec::DecodeStatus::NotDeciphered},
      {"wrong key", MsgBodyCodec::EncodeAnswer("{}", kCipher), otherKey,
       MsgBodyCodec::DecodeStatus::NotDeciphered},
      {"short key", MsgBodyCodec::EncodeAnswer("{}", kCipher), MsgCipherKey{"k", "v"},
       MsgBodyCodec::DecodeStatus::NotDeciphered},
      {"cipher of plain text", seal("{\"code\":0}"), kCipher, MsgBodyCodec::DecodeStatus::NotGzip},
      {"cipher of Base64 that is no gzip", seal(Base64::Encode(std::string_view("{\"code\":0}"))), kCipher,
       MsgBodyCodec::DecodeStatus::NotGzip},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const MsgBodyCodec::Decoded decoded = MsgBodyCodec::DecodeAnswer(c.body, c.cipher);
    EXPECT_EQ(decoded.status, c.status);
    EXPECT_TRUE(decoded.text.empty());
  }
}

TEST(MsgBodyCodec, EncodingRefusesAKeyOfTheWrongLength) {
  // Encoding throws where decoding with a short key only returns a status. Each call spoils one
  // value, so both lengths are checked separately.
  EXPECT_THROW(MsgBodyCodec::EncodeAnswer("{}", MsgCipherKey{"short", "fedcba9876543210"}),
               FrameworkException);
  EXPECT_THROW(MsgBodyCodec::EncodeRequestData("{}", MsgCipherKey{"0123456789abcdef", ""}),
               FrameworkException);
}

TEST(MsgBodyCodec, UnpackReadsInvalidUtf8AsReplacementCharacters) {
  // The literal is split because "b" is a hex digit and would otherwise be read as part of the
  // \xff escape.
  const std::string packed = MsgBodyCodec::Pack(std::string("a\xff") + "b");
  EXPECT_EQ(MsgBodyCodec::Unpack(packed), std::optional<std::string>("a\xEF\xBF\xBD"
                                                                     "b"));
  EXPECT_EQ(MsgBodyCodec::Unpack("not base64!"), std::nullopt);
}

}  // namespace
}  // namespace tv
