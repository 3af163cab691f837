/*
 * Maps each listed request state to a fixed text; the results are string literals, so callers must
 * not free them.
 */
#include "engine/net/IHttpClient.h"

namespace engine {

const char* HttpRequestStateName(HttpRequestState state) {
  switch (state) {
    case HttpRequestState::Initial:
      return "Initial";
    case HttpRequestState::Queued:
      return "Queued";
    case HttpRequestState::Processing:
      return "Processing";
    case HttpRequestState::Finished:
      return "Finished";
    case HttpRequestState::Error:
      return "Error";
    case HttpRequestState::Aborted:
      return "Aborted";
    case HttpRequestState::ConnectionTimedOut:
      return "ConnectionTimedOut";
    case HttpRequestState::TimedOut:
      return "TimedOut";
  }
  // Reached only by a value outside the cases above, such as one cast from an integer.
  return "Unknown";
}

}  // namespace engine
