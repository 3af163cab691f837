#pragma once
// The HTTP transport of the server messages (a component beside the pump on the boot object): sends each
// message as one CHttpClientRequest, retries transport errors, parks timed-out requests until the player
// retries or cancels, and decodes the answers into two queues that the pump drains.
//
// Outcome of an attempt (the messages to the router go to the status queue):
//   2xx          the body deciphered, unpacked and read as a JSON object -> an answer; a body that does not
//                decipher, does not unpack or is no JSON object -> "socketError" "Illegal data" (logged with
//                lengths only)
//   other status "socketError" with the status line and the body; not retried
//   Error, any other state  warning; sent again at once while fewer than 3 attempts were made
//   Aborted      warning; dropped, nothing queued
//   time-outs    warning; never retried
// A failure that is not sent again queues "socketTimeOut" "Connection Timed Out!TimedOut" and parks the
// request. Every decoded answer or "socketError" takes the request out of the active list.
//
// The request lists change only on the main loop (sends, the HTTP client's completions, retry, cancel);
// the two queues are locked on every access all the same. Destruction aborts every active request;
// DropAllRequests (an account change) every request there is, with what the queues hold of them.
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "net/CHttpClientRequest.h"
#include "net/IDispatcher.h"
#include "net/IHttpClientDelegate.h"

namespace tv {

class HttpClientDispatcher : public engine::Behaviour, public IDispatcher, public IHttpClientDelegate {
 public:
  TV_CLASS(HttpClientDispatcher, engine::Behaviour);

  // Attempts of one round before a transport error is treated as a time-out.
  static constexpr int32_t kMaxSendTimes = 3;

  bool Connect(const std::string& url, const std::string& backupUrl) override;
  void ChangeConnect(const std::string& url, const std::string& backupUrl) override;
  using IDispatcher::ChangeConnect;
  using IDispatcher::Connect;
  int32_t SendMsg(const std::shared_ptr<DicReqInfo>& reqInfo, int32_t msgType,
                  ConnectionType connectionType) override;
  std::optional<Decompression> GetMsg() override;
  std::optional<SocketStatusInfo> GetSocketStatus() override;
  void TimeOutRequestRetry() override;
  std::vector<int32_t> ClearTimeOutRequests() override;
  std::vector<int32_t> DropAllRequests() override;

  const std::string& GetUrl() const override { return reqUrl; }
  HttpTimeouts GetTimeouts() const override { return timeouts; }
  void OnRequestFinished(CHttpClientRequest& request, const engine::HttpCompletion& response) override;

  void LockMsg() { m_bLock = true; }
  void UnlockMsg() { m_bLock = false; }

  size_t ActiveCount() const { return activeRequests.size(); }
  size_t TimeOutCount() const { return timeOutRequests.size(); }

  // The attempts' time-outs (tests shorten them).
  HttpTimeouts timeouts;

 protected:
  void OnDestroy() override;

 private:
  // A queue whose every access is locked.
  template <class T>
  class LockedQueue {
   public:
    void Push(T value) {
      std::lock_guard lock(mutex_);
      items_.push_back(std::move(value));
    }
    std::optional<T> Pop() {
      std::lock_guard lock(mutex_);
      if (items_.empty()) return std::nullopt;
      T value = std::move(items_.front());
      items_.pop_front();
      return value;
    }

   private:
    std::mutex mutex_;
    std::deque<T> items_;
  };

  void QueueStatus(std::string_view name, std::string errorContent, int32_t msgType);
  // A 2xx body: an answer, or "socketError" "Illegal data".
  void QueueAnswer(CHttpClientRequest& request, const std::string& body);
  void Remove(std::vector<std::shared_ptr<CHttpClientRequest>>& list, const CHttpClientRequest& request);
  std::shared_ptr<CHttpClientRequest> Find(const CHttpClientRequest& request) const;

  LockedQueue<Decompression> m_queMsg;
  LockedQueue<SocketStatusInfo> m_queSocketExp;
  std::vector<std::shared_ptr<CHttpClientRequest>> activeRequests;
  std::vector<std::shared_ptr<CHttpClientRequest>> timeOutRequests;
  // Set by LockMsg, cleared by UnlockMsg; nothing reads it.
  bool m_bLock = false;
  std::string reqUrl;
};

}  // namespace tv
