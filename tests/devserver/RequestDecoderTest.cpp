/*
 * Follows a posted form body through the decoder: the fields are split, then the v field goes
 * through Base64, AES-CBC, gunzip and a check for a JSON object. The status names the step that
 * stopped, and the attempt fields beside v never decide it. One body comes from packed fixtures;
 * the others are put together here, so that each breaks at a chosen step.
 */
#include <gtest/gtest.h>

#include "DevServerFixture.h"
#include "devserver/RequestDecoder.h"
#include "framework/AesCbc.h"
#include "framework/Base64.h"
#include "support/NetCodecFixture.h"

namespace tv::devserver {
namespace {

using testing::kTestCipher;

using testing_support::EscapePlus;
using testing_support::ReadNetCodecFixture;

// Views the text's own bytes without copying them, so the text must outlive the span.
std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

TEST(RequestDecoder, ReadsAFormPackedByTheStandardTools) {
  const std::string json = ReadNetCodecFixture("login_request.json");
  const std::string data = ReadNetCodecFixture("login_request.b64");
  ASSERT_NE(data.find('+'), std::string::npos) << "the fixture should show the escaped plus";

  // A bare plus in a form body reads as a space, so the Base64 text has its plus signs escaped
  // first.
  const DecodedRequest request =
      RequestDecoder::Decode("v=" + EscapePlus(data) + "&times=2&ts=1766800000123", kTestCipher);
  ASSERT_EQ(request.status, RequestStatus::Ok);
  EXPECT_EQ(request.json, json);
  EXPECT_EQ(request.times, 2);
  EXPECT_EQ(request.ts, 1766800000123);
  EXPECT_EQ(request.MsgType(), 4);
  EXPECT_EQ(request.UserId(), 0);
  EXPECT_EQ(request.Token(), std::nullopt) << "a null token is no text";
}

TEST(RequestDecoder, SplitsOnAmpersandsAndTheFirstEquals) {
  // Splitting at the first equals alone keeps Base64 padding in the value.
  EXPECT_EQ(RequestDecoder::FormField("v=a=b==&times=1", "v"), "a=b==");
  EXPECT_EQ(RequestDecoder::FormField("times=1&v=x&v=y", "v"), "x") << "the first field of a name counts";
  // A name without an equals sign is present but empty; an absent one gives nullopt. Names must
  // match whole, so neither vv nor v2 counts as v.
  EXPECT_EQ(RequestDecoder::FormField("v&times=1", "v"), "");
  EXPECT_EQ(RequestDecoder::FormField("vv=1&v2=2", "v"), std::nullopt);
  EXPECT_EQ(RequestDecoder::FormField("", "v"), std::nullopt);
}

TEST(RequestDecoder, KeepsTheAttemptFieldsOnlyWhenTheyAreIntegers) {
  const std::string data = MsgBodyCodec::EncodeRequestData(R"({"msgType":1})", kTestCipher);
  // Trailing text ("1x") and an empty value both leave the optional unset, while the request
  // itself still decodes.
  const DecodedRequest odd = RequestDecoder::Decode("v=" + data + "&times=1x&ts=", kTestCipher);
  ASSERT_EQ(odd.status, RequestStatus::Ok);
  EXPECT_EQ(odd.times, std::nullopt);
  EXPECT_EQ(odd.ts, std::nullopt);
  const DecodedRequest absent = RequestDecoder::Decode("v=" + data, kTestCipher);
  EXPECT_EQ(absent.status, RequestStatus::Ok);
  EXPECT_EQ(absent.times, std::nullopt);
}

TEST(RequestDecoder, NamesWhereAnUndecodableBodyStopped) {
  // Encrypts without the gzip step, so deciphering succeeds and the next step is the one that
  // fails.
  const auto sealed = [](std::string_view inner) {
    return Base64::Encode(AesCbc::Encrypt(Bytes(kTestCipher.key), Bytes(kTestCipher.iv), Bytes(inner)));
  };
  // Ordered by how far decoding gets. Fifteen bytes are valid Base64 but no whole 16-byte AES
  // block; the other key is 16 characters long, so it fails for being the wrong key and not for
  // its length.
  const struct {
    std::string body;
    RequestStatus status;
  } cases[] = {
      {"", RequestStatus::NoData},
      {"times=1&ts=2", RequestStatus::NoData},
      {"v=&times=1", RequestStatus::NoData},
      {"v=not*base64", RequestStatus::NotDeciphered},
      {"v=" + Base64::Encode(std::string_view("fifteen bytes!!")), RequestStatus::NotDeciphered},
      {"v=" + MsgBodyCodec::EncodeRequestData("{}", {"another key 0016", kTestCipher.iv}),
       RequestStatus::NotDeciphered},
      {"v=" + sealed("plain text, no gzip"), RequestStatus::NotGzip},
      {"v=" + MsgBodyCodec::EncodeRequestData("not json", kTestCipher), RequestStatus::NotJsonObject},
      {"v=" + MsgBodyCodec::EncodeRequestData("[1,2]", kTestCipher), RequestStatus::NotJsonObject},
  };
  for (const auto& c : cases) {
    const DecodedRequest request = RequestDecoder::Decode(c.body, kTestCipher);
    EXPECT_EQ(request.status, c.status) << c.body;
    // A failed decode leaves no document, however far it got.
    EXPECT_FALSE(request.document) << c.body;
  }
}

}  // namespace
}  // namespace tv::devserver
