#pragma once
// The HTTP client the game talks to its server through: a per-runtime service, installed with
// runtime.SetService<IHttpClient>(...) (HttpClient on the desktop, a fake in tests) and found with
// runtime.FindService<IHttpClient>(), null while none is installed (Service<IHttpClient>() cannot make
// one: the interface is abstract).
//
// Send starts a request and returns at once; the network work happens off the main loop. Every request
// ends exactly once: its completion handler runs on the main loop, in the input phase of a frame after the
// request ended, with the request's final state, its response (when one was read in full) and its tag.
// Abort ends a request that has not completed yet as Aborted (its handler still runs); aborting an ended
// or unknown request does nothing. Destroying the client aborts everything still running without calling
// any handler.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

// The final (and the passing) states of a request.
enum class HttpRequestState {
  Initial,
  Queued,
  Processing,
  Finished,            // a whole response was read (any status)
  Error,               // the transfer failed (refused, reset, TLS, a body over the size limit, ...)
  Aborted,             // Abort was called
  ConnectionTimedOut,  // no connection within the connect time-out
  TimedOut,            // connected, but the whole exchange took longer than the request time-out
};

// "Initial", "Queued", "Processing", "Finished", "Error", "Aborted", "ConnectionTimedOut", "TimedOut".
const char* HttpRequestStateName(HttpRequestState state);

using HttpRequestId = uint64_t;

struct HttpRequest {
  std::string url;
  HttpMethod method = HttpMethod::Post;
  // Sent in order, as given.
  std::vector<std::pair<std::string, std::string>> headers;
  // The raw body of a POST.
  std::string body;
  double connectTimeoutSeconds = 5;
  // The whole exchange, connection included.
  double timeoutSeconds = 10;
  // Asks every cache on the way to answer afresh.
  bool disableCache = true;
  // The caller's object, handed back with the completion.
  std::shared_ptr<void> tag;
};

struct HttpResponse {
  int32_t status = 0;
  // The status line's reason phrase ("OK", "Internal Server Error"); may be empty.
  std::string reason;
  std::string body;
};

struct HttpCompletion {
  HttpRequestId id = 0;
  HttpRequestState state = HttpRequestState::Initial;
  // Present only when state is Finished.
  std::optional<HttpResponse> response;
  // What went wrong, for Error and the time-outs; empty otherwise.
  std::string error;
  std::shared_ptr<void> tag;
};

using HttpCompletionHandler = std::function<void(const HttpCompletion&)>;

class IHttpClient {
 public:
  virtual ~IHttpClient() = default;

  virtual HttpRequestId Send(HttpRequest request, HttpCompletionHandler onCompleted) = 0;
  virtual void Abort(HttpRequestId id) = 0;
};

}  // namespace engine
