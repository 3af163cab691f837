/*
 * Turns server messages into HTTP requests and their completions into decoded answers or status
 * notices, which wait in two queues until GetMsg and GetSocketStatus take them. SendMsg puts a
 * request in the active list, and OnRequestFinished decides what becomes of it: an answer or an
 * error removes it, a transport error may send it again, and a time-out moves it to the parked
 * list. From there TimeOutRequestRetry makes it active again or ClearTimeOutRequests gives it up.
 * The two lists hold shared pointers to the requests, so a request may be gone once it leaves
 * them.
 */
#include "net/HttpClientDispatcher.h"

#include <algorithm>
#include <utility>

#include "data/DataCenter.h"
#include "data/DataGameParam.h"
#include "data/JsonReader.h"
#include "framework/Log.h"
#include "framework/Utf16.h"
#include "framework/UtilTime.h"
#include "net/HttpMsgId.h"
#include "net/HttpMsgReq.h"
#include "net/MsgBodyCodec.h"

namespace tv {
namespace {

// Text that does not parse gives false, and so does valid JSON with another root, such as an
// array.
bool IsJsonObject(std::string_view text) {
  const std::optional<JsonDocument> document = JsonDocument::Parse(text);
  return document && document->Root().IsObject();
}

// Without a DataCenter the token and uuid2 are blanked, while userId and language keep what the
// record already held. Only SendMsg calls this, so a repeated attempt does not get a new timestamp
// or token from here.
void FillHead(ReqHeadDef& head, int32_t msgType, engine::Runtime& runtime) {
  head.msgType = msgType;
  head.timestamp = UtilTime::GetServerMSTime(runtime);
  if (!DataCenter::instance) {
    head.token = std::string();
    head.uuid2 = std::string();
    return;
  }
  const DataCenterUser& user = *DataCenter::instance->m_dataCenterUser;
  head.userId = user.GetUserId();
  head.token = user.GetUserToken();
  head.language = static_cast<int32_t>(user.language);
  head.uuid2 = DataCenter::instance->m_dataCenterPhone.uuid;
}

}  // namespace

// Only stores the address; nothing is opened, so the result is true for any url. The backup
// address is ignored, here and in ChangeConnect.
bool HttpClientDispatcher::Connect(const std::string& url, const std::string& /*backupUrl*/) {
  reqUrl = url;
  return true;
}

void HttpClientDispatcher::ChangeConnect(const std::string& url, const std::string& /*backupUrl*/) {
  reqUrl = url;
}

// The result is 0 in every case; a failure shows up later through the status queue.
int32_t HttpClientDispatcher::SendMsg(const std::shared_ptr<DicReqInfo>& reqInfo, int32_t msgType,
                                      ConnectionType connectionType) {
  if (reqInfo->m_reqMsg) FillHead(*reqInfo->m_reqMsg, msgType, GetRuntime());
  const engine::HttpMethod method =
      connectionType == ConnectionType::POST ? engine::HttpMethod::Post : engine::HttpMethod::Get;
  auto request = std::make_shared<CHttpClientRequest>(*this, reqInfo, method, GetRuntime());
  // Listed before it is sent: OnRequestFinished parks only a request that Find sees in this list,
  // so one that failed inside SendOnce would otherwise be reported as timed out and not be there
  // to retry.
  activeRequests.push_back(request);
  request->SendOnce();
  return 0;
}

std::optional<Decompression> HttpClientDispatcher::GetMsg() {
  return m_queMsg.Pop();
}

std::optional<SocketStatusInfo> HttpClientDispatcher::GetSocketStatus() {
  return m_queSocketExp.Pop();
}

void HttpClientDispatcher::TimeOutRequestRetry() {
  // Taken first: an attempt that fails at once may park its request again.
  std::vector<std::shared_ptr<CHttpClientRequest>> parked = std::move(timeOutRequests);
  timeOutRequests.clear();
  // Every parked request is sent again, not just the one whose time-out was shown. The local list
  // also keeps them alive while their completions change the member lists.
  for (const std::shared_ptr<CHttpClientRequest>& request : parked) {
    request->Reset();
    activeRequests.push_back(request);
    request->SendOnce();
  }
}

// Gives up the parked requests and returns their message ids, one per request, so that the caller
// can tell each sender. Active requests and both queues are left alone.
std::vector<int32_t> HttpClientDispatcher::ClearTimeOutRequests() {
  std::vector<std::shared_ptr<CHttpClientRequest>> parked = std::move(timeOutRequests);
  timeOutRequests.clear();
  std::vector<int32_t> dropped;
  for (const std::shared_ptr<CHttpClientRequest>& request : parked) {
    request->Cancel();
    dropped.push_back(request->MsgType());
  }
  return dropped;
}

// Each request is counted once: either it is still in a list, or it has left the active list with
// an answer or a "socketError" in a queue. The queues are emptied after the cancels, so they also
// lose whatever a cancel may add.
std::vector<int32_t> HttpClientDispatcher::DropAllRequests() {
  std::vector<std::shared_ptr<CHttpClientRequest>> requests = std::move(activeRequests);
  activeRequests.clear();
  requests.insert(requests.end(), timeOutRequests.begin(), timeOutRequests.end());
  timeOutRequests.clear();
  std::vector<int32_t> dropped;
  for (const std::shared_ptr<CHttpClientRequest>& request : requests) {
    request->Cancel();
    dropped.push_back(request->MsgType());
  }
  while (const std::optional<Decompression> answer = m_queMsg.Pop()) dropped.push_back(answer->iMsgType);
  // A queued time-out belongs to a parked request, counted above.
  while (const std::optional<SocketStatusInfo> status = m_queSocketExp.Pop())
    if (status->m_strMsgType == SocketStatusInfo::SOCKET_ERROR) dropped.push_back(status->m_content.reqType);
  return dropped;
}

void HttpClientDispatcher::OnDestroy() {
  // The member list is emptied before the first Cancel, so a completion that arrives during the
  // loop cannot change the list being walked.
  std::vector<std::shared_ptr<CHttpClientRequest>> active = std::move(activeRequests);
  activeRequests.clear();
  for (const std::shared_ptr<CHttpClientRequest>& request : active) request->Cancel();
}

void HttpClientDispatcher::QueueStatus(std::string_view name, std::string errorContent, int32_t msgType) {
  SocketStatusInfo status;
  status.m_strMsgType = std::string(name);
  // The last field is "0" for every notice made here; the code of an HTTP error travels inside
  // errorContent instead.
  status.m_content = {std::move(errorContent), msgType, "0"};
  m_queSocketExp.Push(std::move(status));
}

void HttpClientDispatcher::QueueAnswer(CHttpClientRequest& request, const std::string& body) {
  const int32_t msgType = request.MsgType();
  engine::Runtime& runtime = GetRuntime();
  MsgBodyCodec::Decoded decoded =
      MsgBodyCodec::DecodeAnswer(body, {DataGameParam::PRIVATE_KEY(runtime), DataGameParam::IV(runtime)});
  // The bodies are never quoted: an answer carries tokens.
  const std::string what = "0x" + HttpMsgId::Hex(msgType) + ", " + std::to_string(body.size()) + " bytes";
  switch (decoded.status) {
    case MsgBodyCodec::DecodeStatus::NotDeciphered:
      Log::Error("AESCrypt.Decrypt, exp: the answer does not decipher (" + what + ")");
      return QueueStatus(SocketStatusInfo::SOCKET_ERROR, std::string(SocketStatusInfo::kIllegalData),
                         msgType);
    case MsgBodyCodec::DecodeStatus::NotGzip:
      Log::Error("解压字符串失败，" + what);
      return QueueStatus(SocketStatusInfo::SOCKET_ERROR, std::string(SocketStatusInfo::kIllegalData),
                         msgType);
    case MsgBodyCodec::DecodeStatus::Ok:
      break;
  }
  if (!IsJsonObject(decoded.text)) {
    Log::Error("The answer is no JSON object (" + what + ", " + std::to_string(decoded.text.size()) +
               " bytes unpacked)");
    return QueueStatus(SocketStatusInfo::SOCKET_ERROR, std::string(SocketStatusInfo::kIllegalData), msgType);
  }
  // Counted before the text is moved into the queue entry. The unit is not bytes: a character of
  // four UTF-8 bytes outside the basic plane counts as 2.
  const auto length = static_cast<int32_t>(Utf16::Length(decoded.text));
  m_queMsg.Push({msgType, std::move(decoded.text), length, request.ReqInfo()});
}

void HttpClientDispatcher::OnRequestFinished(CHttpClientRequest& request,
                                             const engine::HttpCompletion& response) {
  // Copied at the start because the request may be destroyed when it leaves the active list.
  const int32_t msgType = request.MsgType();
  if (response.state == engine::HttpRequestState::Finished && response.response) {
    const engine::HttpResponse& http = *response.response;
    if (http.status >= 200 && http.status < 300) {
      QueueAnswer(request, http.body);
    } else {
      // The content reads prefix, "404-Not Found", message marker, body. LoggedContent in the
      // mediator finds the body by that marker, so the two must change together.
      QueueStatus(SocketStatusInfo::SOCKET_ERROR,
                  std::string(SocketStatusInfo::kStatusErrorPrefix) + std::to_string(http.status) + "-" +
                      http.reason + std::string(SocketStatusInfo::kStatusErrorMessage) + http.body,
                  msgType);
    }
    // Comes after the queueing, which still reads the request's id and record.
    Remove(activeRequests, request);
    return;
  }

  bool retryable = true;
  switch (response.state) {
    case engine::HttpRequestState::Error:
      Log::Warning("Request Finished with Error! " +
                   (response.error.empty() ? std::string("No Exception") : response.error + "\n"));
      break;
    case engine::HttpRequestState::Aborted:
      Log::Warning("Request Aborted! ");
      Remove(activeRequests, request);
      return;
    case engine::HttpRequestState::ConnectionTimedOut:
      Log::Warning("Connection Timed Out!");
      retryable = false;
      break;
    case engine::HttpRequestState::TimedOut:
      Log::Warning("Processing the request Timed Out!");
      retryable = false;
      break;
    // Also takes a Finished state that carries no response, which is then retried like an error.
    default:
      Log::Warning("0x" + HttpMsgId::Hex(msgType) +
                   ": req.State: " + engine::HttpRequestStateName(response.state));
      break;
  }
  // With kMaxSendTimes at 3, a count of 1 or 2 sends again and a count of 3 falls through to the
  // time-out notice. The request stays in the active list between attempts.
  if (retryable && request.ReqInfo()->m_sendTimes < kMaxSendTimes) {
    request.SendOnce();
    return;
  }
  QueueStatus(SocketStatusInfo::SOCKET_TIME_OUT, std::string(SocketStatusInfo::kTimedOut), msgType);
  // The copied pointer keeps the request alive between leaving one list and joining the other. A
  // request that is no longer active is not parked.
  if (std::shared_ptr<CHttpClientRequest> kept = Find(request)) {
    Remove(activeRequests, request);
    timeOutRequests.push_back(std::move(kept));
  }
}

// Compares addresses, since several active requests may share a message id. The returned pointer
// shares ownership with the list.
std::shared_ptr<CHttpClientRequest> HttpClientDispatcher::Find(const CHttpClientRequest& request) const {
  for (const std::shared_ptr<CHttpClientRequest>& active : activeRequests)
    if (active.get() == &request) return active;
  return nullptr;
}

void HttpClientDispatcher::Remove(std::vector<std::shared_ptr<CHttpClientRequest>>& list,
                                  const CHttpClientRequest& request) {
  std::erase_if(
      list, [&request](const std::shared_ptr<CHttpClientRequest>& entry) { return entry.get() == &request; });
}

}  // namespace tv
