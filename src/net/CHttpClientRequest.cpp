/*
 * Turns a pending record into HTTP attempts and reports their ends to a delegate. SendOnce
 * encodes, counts and sends; the completion returns through OnRequestFinished, where the id check
 * drops a late answer to an earlier attempt. The attempt counter lives in the shared record, not
 * in this object.
 */
#include "net/CHttpClientRequest.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

#include "data/DataGameParam.h"
#include "framework/Log.h"
#include "framework/UtilTime.h"
#include "net/HttpMsgId.h"
#include "net/HttpMsgReq.h"
#include "net/MsgBodyCodec.h"

namespace tv {

CHttpClientRequest::CHttpClientRequest(IHttpClientDelegate& delegate, std::shared_ptr<DicReqInfo> reqInfo,
                                       engine::HttpMethod method, engine::Runtime& runtime)
    : Delegate(&delegate), method(method), reqInfo(std::move(reqInfo)), runtime_(runtime) {}

int32_t CHttpClientRequest::MsgType() const {
  return reqInfo && reqInfo->m_reqMsg ? reqInfo->m_reqMsg->msgType : 0;
}

void CHttpClientRequest::SendOnce() {
  std::string error;
  std::optional<std::string> json =
      reqInfo->m_reqMsg ? reqInfo->m_reqMsg->ToJson(&error) : std::optional<std::string>(reqInfo->m_jsonMsg);
  std::string data;
  if (json) {
    try {
      data = MsgBodyCodec::EncodeRequestData(
          *json, {DataGameParam::PRIVATE_KEY(runtime_), DataGameParam::IV(runtime_)});
    } catch (const std::exception& e) {
      error = e.what();
      json.reset();
    }
  }
  // Counted before the checks below, so an attempt that could not be encoded counts too. After
  // Reset the next one goes out as 1.
  ++reqInfo->m_sendTimes;

  engine::IHttpClient* client = runtime_.FindService<engine::IHttpClient>();
  if (!json || !client) {
    if (!client) error = "no HTTP client";
    Log::Error("0x" + HttpMsgId::Hex(MsgType()) + ": not sent, " + error);
    // The completion built next carries id 0 and must match. If an old id such as 7 stayed here,
    // the failure would be dropped and the delegate would never hear of it.
    request = 0;
    OnRequestFinished({0, engine::HttpRequestState::Error, std::nullopt, error, reqInfo});
    return;
  }

  const std::string form =
      MsgBodyCodec::BuildForm(data, reqInfo->m_sendTimes, UtilTime::GetServerMSTime(runtime_));
  const HttpTimeouts timeouts = Delegate->GetTimeouts();
  engine::HttpRequest http;
  http.method = method;
  if (method == engine::HttpMethod::Get) {
    http.url = Delegate->GetUrl() + form;
  } else {
    http.url = Delegate->GetUrl();
    http.body = form;
  }
  http.headers = {{"Content-Type", kContentType}};
  http.connectTimeoutSeconds = timeouts.connectSeconds;
  http.timeoutSeconds = timeouts.requestSeconds;
  http.disableCache = true;
  http.tag = reqInfo;
  // The HTTP client must not keep this object alive, so the callback holds it weakly.
  const std::weak_ptr<CHttpClientRequest> self = weak_from_this();
  request = client->Send(std::move(http), [self](const engine::HttpCompletion& completion) {
    if (const std::shared_ptr<CHttpClientRequest> alive = self.lock()) alive->OnRequestFinished(completion);
  });
}

void CHttpClientRequest::Cancel() {
  if (request == 0) return;
  // The id is kept, so the aborted attempt's completion still matches and reaches the delegate.
  if (engine::IHttpClient* client = runtime_.FindService<engine::IHttpClient>()) client->Abort(request);
}

void CHttpClientRequest::Reset() {
  reqInfo->m_sendTimes = 0;
}

void CHttpClientRequest::OnRequestFinished(const engine::HttpCompletion& response) {
  if (DataGameParam::bQuit) return;
  if (response.id != request) return;
  Delegate->OnRequestFinished(*this, response);
}

}  // namespace tv
