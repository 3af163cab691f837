#pragma once
// One message in flight: encodes its pending record for each attempt and sends it through the runtime's
// HTTP client (engine::IHttpClient). Owned by the transport that made it (HttpClientDispatcher); an
// attempt that ends after its owner dropped it is ignored. Main loop only.
#include <cstdint>
#include <memory>

#include "engine/core/Runtime.h"
#include "engine/net/IHttpClient.h"
#include "net/IHttpClientDelegate.h"

namespace tv {

class DicReqInfo;

class CHttpClientRequest : public std::enable_shared_from_this<CHttpClientRequest> {
 public:
  static constexpr const char* kContentType = "application/x-www-form-urlencoded; charset=UTF-8";

  CHttpClientRequest(IHttpClientDelegate& delegate, std::shared_ptr<DicReqInfo> reqInfo,
                     engine::HttpMethod method, engine::Runtime& runtime);

  // One attempt: the record's JSON (the ready text when there is no record) encoded with the deployment's
  // cipher, the attempt counter raised, the form "v=…&times=n&ts=…" (ts: server milliseconds now) posted
  // (with GET appended to the URL), the pending record as the request's tag. Without an HTTP client
  // the attempt ends at once as Error.
  void SendOnce();
  // Aborts the current attempt (its end then reports Aborted).
  void Cancel();
  // The attempt counter back to 0.
  void Reset();
  // The HTTP client's id of the current attempt; 0 before the first.
  engine::HttpRequestId GetRequest() const { return request; }
  // The HTTP client's completion of an attempt: dropped while the game quits (DataGameParam::bQuit) or when
  // it is not the current attempt's; otherwise handed to the delegate.
  void OnRequestFinished(const engine::HttpCompletion& response);

  const std::shared_ptr<DicReqInfo>& ReqInfo() const { return reqInfo; }
  // The message id of the record's head (0 without a record).
  int32_t MsgType() const;

 private:
  IHttpClientDelegate* Delegate;
  engine::HttpRequestId request = 0;
  engine::HttpMethod method;
  std::shared_ptr<DicReqInfo> reqInfo;
  engine::Runtime& runtime_;
};

}  // namespace tv
