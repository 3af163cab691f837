/*
 * Records requests in entries_ and delivers hand-made outcomes through the runtime's input phase.
 * Send adds a pending entry; Abort, Complete, Respond and Fail all lead to End, which moves the
 * entry's handler into due_ with a frame number. DeliverDue later calls it. One mutex guards both
 * lists and the id counter.
 */
#include "engine/net/FakeHttpClient.h"

#include <stdexcept>
#include <utility>

#include "engine/core/Runtime.h"

namespace engine {

FakeHttpClient::FakeHttpClient(Runtime& runtime) : runtime_(runtime) {
  phaseHandler_ = runtime_.AddPhaseHandler(Phase::Input, [this] { DeliverDue(); });
}

FakeHttpClient::~FakeHttpClient() {
  // The phase handler captures this, so it must not outlive the client.
  runtime_.RemovePhaseHandler(Phase::Input, phaseHandler_);
}

HttpRequestId FakeHttpClient::Send(HttpRequest request, HttpCompletionHandler onCompleted) {
  std::lock_guard lock(mutex_);
  const HttpRequestId id = nextId_++;
  // Entries are not erased when they end, so Requests, Last and Count still cover ended requests.
  entries_.push_back({{id, std::move(request), true}, std::move(onCompleted)});
  return id;
}

void FakeHttpClient::Abort(HttpRequestId id) {
  End(id, HttpRequestState::Aborted, std::nullopt, {}, 1);
}

bool FakeHttpClient::Complete(HttpRequestId id, HttpRequestState state, std::optional<HttpResponse> response,
                              std::string error, int32_t afterFrames) {
  if (state != HttpRequestState::Finished) response.reset();
  return End(id, state, std::move(response), std::move(error), afterFrames);
}

bool FakeHttpClient::Respond(HttpRequestId id, int32_t status, std::string body, std::string reason) {
  return Complete(id, HttpRequestState::Finished, HttpResponse{status, std::move(reason), std::move(body)});
}

bool FakeHttpClient::Fail(HttpRequestId id, HttpRequestState state, std::string error) {
  return Complete(id, state, std::nullopt, std::move(error));
}

bool FakeHttpClient::End(HttpRequestId id, HttpRequestState state, std::optional<HttpResponse> response,
                         std::string error, int32_t afterFrames) {
  std::lock_guard lock(mutex_);
  for (Entry& entry : entries_) {
    if (entry.sent.id != id) continue;
    // The first ending wins; a later Abort or Complete changes nothing, so a handler is queued at
    // most once.
    if (!entry.sent.pending) return false;
    entry.sent.pending = false;
    HttpCompletion completion{id, state, std::move(response), std::move(error), entry.sent.request.tag};
    // At frame 10, afterFrames 3 gives due frame 13, while 0 or -2 gives 11.
    due_.push_back({std::move(entry.handler), std::move(completion),
                    runtime_.FrameCount() + (afterFrames < 1 ? 1 : afterFrames)});
    entry.handler = nullptr;
    return true;
  }
  return false;
}

// Splits due_ under the lock, keeping the order of ending, then calls the handlers with the lock
// released. A handler may call Send or Abort, which take the same non-recursive mutex and would
// otherwise deadlock.
void FakeHttpClient::DeliverDue() {
  std::vector<Due> ready;
  {
    std::lock_guard lock(mutex_);
    const int64_t frame = runtime_.FrameCount();
    std::vector<Due> waiting;
    for (Due& due : due_) {
      if (due.dueFrame <= frame)
        ready.push_back(std::move(due));
      else
        waiting.push_back(std::move(due));
    }
    due_ = std::move(waiting);
  }
  // Requests sent or ended by the handlers below wait for a later frame.
  for (Due& due : ready)
    if (due.handler) due.handler(due.completion);
}

std::vector<FakeHttpClient::Sent> FakeHttpClient::Requests() const {
  std::lock_guard lock(mutex_);
  std::vector<Sent> out;
  out.reserve(entries_.size());
  for (const Entry& entry : entries_) out.push_back(entry.sent);
  return out;
}

std::vector<HttpRequestId> FakeHttpClient::Pending() const {
  std::lock_guard lock(mutex_);
  std::vector<HttpRequestId> out;
  for (const Entry& entry : entries_)
    if (entry.sent.pending) out.push_back(entry.sent.id);
  return out;
}

// Returns a copy, so the result stays valid when later sends make entries_ reallocate.
FakeHttpClient::Sent FakeHttpClient::Last() const {
  std::lock_guard lock(mutex_);
  if (entries_.empty()) throw std::out_of_range("no request was sent");
  return entries_.back().sent;
}

size_t FakeHttpClient::Count() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

}  // namespace engine
