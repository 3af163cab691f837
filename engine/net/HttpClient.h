#pragma once
// The desktop HTTP client: IHttpClient over libcurl, one per runtime.
//
// Making it available: the app installs it as the runtime's interface service,
//   engine::HttpClient::Install(runtime);  //
//   runtime.SetService<IHttpClient>(make_shared<HttpClient>(runtime))
// and callers reach whatever is installed through runtime.FindService<IHttpClient>() (null when none is);
// tests install their fake the same way. Runtime::Service<IHttpClient>() cannot make one, as the interface
// is abstract.
//
// Cost: nothing until the first Send, which makes the one worker thread and its curl multi handle; every
// transfer then runs on that worker.
//
// Policy, not configurable: TLS peer and host verification always on; plain http only to the hosts
// 127.0.0.1, ::1 and localhost, and never through a proxy (any other http URL, and any scheme but http and
// https, ends as Error without any traffic); redirects are not followed (the 3xx answer is the response);
// no "Expect: 100-continue"; a response body over kMaxResponseBodyBytes ends as Error. Connections are kept
// alive and reused, but a request goes out once at most: when a reused connection breaks before any answer,
// the request ends as Error with that failure instead of being sent again on a new one. libcurl reports
// both time-outs alike: a transfer whose request never went out on a connection (new or reused) ends as
// ConnectionTimedOut, one whose request did as TimedOut. A time-out of 0 seconds or less means no limit.
//
// Threads: Send and Abort on the main loop only. The worker queues each completion under a lock; the
// queue is drained in the runtime's input phase, so a handler runs in a frame after its request ended and
// never inside Send or Abort. A completion queued while the drain runs waits for the next one. A handler
// that throws is logged and the drain goes on. Abort wins over a completion queued but not yet delivered:
// the request then ends as Aborted.
//
// Destruction aborts every request still running, joins the worker and calls no handler.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/net/IHttpClient.h"

namespace engine {

class Runtime;

class HttpClient final : public IHttpClient {
 public:
  static constexpr size_t kMaxResponseBodyBytes = size_t{16} << 20;

  explicit HttpClient(Runtime& runtime);
  ~HttpClient() override;
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Makes a client for the runtime and installs it as the runtime's IHttpClient (replacing any other).
  static HttpClient& Install(Runtime& runtime);
  // Why a request to the URL would end as Error without any traffic (malformed, a refused scheme, plain
  // http to another host); empty when the policy lets it through.
  static std::string Refusal(const std::string& url);

  HttpRequestId Send(HttpRequest request, HttpCompletionHandler onCompleted) override;
  void Abort(HttpRequestId id) override;
  // Main loop. Waits until every request not yet delivered has ended off the loop (its completion queued
  // for the next frame's delivery), at most `limit`. True when none is still running.
  bool WaitForRunningRequests(std::chrono::steady_clock::duration limit);

 private:
  struct Start;
  struct Transfer;
  // A request not yet delivered, as the main loop knows it.
  struct Pending {
    HttpCompletionHandler onCompleted;
    std::shared_ptr<void> tag;
    bool aborted = false;
  };

  void EnsureWorker();
  void Queue(HttpCompletion completion);
  void Deliver();
  void Work();

  Runtime& runtime_;
  ListenerId inputHandler_ = 0;
  HttpRequestId lastId_ = 0;
  std::unordered_map<HttpRequestId, Pending> pending_;  // main loop only

  // Shared with the worker, under mutex_.
  std::mutex mutex_;
  // Told each time completions are queued.
  std::condition_variable queued_;
  std::vector<std::unique_ptr<Start>> toStart_;
  std::vector<HttpRequestId> toAbort_;
  std::vector<HttpCompletion> done_;
  bool stopping_ = false;

  void* multi_ = nullptr;  // the worker's CURLM, made on the first Send, freed after the join
  std::thread worker_;
};

}  // namespace engine
