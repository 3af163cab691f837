// The one file of the test binary that compiles the HTTP library's header.
#include "DevServerFixture.h"

#include <httplib.h>

#include "data/JsonWriter.h"
#include "net/MsgBodyCodec.h"

namespace tv::devserver::testing {
namespace {

// Applies to connecting and to reading separately. A server that never answers thus ends as a
// transport error instead of hanging the test.
constexpr time_t kClientTimeoutSeconds = 20;
constexpr const char* kFormType = "application/x-www-form-urlencoded; charset=UTF-8";

}  // namespace

// Each call builds its own client, so threads can post at the same time without sharing a
// connection.
HttpReply PostForm(int port, std::string_view body, std::string_view path) {
  httplib::Client client("127.0.0.1", port);
  client.set_connection_timeout(kClientTimeoutSeconds);
  client.set_read_timeout(kClientTimeoutSeconds);
  const httplib::Result result = client.Post(std::string(path), body.data(), body.size(), kFormType);
  HttpReply reply;
  // The result is empty only when no HTTP answer came. A 404 or 500 is an answer and goes on to
  // the lines below; without one, status stays 0 and body holds the error text.
  if (!result) {
    reply.transportError = true;
    reply.body = httplib::to_string(result.error());
    return reply;
  }
  reply.status = result->status;
  reply.body = result->body;
  return reply;
}

// Nothing comes back both when the answer held no readable JSON and when the member is absent.
std::optional<JsonValue> Reply::Member(std::string_view name) const {
  if (!json) return std::nullopt;
  return json->Root().Find(name);
}

// A missing or non-integer member fails the test without stopping it, and -1 is returned so the
// caller can go on. The message adds the HTTP status and, without an answer, the error text that
// PostForm left in the body.
int32_t Reply::Int(std::string_view name) const {
  const std::optional<JsonValue> value = Member(name);
  EXPECT_TRUE(value && value->Int32()) << "no integer member " << name << " (HTTP " << http.status
                                       << (http.transportError ? ", no answer: " + http.body : "") << ")";
  return value ? value->Int32().value_or(-1) : -1;
}

int64_t Reply::Int64(std::string_view name) const {
  const std::optional<JsonValue> value = Member(name);
  EXPECT_TRUE(value && value->Int64()) << "no integer member " << name;
  return value ? value->Int64().value_or(-1) : -1;
}

// The text is copied out, and a missing or non-text member gives an empty string after the failed
// check.
std::string Reply::Text(std::string_view name) const {
  const std::optional<JsonValue> value = Member(name);
  EXPECT_TRUE(value && value->IsString()) << "no text member " << name;
  return value ? std::string(value->String().value_or("")) : std::string();
}

std::string Quoted(std::string_view text) {
  JsonWriter out;
  out.String(text);
  // When the writer yields no text, the result is the JSON literal null, so it can still be put
  // into a larger JSON text.
  return out.Take().value_or("null");
}

// The value travels as a string inside the envelope, so its own quotes get escaped: version 1 with
// {"a":1} packs {"dataVersion":1,"dataValue":"{\"a\":1}"}.
std::string PackedSave(int64_t dataVersion, std::string_view dataValue) {
  return MsgBodyCodec::Pack("{\"dataVersion\":" + std::to_string(dataVersion) +
                            ",\"dataValue\":" + Quoted(dataValue) + "}");
}

DevServerOptions DevServerTest::TestOptions() {
  DevServerOptions options;
  options.cipher = kTestCipher;
  options.keyTester = std::string(kTestTester);
  return options;
}

// Replaces the running server; a log callback set in the options is overwritten. Recorded lines
// are kept, so LogLines covers the servers before and after a restart.
void DevServerTest::Restart(DevServerOptions options) {
  // The old server is gone before the new one starts, so the two never hold the same database file
  // at once.
  server_.reset();
  // The callback owns a share of the record. Members are destroyed in reverse order, log_ before
  // server_, so without that share a line logged during the server's shutdown would write to a
  // destroyed record.
  options.log = [record = log_](std::string_view line) {
    const std::lock_guard lock(record->mutex);
    record->lines.emplace_back(line);
  };
  std::string error;
  server_ = DevServer::Start(std::move(options), &error);
  // The fatal check leaves only this function. When it fails during SetUp, the test body is not
  // run.
  ASSERT_TRUE(server_) << error;
}

// A default session gives user id 0 and an empty token, the head used before a login. The members
// are inserted as they are, so they must be valid JSON members without a leading comma.
std::string DevServerTest::RequestJson(int32_t msgType, const Session& session, std::string_view members) {
  std::string json = "{\"userId\":" + std::to_string(session.userId) + ",\"token\":" + Quoted(session.token) +
                     ",\"msgType\":" + std::to_string(msgType) +
                     ",\"timestamp\":1700000000000,\"language\":1,\"uuid2\":\"test-device\"";
  if (!members.empty()) json.append(",").append(members);
  return json + "}";
}

// Only the JSON text is enciphered; times and ts go into the form beside it.
std::string DevServerTest::Form(std::string_view json, int32_t times, int64_t ts) {
  return MsgBodyCodec::BuildForm(MsgBodyCodec::EncodeRequestData(json, kTestCipher), times, ts);
}

// json is set only when the status is 200, the body decodes and the text parses. The raw exchange
// is kept in http in every case, so tests can look at failures.
Reply DevServerTest::Post(std::string_view form) const {
  Reply reply;
  reply.http = PostForm(server_->Port(), form);
  if (reply.http.status == 200) {
    const MsgBodyCodec::Decoded decoded = MsgBodyCodec::DecodeAnswer(reply.http.body, kTestCipher);
    if (decoded.status == MsgBodyCodec::DecodeStatus::Ok) reply.json = JsonDocument::Parse(decoded.text);
  }
  return reply;
}

Reply DevServerTest::Send(int32_t msgType, const Session& session, std::string_view members) const {
  return Post(Form(RequestJson(msgType, session, members)));
}

Reply DevServerTest::LoginGuestReply(std::string_view openId, std::string_view openKey) const {
  // An empty value is sent as null, not as an empty string; that is how a guest without an account
  // yet logs in.
  const auto text = [](std::string_view value) {
    return value.empty() ? std::string("null") : Quoted(value);
  };
  return Send(4, {}, "\"loginChannel\":5,\"openId\":" + text(openId) + ",\"openKey\":" + text(openKey));
}

namespace {

// These checks do not stop the test: a failed login gives a session with id -1 and empty texts.
Session SessionOf(const Reply& reply) {
  EXPECT_EQ(reply.Code(), 0);
  return {reply.Int("userId"), reply.Text("userToken"), reply.Text("openId"), reply.Text("openKey")};
}

}  // namespace

Session DevServerTest::LoginGuest(std::string_view openId, std::string_view openKey) const {
  return SessionOf(LoginGuestReply(openId, openKey));
}

Session DevServerTest::LoginSocial(int32_t channel, std::string_view socialId,
                                   std::string_view socialKey) const {
  std::string members = "\"loginChannel\":" + std::to_string(channel);
  // Channels 7 and 9 have their own member names for the id and the key; other channels use the
  // same pair as a guest login.
  if (channel == 7)
    members += ",\"googleUserID\":" + Quoted(socialId) + ",\"googleIdToken\":" + Quoted(socialKey);
  else if (channel == 9)
    members += ",\"appleUserID\":" + Quoted(socialId) + ",\"appleIdentityToken\":" + Quoted(socialKey);
  else
    members += ",\"openId\":" + Quoted(socialId) + ",\"openKey\":" + Quoted(socialKey);
  return SessionOf(Send(4, {}, members));
}

std::vector<std::string> DevServerTest::LogLines() const {
  // The server's threads may be adding lines, so the list is copied under the lock that the
  // callback takes.
  const std::lock_guard lock(log_->mutex);
  return log_->lines;
}

}  // namespace tv::devserver::testing
