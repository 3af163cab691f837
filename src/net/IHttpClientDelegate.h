#pragma once
// What a request in flight (CHttpClientRequest) needs of the transport that made it.
#include <string>

#include "engine/net/IHttpClient.h"

namespace tv {

class CHttpClientRequest;

// Seconds allowed for the connection and for the whole exchange of one attempt.
struct HttpTimeouts {
  double connectSeconds = 5;
  double requestSeconds = 10;
};

class IHttpClientDelegate {
 public:
  virtual ~IHttpClientDelegate() = default;

  virtual const std::string& GetUrl() const = 0;
  virtual HttpTimeouts GetTimeouts() const = 0;
  // One attempt of the request ended (main loop).
  virtual void OnRequestFinished(CHttpClientRequest& request, const engine::HttpCompletion& response) = 0;
};

}  // namespace tv
