/*
 * Decides from the lobby URL whether to run a game server inside this process, starts it and
 * points the game at it. StartFor reads the port, prepares the database folder, starts the server,
 * ties its clock to the runtime and adds the faults. The lobby URL is rewritten last, so a failed
 * start leaves it as it was. The object keeps a pointer to the runtime for its clock handler, so
 * the runtime must outlive it.
 */
#include "app/LocalGameServer.h"

#include <charconv>
#include <filesystem>
#include <utility>

#include "data/DataGameParam.h"
#include "data/DeploymentSettings.h"
#include "devserver/DevServer.h"
#include "engine/platform/DataFolder.h"

namespace tv::app {

std::optional<int> LocalGameServer::LoopbackHttpPort(std::string_view url) {
  constexpr std::string_view kScheme = "http://";
  if (!url.starts_with(kScheme)) return std::nullopt;
  url.remove_prefix(kScheme.size());
  // The authority ends at the first slash, question mark or hash: "localhost:8080/data" gives
  // "localhost:8080", and from that port 8080.
  const std::string_view authority = url.substr(0, url.find_first_of("/?#"));
  const size_t colon = authority.rfind(':');
  const std::string_view host = authority.substr(0, colon);
  if (host != "127.0.0.1" && host != "localhost") return std::nullopt;
  if (colon == std::string_view::npos) return 80;
  const std::string_view digits = authority.substr(colon + 1);
  int port = -1;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
  // The digits must fill the rest of the authority: an empty port, trailing characters or 65536
  // give none, while 0 passes.
  if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || port < 0 ||
      port > 65535)
    return std::nullopt;
  return port;
}

LocalGameServer::Started LocalGameServer::StartFor(engine::Runtime& runtime, const Setup& setup) {
  Started started;
  const std::optional<int> port = LoopbackHttpPort(DataGameParam::GetLobbyUrl(runtime));
  // With neither server nor error set, the caller knows that no local server is wanted.
  if (!port) return started;

  const std::filesystem::path folder = engine::UserDataFolder();
  if (folder.empty() || !engine::EnsureUserDataFolder(folder)) {
    started.error = "no user data folder for " + std::string(kDatabaseName);
    return started;
  }
  devserver::DevServerOptions options =
      devserver::DevServerOptions::FromSettings(runtime.Service<DeploymentSettings>());
  options.port = *port;
  options.database = (folder / kDatabaseName).string();
  options.recordRequests = false;
  std::unique_ptr<devserver::DevServer> server =
      devserver::DevServer::Start(std::move(options), &started.error);
  if (!server) return started;
  server->SetClockOffset(setup.clockOffset);
  started.server.reset(new LocalGameServer(std::move(server)));
  started.server->FollowClockOf(runtime);
  for (const std::string& fault : setup.faults) {
    if (!started.server->AddFault(fault)) {
      // Dropping the server here runs the destructor, which removes the clock handler and stops
      // it.
      started.server.reset();
      started.error = "the fault \"" + fault + "\" does not read";
      return started;
    }
  }
  DataGameParam::s_sLobbyUrl = started.server->Url();
  return started;
}

LocalGameServer::LocalGameServer(std::unique_ptr<devserver::DevServer> server) : server_(std::move(server)) {}

LocalGameServer::~LocalGameServer() {
  // The handler holds a raw pointer to the server, so it goes before the server does.
  if (runtime_) runtime_->RemovePhaseHandler(engine::Phase::Input, clockHandler_);
  Stop();
}

void LocalGameServer::FollowClockOf(engine::Runtime& runtime) {
  const auto follow = [server = server_.get(), &runtime] {
    server->FollowClock(runtime.GetClocks().utc->UnixMicroseconds() / 1000);
  };
  // Called once directly, so the server's clock is set before the first Input phase; 2,500,000
  // microseconds are passed on as 2,500 milliseconds.
  follow();
  runtime_ = &runtime;
  clockHandler_ = runtime.AddPhaseHandler(engine::Phase::Input, follow);
}

std::string LocalGameServer::Url() const {
  return server_->Url();
}

void LocalGameServer::Stop() {
  server_->Stop();
}

std::vector<std::pair<std::string, std::string>> LocalGameServer::Saves(int32_t userId) const {
  return server_->Saves(userId);
}

bool LocalGameServer::AddFault(std::string_view fault) {
  const std::optional<devserver::FaultPlan::Parsed> parsed = devserver::FaultPlan::ParseFault(fault);
  if (!parsed) return false;
  server_->Faults().Add(parsed->msgType, parsed->action, parsed->count);
  return true;
}

}  // namespace tv::app
