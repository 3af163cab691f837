#pragma once
// A local game server per test (in memory, test key and IV, log lines recorded) and a plain HTTP
// client that posts forms to it the way the game's transport does.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/JsonReader.h"
#include "devserver/DevServer.h"

namespace tv::devserver::testing {

inline const MsgCipherKey kTestCipher{"0123456789abcdef", "fedcba9876543210"};
inline constexpr std::string_view kTestTester = "TesterAccessCodeForTheTests00032";

// One HTTP exchange as the client saw it.
struct HttpReply {
  bool transportError = false;  // no HTTP answer at all (refused, reset, timed out)
  int status = 0;
  std::string body;
};
HttpReply PostForm(int port, std::string_view body, std::string_view path = DevServer::kPath);

// An answer read back with the test cipher.
struct Reply {
  HttpReply http;
  std::optional<JsonDocument> json;

  int32_t Code() const { return Int("code"); }
  int32_t Int(std::string_view name) const;
  int64_t Int64(std::string_view name) const;
  std::string Text(std::string_view name) const;
  std::optional<JsonValue> Member(std::string_view name) const;
};

struct Session {
  int32_t userId = 0;
  std::string token;
  std::string openId;
  std::string openKey;
};

// JSON text of a string.
std::string Quoted(std::string_view text);
// The Base64 gzip form of a save envelope, as the client uploads it.
std::string PackedSave(int64_t dataVersion, std::string_view dataValue);

class DevServerTest : public ::testing::Test {
 protected:
  static DevServerOptions TestOptions();

  void SetUp() override { Restart(TestOptions()); }
  void Restart(DevServerOptions options);

  // A request of the id with the head of the session and the given body members ("" or `"a":1,"b":2`).
  static std::string RequestJson(int32_t msgType, const Session& session, std::string_view members = "");
  static std::string Form(std::string_view json, int32_t times = 1, int64_t ts = 1'700'000'000'000);
  Reply Post(std::string_view form) const;
  Reply Send(int32_t msgType, const Session& session, std::string_view members = "") const;

  // A guest login; the pair empty for a new account.
  Reply LoginGuestReply(std::string_view openId = "", std::string_view openKey = "") const;
  Session LoginGuest(std::string_view openId = "", std::string_view openKey = "") const;
  Session LoginSocial(int32_t channel, std::string_view socialId, std::string_view socialKey) const;

  std::vector<std::string> LogLines() const;

  std::unique_ptr<DevServer> server_;

 private:
  struct LogRecord {
    std::mutex mutex;
    std::vector<std::string> lines;
  };
  std::shared_ptr<LogRecord> log_ = std::make_shared<LogRecord>();
};

}  // namespace tv::devserver::testing
