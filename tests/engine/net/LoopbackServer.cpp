// The one file that includes the HTTP server library.
#include "LoopbackServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/evp.h>
#include <openssl/x509.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <thread>

namespace net_test {
namespace {

// Compares ASCII header names ignoring case. Equal sizes are settled first, so b[i] stays in
// range, and the casts matter because std::tolower is undefined for negative char values.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

// A socket bound to 127.0.0.1 on a free port; -1 when that fails.
int BindLoopback(int& port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  // Zero-initialising leaves the port at 0, which asks the kernel to pick a free one. getsockname
  // must come after bind, since it overwrites address with the port picked. On failure the port
  // argument stays untouched, so a caller keeps its own -1.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    ::close(fd);
    return -1;
  }
  port = ntohs(address.sin_port);
  return fd;
}

std::string LoopbackUrl(int port) {
  return "http://127.0.0.1:" + std::to_string(port) + "/";
}

std::unique_ptr<httplib::Server> MakeServer(Tls tls) {
  if (tls == Tls::Off) return std::make_unique<httplib::Server>();
  // A fresh self-signed certificate: no trust store knows it.
  EVP_PKEY* key = EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256");
  X509* certificate = X509_new();
  // The version field counts from zero, so 2 means X.509 v3.
  X509_set_version(certificate, 2);
  ASN1_INTEGER_set(X509_get_serialNumber(certificate), 1);
  // Valid from one hour ago to one hour ahead; a server that lives longer than that presents an
  // expired certificate.
  X509_gmtime_adj(X509_getm_notBefore(certificate), -3600);
  X509_gmtime_adj(X509_getm_notAfter(certificate), 3600);
  X509_set_pubkey(certificate, key);
  // This points into the certificate, which keeps ownership, so it is not freed. Using the same
  // name as issuer is what makes the certificate self-issued.
  X509_NAME* name = X509_get_subject_name(certificate);
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"),
                             -1, -1, 0);
  X509_set_issuer_name(certificate, name);
  // Signing comes last because the signature covers the fields set above; a later change would
  // invalidate it.
  X509_sign(certificate, key, EVP_sha256());
  auto server = std::make_unique<httplib::SSLServer>(certificate, key);
  // The server's TLS context holds its own references, so these calls drop only the local ones.
  X509_free(certificate);
  EVP_PKEY_free(key);
  return server;
}

}  // namespace

bool ReceivedRequest::HasHeader(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (SameName(key, name)) return true;
  return false;
}

// A missing header and one with an empty value both give an empty string; HasHeader tells them
// apart.
std::string ReceivedRequest::Header(std::string_view name) const {
  for (const auto& [key, value] : headers)
    if (SameName(key, name)) return value;
  return {};
}

// State shared by the test thread and the server's threads. Everything but received is set before
// the accept thread starts, so only received needs the mutex.
struct LoopbackServer::Impl {
  Handler handler;
  std::string host;
  Tls tls = Tls::Off;
  std::unique_ptr<httplib::Server> server;
  std::thread thread;
  mutable std::mutex mutex;
  std::vector<ReceivedRequest> received;

  // Runs on the server's own threads, possibly for several requests at once, so the handler must
  // cope with concurrent calls.
  void Serve(const httplib::Request& in, httplib::Response& out) {
    ReceivedRequest request;
    request.method = in.method;
    request.path = in.path;
    for (const auto& [key, value] : in.headers) request.headers.emplace_back(key, value);
    request.body = in.body;
    request.peerPort = in.remote_port;
    {
      // Recorded before the handler runs, so a request held there already shows in Received(). The
      // lock ends before the handler is called; otherwise a handler waiting on a Gate would block
      // Received() and the other requests.
      std::lock_guard lock(mutex);
      received.push_back(request);
    }
    Reply reply = handler(request);
    out.status = reply.status;
    for (const auto& [key, value] : reply.headers) out.set_header(key, value);
    if (!reply.chunked) {
      out.set_content(reply.body, "text/plain");
      return;
    }
    // The provider is called after Serve has returned and reply is gone. Shared pointers keep the
    // body and the progress alive, and copies of the lambda go on using the same position.
    auto body = std::make_shared<std::string>(std::move(reply.body));
    auto sent = std::make_shared<size_t>(0);
    out.set_chunked_content_provider("text/plain", [body, sent](size_t, httplib::DataSink& sink) {
      // A body of 150 KiB goes out as 65536, 65536 and 22528 bytes; one more call then finds
      // nothing left and ends the stream. An empty body ends on the first call.
      constexpr size_t kChunk = 64 * 1024;
      if (*sent >= body->size()) {
        sink.done();
        return true;
      }
      const size_t size = std::min(kChunk, body->size() - *sent);
      if (!sink.write(body->data() + *sent, size)) return false;
      *sent += size;
      return true;
    });
  }
};

LoopbackServer::LoopbackServer(Handler handler, std::string host, Tls tls, Connections connections)
    : impl_(std::make_unique<Impl>()) {
  impl_->handler = std::move(handler);
  impl_->host = std::move(host);
  impl_->tls = tls;
  impl_->server = MakeServer(tls);
  // Both early returns leave the thread unstarted and port_ at or below 0, which IsListening
  // reports as false.
  if (!impl_->server->is_valid()) return;
  if (connections == Connections::OnePerRequest) {
    impl_->server->set_keep_alive_max_count(1);
  } else {
    impl_->server->set_keep_alive_max_count(100);
    impl_->server->set_keep_alive_timeout(1);
  }
  // Bodies up to 64 MiB are accepted.
  impl_->server->set_payload_max_length(size_t{64} << 20);
  // Handlers and thread use the Impl directly; the destructor joins the thread before impl_ is
  // released.
  Impl* impl = impl_.get();
  const auto serve = [impl](const httplib::Request& in, httplib::Response& out) { impl->Serve(in, out); };
  impl_->server->Get(".*", serve);
  impl_->server->Post(".*", serve);
  // Bound and listening on return, so connects queue up before the accept loop runs.
  port_ = impl_->server->bind_to_any_port(impl_->host);
  if (port_ <= 0) return;
  impl_->thread = std::thread([impl] { impl->server->listen_after_bind(); });
  // stop() does nothing until the accept loop runs, so a server stopped sooner would never end.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!impl_->server->is_running() && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// Without a started thread there is nothing to stop. The join also waits for handlers still
// running, so a handler held on a Gate has to be let go first.
LoopbackServer::~LoopbackServer() {
  if (impl_->thread.joinable()) {
    impl_->server->stop();
    impl_->thread.join();
  }
}

std::string LoopbackServer::Url(std::string_view path) const {
  const bool v6 = impl_->host.find(':') != std::string::npos;
  std::string url = impl_->tls == Tls::Off ? "http://" : "https://";
  url += v6 ? "[" + impl_->host + "]" : impl_->host;
  url += ":" + std::to_string(port_);
  url += path;
  return url;
}

std::vector<ReceivedRequest> LoopbackServer::Received() const {
  std::lock_guard lock(impl_->mutex);
  return impl_->received;
}

// The flag changes under the mutex, so a waiter about to sleep cannot miss it. It is never reset:
// a later Wait returns at once.
void Gate::Open() {
  std::lock_guard lock(mutex_);
  open_ = true;
  changed_.notify_all();
}

bool Gate::Wait(std::chrono::milliseconds deadline) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, deadline, [this] { return open_; });
}

// Both kinds of waiter share one condition variable, so notify_all is needed; notify_one could
// wake only a thread whose condition still fails. The count never goes down.
void Gate::Arrive() {
  std::lock_guard lock(mutex_);
  ++arrived_;
  changed_.notify_all();
}

bool Gate::WaitForWaiters(int count, std::chrono::milliseconds deadline) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, deadline, [this, count] { return arrived_ >= count; });
}

SilentListener::SilentListener() {
  listener_ = BindLoopback(port_);
  // The smallest backlog: one completed connection fills it.
  if (listener_ >= 0 && ::listen(listener_, 0) != 0) {
    ::close(listener_);
    // With -1 the destructor and FillBacklog both skip the closed descriptor.
    listener_ = -1;
  }
}

SilentListener::~SilentListener() {
  for (const int fd : fillers_) ::close(fd);
  if (listener_ >= 0) ::close(listener_);
}

std::string SilentListener::Url() const {
  return LoopbackUrl(port_);
}

// Opens up to 16 non-blocking connections until one stays unanswered for 300 ms. A connect that
// completes just took a place in the queue, so the loop tries another.
bool SilentListener::FillBacklog() {
  if (listener_ < 0) return false;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<uint16_t>(port_));
  for (int attempt = 0; attempt < 16; ++attempt) {
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    // Stored before connecting, so the destructor closes it on every path; closing it here could
    // give its place in the queue back.
    fillers_.push_back(fd);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) continue;
    if (errno != EINPROGRESS) return false;
    pollfd waiting{fd, POLLOUT, 0};
    // A connect the kernel leaves unanswered this long means the queue is full.
    if (::poll(&waiting, 1, 300) == 0) return true;
  }
  return false;
}

// Keeping the socket bound reserves the port, so no other listener can turn up there while the
// object lives.
RefusingPort::RefusingPort() {
  socket_ = BindLoopback(port_);
}

RefusingPort::~RefusingPort() {
  if (socket_ >= 0) ::close(socket_);
}

std::string RefusingPort::Url() const {
  return LoopbackUrl(port_);
}

}  // namespace net_test
