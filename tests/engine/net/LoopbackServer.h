#pragma once
// Loopback-only peers for the HTTP client's tests: an HTTP (or HTTPS, self-signed) server on a free port
// that records what it received, a gate a handler can hold a request on, and a listener that never
// accepts. Nothing here reaches beyond the loopback interface.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace net_test {

// What the server received; header names as the client sent them.
struct ReceivedRequest {
  std::string method;
  std::string path;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  // The client's port: the same for every request of one connection.
  int peerPort = 0;

  bool HasHeader(std::string_view name) const;
  // The first value of that header (names compared ignoring case), or empty.
  std::string Header(std::string_view name) const;
};

struct Reply {
  int status = 200;
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;
  // Sent in chunks without a length.
  bool chunked = false;
};

enum class Tls { Off, SelfSigned };

// One request per connection, so stopping never waits on an idle connection; or connections kept alive
// for the next request, which stopping may wait out for up to a second.
enum class Connections { OnePerRequest, KeptAlive };

class LoopbackServer {
 public:
  using Handler = std::function<Reply(const ReceivedRequest&)>;

  // Listening when it returns; host is a loopback address ("127.0.0.1", "127.0.0.2", "::1").
  explicit LoopbackServer(Handler handler, std::string host = "127.0.0.1", Tls tls = Tls::Off,
                          Connections connections = Connections::OnePerRequest);
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  bool IsListening() const { return port_ > 0; }
  int Port() const { return port_; }
  // "<scheme>://<host>:<port><path>", the host bracketed when it is IPv6.
  std::string Url(std::string_view path = "/") const;
  std::vector<ReceivedRequest> Received() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  int port_ = -1;
};

// A latch a server handler can wait on; opens on Open() or when destroyed.
class Gate {
 public:
  ~Gate() { Open(); }
  void Open();
  // True when it opened before the deadline.
  bool Wait(std::chrono::milliseconds deadline);
  // Counts a waiter in; WaitForWaiters lets the test know a request reached the handler.
  void Arrive();
  bool WaitForWaiters(int count, std::chrono::milliseconds deadline);

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool open_ = false;
  int arrived_ = 0;
};

// A TCP listener on 127.0.0.1 that never accepts. Connections complete in the kernel while its backlog
// has room; after FillBacklog a connect gets no answer at all.
class SilentListener {
 public:
  SilentListener();
  ~SilentListener();
  SilentListener(const SilentListener&) = delete;
  SilentListener& operator=(const SilentListener&) = delete;

  int Port() const { return port_; }
  std::string Url() const;
  // False when the backlog could not be shown to be full.
  bool FillBacklog();

 private:
  int listener_ = -1;
  int port_ = -1;
  std::vector<int> fillers_;
};

// A port on 127.0.0.1 that is bound but not listening, so a connect is refused at once.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  RefusingPort(const RefusingPort&) = delete;
  RefusingPort& operator=(const RefusingPort&) = delete;
  std::string Url() const;

 private:
  int socket_ = -1;
  int port_ = -1;
};

}  // namespace net_test
