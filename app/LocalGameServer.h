#pragma once
// The local game server embedded in `tessily`: started in-process when the endpoint in use
// (DataGameParam::GetLobbyUrl) is http on the loopback host. Port 0 takes a free port, and the endpoint in
// use (DataGameParam::s_sLobbyUrl) is rewritten to the server's own; its accounts and saves are kept in
// "devserver.db" in the user data folder. Other endpoints are used as they are. The server stops when
// this object goes.
// Its clock is the runtime's UTC clock as of the last frame's start (plus the set offset), not the wall
// clock: the console runs frames faster than real time, and a server answering with the wall's time would
// make a seeded run depend on how long the machine took.
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Runtime.h"

namespace tv::devserver {
class DevServer;
}

namespace tv::app {

class LocalGameServer {
 public:
  static constexpr std::string_view kDatabaseName = "devserver.db";

  // How the started server behaves beyond what the deployment settings say.
  struct Setup {
    // How far its clock runs ahead of the system's.
    std::chrono::milliseconds clockOffset{0};
    // Faults as AddFault takes them, from the first request on.
    std::vector<std::string> faults;
  };

  struct Started {
    // None when the endpoint is not loopback http, or on failure (then error says why).
    std::unique_ptr<LocalGameServer> server;
    std::string error;
  };
  static Started StartFor(engine::Runtime& runtime, const Setup& setup);
  static Started StartFor(engine::Runtime& runtime) { return StartFor(runtime, Setup{}); }

  ~LocalGameServer();
  LocalGameServer(const LocalGameServer&) = delete;
  LocalGameServer& operator=(const LocalGameServer&) = delete;

  // "http://127.0.0.1:<port>/data/handleMsg.do?".
  std::string Url() const;
  // Idempotent.
  void Stop();
  // Makes the server misbehave as its program's --fault does ("ID[xCOUNT]:KIND[:ARG]", see
  // devserver::FaultPlan::ParseFault), after the faults of the id already set are used up. False, with
  // nothing set, for a text it does not read. Any thread.
  bool AddFault(std::string_view fault);
  // The account's cloud saves as the server holds them (see devserver::DevServer::Saves). Any thread.
  std::vector<std::pair<std::string, std::string>> Saves(int32_t userId) const;

  // The port of an http URL on the loopback host (80 when none is written), else none.
  static std::optional<int> LoopbackHttpPort(std::string_view url);

 private:
  explicit LocalGameServer(std::unique_ptr<devserver::DevServer> server);
  void FollowClockOf(engine::Runtime& runtime);

  std::unique_ptr<devserver::DevServer> server_;
  engine::Runtime* runtime_ = nullptr;
  engine::ListenerId clockHandler_ = 0;
};

}  // namespace tv::app
