#pragma once
// The local game server: speaks the game's wire protocol on 127.0.0.1 only, keeps accounts, cloud
// saves and orders in SQLite, and misbehaves on request (scripted faults and switches) so the client's
// transport and answer routing can be exercised end to end. Every decoded request is recorded for tests.
//
// Requests are served on a pool of worker threads; the store, the fault plan, the switches and the
// record are each locked, so every operation below may be called from any thread while it runs. Log
// lines name message ids, codes and statuses only: never the key, IV, tester code, tokens or bodies.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "devserver/FaultPlan.h"
#include "devserver/MessageHandler.h"
#include "net/MsgBodyCodec.h"

namespace tv {
class DeploymentSettings;
}

namespace tv::devserver {

struct DevServerOptions {
  static constexpr size_t kDefaultMaxBodyBytes = 2 * 1024 * 1024;

  // 0 takes a free port.
  int port = 0;
  // A file path or ":memory:".
  std::string database = std::string(DevStore::kInMemory);
  // The string cipher's key and IV (16 bytes each) and the tester access code.
  MsgCipherKey cipher;
  std::string keyTester;
  DevSwitches switches;
  // Larger request bodies are refused with 413 before they are read.
  size_t maxBodyBytes = kDefaultMaxBodyBytes;
  // Keeps every decoded request for Requests(); a long-running server that nobody reads switches it off.
  bool recordRequests = true;
  // Where the server's log lines go (called from the worker threads, so it must be thread-safe); none:
  // nowhere. The server keeps out of the engine log so that tests capturing the client's lines see
  // only the client's.
  std::function<void(std::string_view line)> log;

  // The cipher and the tester code of the deployment settings.
  static DevServerOptions FromSettings(const DeploymentSettings& settings);
};

// One decoded request as it arrived.
struct RecordedRequest {
  int32_t msgType = 0;  // the head's, 0 when it has none
  std::string json;
  std::optional<int32_t> times;
  std::optional<int64_t> ts;
  // The request's header lines in arrival order.
  std::vector<std::pair<std::string, std::string>> headers;
};

class DevServer {
 public:
  // The path every message is posted to.
  static constexpr std::string_view kPath = "/data/handleMsg.do";

  // Listening when it returns; none, with the reason in *error, when the options are unusable, the
  // database cannot be opened or the port cannot be bound (also when another server listens on it).
  static std::unique_ptr<DevServer> Start(DevServerOptions options, std::string* error);
  ~DevServer();
  DevServer(const DevServer&) = delete;
  DevServer& operator=(const DevServer&) = delete;

  // Stops listening, ends delayed answers early and waits for the workers. Idempotent.
  void Stop();

  int Port() const;
  // "http://127.0.0.1:<port>/data/handleMsg.do?", the form the client's endpoint settings take.
  std::string Url() const;

  FaultPlan& Faults();
  void SetSwitches(DevSwitches switches);
  DevSwitches Switches() const;
  // Moves the server's clock (init answers, registration and purchase dates).
  void SetClockOffset(std::chrono::milliseconds offset);
  // From now on the clock is the host's, which stands at `unixMillis` until the next call (see
  // ServerClock::Follow); an in-process host calls it as its own clock moves.
  void FollowClock(int64_t unixMillis);
  int64_t NowMillis() const;

  // The account's cloud saves (record name -> the packed envelope as uploaded), by name; none for an
  // unknown account.
  std::vector<std::pair<std::string, std::string>> Saves(int32_t userId) const;

  std::vector<RecordedRequest> Requests() const;
  // True once at least `count` requests were recorded, false when the timeout passed first.
  bool WaitForRequests(size_t count, std::chrono::milliseconds timeout) const;
  void ClearRequests();

 private:
  struct Impl;
  explicit DevServer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace tv::devserver
