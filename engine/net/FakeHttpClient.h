#pragma once
// The HTTP client of tests: nothing goes on the wire. It records every request sent and lets the test end
// any pending request with any outcome (state, status, reason, body, error text) when it chooses. An
// ended request's handler runs on the main loop in the input phase of the afterFrames-th frame after the
// ending (1, the next frame, when smaller), like the real client's; Abort ends a pending request as
// Aborted the same way. Destroying the client drops everything still pending or undelivered without
// calling any handler.
//
// Send, Abort and the queries are main-loop only; Complete and its short forms may be called from any
// thread (tests use that to show that nothing of the completion reaches the game before the main loop
// takes it).
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/net/IHttpClient.h"

namespace engine {

class Runtime;

class FakeHttpClient final : public IHttpClient {
 public:
  struct Sent {
    HttpRequestId id = 0;
    HttpRequest request;
    // Until Complete or Abort ends it.
    bool pending = true;
  };

  explicit FakeHttpClient(Runtime& runtime);
  ~FakeHttpClient() override;
  FakeHttpClient(const FakeHttpClient&) = delete;
  FakeHttpClient& operator=(const FakeHttpClient&) = delete;

  HttpRequestId Send(HttpRequest request, HttpCompletionHandler onCompleted) override;
  void Abort(HttpRequestId id) override;

  // Ends a pending request; false (nothing happens) when the id is unknown or already ended. The
  // response is handed over only with the Finished state, as the real client does.
  bool Complete(HttpRequestId id, HttpRequestState state, std::optional<HttpResponse> response = std::nullopt,
                std::string error = {}, int32_t afterFrames = 1);
  // Finished with a response.
  bool Respond(HttpRequestId id, int32_t status, std::string body, std::string reason = "OK");
  // Ends it with that state and error text (no response).
  bool Fail(HttpRequestId id, HttpRequestState state, std::string error = {});

  // Every request sent, in order.
  std::vector<Sent> Requests() const;
  // The ids of the pending requests, in order.
  std::vector<HttpRequestId> Pending() const;
  // The last request sent; raises std::out_of_range when none was.
  Sent Last() const;
  size_t Count() const;

 private:
  struct Entry {
    Sent sent;
    HttpCompletionHandler handler;
  };
  struct Due {
    HttpCompletionHandler handler;
    HttpCompletion completion;
    // The frame whose input phase delivers it.
    int64_t dueFrame;
  };

  bool End(HttpRequestId id, HttpRequestState state, std::optional<HttpResponse> response, std::string error,
           int32_t afterFrames);
  void DeliverDue();

  Runtime& runtime_;
  ListenerId phaseHandler_ = 0;
  mutable std::mutex mutex_;
  HttpRequestId nextId_ = 1;
  std::vector<Entry> entries_;
  std::vector<Due> due_;
};

}  // namespace engine
