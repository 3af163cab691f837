// The one file that compiles the HTTP library's header: its server, thread pool and request types stay
// out of every other translation unit.
#include "devserver/DevServer.h"

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

#include "data/DeploymentSettings.h"
#include "devserver/DevStore.h"
#include "devserver/RequestDecoder.h"
#include "devserver/ServerClock.h"
#include "framework/AesCbc.h"
#include "framework/Base64.h"

namespace tv::devserver {
namespace {

constexpr const char* kHost = "127.0.0.1";
constexpr size_t kWorkerThreads = 8;
// Short, so that an idle kept-alive connection holds a worker (and Stop) for one second at most.
constexpr time_t kKeepAliveSeconds = 1;
constexpr int kListenBacklog = 128;
constexpr auto kStartTimeout = std::chrono::seconds(5);
constexpr size_t kCipherBytes = 16;
constexpr const char* kAnswerType = "text/plain; charset=UTF-8";
constexpr const char* kFaultBody = "devserver fault";
// Lines the HTTP library adds about the connection; the client never sent them.
constexpr std::array<std::string_view, 4> kConnectionHeaders = {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR",
                                                                "LOCAL_PORT"};

// The library listens with a backlog of five, so a burst of clients overflows the accept queue and
// loses connections; the bound socket is set to listen again with a deeper queue.
class LoopbackServer final : public httplib::Server {
 public:
  bool DeepenBacklog(int backlog) { return ::listen(svr_sock_, backlog) == 0; }
};

std::span<const uint8_t> Bytes(std::string_view text) {
  return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

std::string GarbageText(GarbageBody kind, const MsgCipherKey& cipher) {
  switch (kind) {
    case GarbageBody::Empty:
      return {};
    case GarbageBody::NotBase64:
      return "this is no Base64 text!";
    case GarbageBody::CipherOfNonGzip:
      return Base64::Encode(AesCbc::Encrypt(Bytes(cipher.key), Bytes(cipher.iv), Bytes("no gzip stream")));
    case GarbageBody::GzipOfNonJson:
      return MsgBodyCodec::EncodeAnswer("no JSON text", cipher);
  }
  return {};
}

bool SameEndpoint(const sockaddr_in& address, int port, const std::string& host) {
  char text[INET_ADDRSTRLEN] = {};
  if (!inet_ntop(AF_INET, &address.sin_addr, text, sizeof(text))) return false;
  return ntohs(address.sin_port) == port && host == text;
}

// The server's socket of the request's connection, found among the process's descriptors by its two
// end points; -1 when there is none.
int FindConnection(const httplib::Request& request) {
  DIR* folder = opendir("/proc/self/fd");
  if (!folder) return -1;
  int found = -1;
  while (const dirent* entry = readdir(folder)) {
    char* end = nullptr;
    const long fd = std::strtol(entry->d_name, &end, 10);
    if (end == entry->d_name || *end != '\0') continue;
    sockaddr_in local{}, peer{};
    socklen_t localSize = sizeof(local), peerSize = sizeof(peer);
    const int socket = static_cast<int>(fd);
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
        local.sin_family != AF_INET)
      continue;
    if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0) continue;
    if (SameEndpoint(local, request.local_port, request.local_addr) &&
        SameEndpoint(peer, request.remote_port, request.remote_addr)) {
      found = socket;
      break;
    }
  }
  closedir(folder);
  return found;
}

// Resets the request's connection: with a zero linger time its last close sends RST instead of FIN.
// The descriptor number is taken over by /dev/null, so the library's own writes and close later reach
// that instead of a socket that no longer exists (or another connection's).
bool ResetConnection(const httplib::Request& request) {
  const int socket = FindConnection(request);
  if (socket < 0) return false;
  const linger abort{1, 0};
  if (setsockopt(socket, SOL_SOCKET, SO_LINGER, &abort, sizeof(abort)) != 0) return false;
  const int null = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (null < 0) return false;
  const bool replaced = dup2(null, socket) == socket;
  close(null);
  return replaced;
}

}  // namespace

DevServerOptions DevServerOptions::FromSettings(const DeploymentSettings& settings) {
  DevServerOptions options;
  options.cipher = {settings.PRIVATE_KEY, settings.IV};
  options.keyTester = settings.KEY_TESTER;
  return options;
}

struct DevServer::Impl {
  Impl(DevServerOptions givenOptions, std::unique_ptr<DevStore> givenStore)
      : options(std::move(givenOptions)),
        store(std::move(givenStore)),
        handler(*store, faults, clock, options.keyTester) {
    handler.SetSwitches(options.switches);
  }

  void Log(const std::string& line) const {
    if (options.log) options.log(line);
  }

  void Serve(const httplib::Request& request, std::string_view body, httplib::Response& response);
  void Record(const DecodedRequest& decoded, const httplib::Request& request, int32_t msgType);
  // True when the normal answer follows the fault.
  bool ApplyFault(const FaultAction& fault, int32_t msgType, const httplib::Request& request,
                  httplib::Response& response);
  void SetAnswer(httplib::Response& response, std::string_view json) const {
    response.set_content(MsgBodyCodec::EncodeAnswer(json, options.cipher), kAnswerType);
  }

  const DevServerOptions options;
  std::unique_ptr<DevStore> store;
  FaultPlan faults;
  ServerClock clock;
  MessageHandler handler;
  LoopbackServer server;
  std::thread listener;
  std::atomic<bool> listenEnded = false;
  int port = 0;

  std::mutex stopMutex;
  std::condition_variable stopSignal;
  bool stopping = false;

  mutable std::mutex recordMutex;
  mutable std::condition_variable recordSignal;
  std::vector<RecordedRequest> requests;
};

void DevServer::Impl::Serve(const httplib::Request& request, std::string_view body,
                            httplib::Response& response) {
  const DecodedRequest decoded = RequestDecoder::Decode(body, options.cipher);
  if (decoded.status != RequestStatus::Ok) {
    Log("devserver: undecodable request refused with 400");
    response.status = 400;
    response.set_content("undecodable request", "text/plain");
    return;
  }
  const int32_t msgType = decoded.MsgType().value_or(0);
  if (options.recordRequests) Record(decoded, request, msgType);
  if (const std::optional<FaultAction> fault = faults.Take(msgType))
    if (!ApplyFault(*fault, msgType, request, response)) return;
  const MessageHandler::Answer answer = handler.Handle(decoded);
  SetAnswer(response, answer.json);
  Log("devserver: message " + std::to_string(msgType) + " answered with code " + std::to_string(answer.code));
}

void DevServer::Impl::Record(const DecodedRequest& decoded, const httplib::Request& request,
                             int32_t msgType) {
  RecordedRequest record{msgType, decoded.json, decoded.times, decoded.ts, {}};
  for (const auto& [name, value] : request.headers)
    if (std::find(kConnectionHeaders.begin(), kConnectionHeaders.end(), name) == kConnectionHeaders.end())
      record.headers.emplace_back(name, value);
  {
    const std::lock_guard lock(recordMutex);
    requests.push_back(std::move(record));
  }
  recordSignal.notify_all();
}

bool DevServer::Impl::ApplyFault(const FaultAction& fault, int32_t msgType, const httplib::Request& request,
                                 httplib::Response& response) {
  const std::string message = "devserver: message " + std::to_string(msgType);
  if (fault.delay.count() > 0) {
    Log(message + " delayed by " + std::to_string(fault.delay.count()) + " ms");
    std::unique_lock lock(stopMutex);
    if (stopSignal.wait_for(lock, fault.delay, [this] { return stopping; })) {
      response.status = 503;
      return false;
    }
  }
  if (fault.reset) {
    // Logged first: the client may see the reset before this thread runs on.
    Log(message + " fault: connection reset");
    if (!ResetConnection(request)) {
      Log(message + " fault: the connection to reset was not found; answering 500 instead");
      response.status = 500;
    }
    return false;
  }
  if (fault.httpStatus) {
    Log(message + " fault: HTTP status " + std::to_string(*fault.httpStatus));
    response.status = *fault.httpStatus;
    response.set_content(kFaultBody, "text/plain");
    return false;
  }
  if (fault.garbage) {
    Log(message + " fault: undecodable answer");
    response.set_content(GarbageText(*fault.garbage, options.cipher), kAnswerType);
    return false;
  }
  if (fault.code) {
    Log(message + " fault: code " + std::to_string(*fault.code));
    SetAnswer(response, MessageHandler::HeadOnly(*fault.code, fault.errorMsg).json);
    return false;
  }
  return true;
}

DevServer::DevServer(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

DevServer::~DevServer() {
  Stop();
}

std::unique_ptr<DevServer> DevServer::Start(DevServerOptions options, std::string* error) {
  const auto fail = [&](std::string why) -> std::unique_ptr<DevServer> {
    if (error) *error = std::move(why);
    return nullptr;
  };
  if (options.cipher.key.size() != kCipherBytes || options.cipher.iv.size() != kCipherBytes)
    return fail("the cipher key and IV must be 16 bytes each");
  std::string reason;
  std::unique_ptr<DevStore> store = DevStore::Open(options.database, &reason);
  if (!store)
    return fail("the database " + options.database + " cannot be used (" + reason +
                "); removing it starts a fresh local server");

  auto impl = std::make_unique<Impl>(std::move(options), std::move(store));
  Impl* state = impl.get();
  LoopbackServer& server = state->server;
  server.new_task_queue = [] { return new httplib::ThreadPool(kWorkerThreads); };
  server.set_payload_max_length(state->options.maxBodyBytes);
  server.set_keep_alive_timeout(kKeepAliveSeconds);
  // The library writes an answer's head and body apart. Held back until the client acknowledged the head,
  // which it does late, the body of an answer on a kept-alive connection would arrive some 25 ms after it.
  server.set_tcp_nodelay(true);
  // The body is read raw: the library's own form reading refuses url-encoded bodies far smaller than
  // a save upload.
  server.Post(std::string(kPath), [state](const httplib::Request& request, httplib::Response& response,
                                          const httplib::ContentReader& content) {
    const auto refuse = [&] {
      state->Log("devserver: an oversized request refused with 413");
      response.status = 413;
    };
    const std::string declared = request.get_header_value("Content-Length");
    if (!declared.empty() && std::strtoull(declared.c_str(), nullptr, 10) > state->options.maxBodyBytes)
      return refuse();
    std::string body;
    bool fits = true;
    content([&](const char* data, size_t length) {
      fits = body.size() + length <= state->options.maxBodyBytes;
      if (fits) body.append(data, length);
      return fits;
    });
    if (!fits) return refuse();
    state->Serve(request, body, response);
  });
  server.set_exception_handler(
      [state](const httplib::Request&, httplib::Response& response, std::exception_ptr) {
        state->Log("devserver: a request failed with 500");
        response.status = 500;
      });

  // Address reuse lets a new run bind while the last one's connections linger. The library would also
  // share the port, so that a second server bound it as well and took part of the clients off to its own
  // database; the second is refused instead.
  server.set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
  });
  const int wanted = state->options.port;
  state->port =
      wanted == 0 ? server.bind_to_any_port(kHost) : (server.bind_to_port(kHost, wanted) ? wanted : -1);
  if (state->port <= 0) return fail("cannot listen on " + std::string(kHost) + ":" + std::to_string(wanted));
  if (!server.DeepenBacklog(kListenBacklog)) return fail("cannot deepen the listen queue");

  state->listener = std::thread([state] {
    // Writing to a connection the client has closed must fail with EPIPE, not end the process; the
    // workers are started from this thread and inherit its signal mask.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
    state->server.listen_after_bind();
    state->listenEnded = true;
  });
  const auto deadline = std::chrono::steady_clock::now() + kStartTimeout;
  while (!server.is_running() && !state->listenEnded && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  std::unique_ptr<DevServer> started(new DevServer(std::move(impl)));
  if (!started->impl_->server.is_running()) {
    started->Stop();
    return fail("the server did not start listening");
  }
  return started;
}

void DevServer::Stop() {
  {
    const std::lock_guard lock(impl_->stopMutex);
    impl_->stopping = true;
  }
  impl_->stopSignal.notify_all();
  impl_->server.stop();
  if (impl_->listener.joinable()) impl_->listener.join();
}

int DevServer::Port() const {
  return impl_->port;
}

std::string DevServer::Url() const {
  return "http://" + std::string(kHost) + ":" + std::to_string(impl_->port) + std::string(kPath) + "?";
}

FaultPlan& DevServer::Faults() {
  return impl_->faults;
}

std::vector<std::pair<std::string, std::string>> DevServer::Saves(int32_t userId) const {
  std::optional<DevStore::UserInfo> user = impl_->store->ReadUser(userId);
  if (!user) return {};
  return std::move(user->saves);
}

void DevServer::SetSwitches(DevSwitches switches) {
  impl_->handler.SetSwitches(std::move(switches));
}

DevSwitches DevServer::Switches() const {
  return impl_->handler.Switches();
}

void DevServer::SetClockOffset(std::chrono::milliseconds offset) {
  impl_->clock.SetOffset(offset);
}

void DevServer::FollowClock(int64_t unixMillis) {
  impl_->clock.Follow(unixMillis);
}

int64_t DevServer::NowMillis() const {
  return impl_->clock.NowMillis();
}

std::vector<RecordedRequest> DevServer::Requests() const {
  const std::lock_guard lock(impl_->recordMutex);
  return impl_->requests;
}

bool DevServer::WaitForRequests(size_t count, std::chrono::milliseconds timeout) const {
  std::unique_lock lock(impl_->recordMutex);
  return impl_->recordSignal.wait_for(lock, timeout, [&] { return impl_->requests.size() >= count; });
}

void DevServer::ClearRequests() {
  const std::lock_guard lock(impl_->recordMutex);
  impl_->requests.clear();
}

}  // namespace tv::devserver
