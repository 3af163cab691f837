#pragma once
// The transport behind the message pump (HttpClientDispatcher). Besides the HTTP operations it carries
// the connection operations of a socket transport, which do nothing here.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/Decompression.h"
#include "net/SocketStatusInfo.h"

namespace tv {

class DicReqInfo;

enum class ConnectionType : int32_t { GET = 0, POST = 1 };

class IDispatcher {
 public:
  virtual ~IDispatcher() = default;

  // Stores the endpoint; the backup is ignored. True.
  virtual bool Connect(const std::string& url, const std::string& backupUrl) = 0;
  virtual void ChangeConnect(const std::string& url, const std::string& backupUrl) = 0;
  // Fills the record's head and sends the message; 0.
  virtual int32_t SendMsg(const std::shared_ptr<DicReqInfo>& reqInfo, int32_t msgType,
                          ConnectionType connectionType) = 0;
  // The next decoded answer, or none.
  virtual std::optional<Decompression> GetMsg() = 0;
  // The next status message, or none.
  virtual std::optional<SocketStatusInfo> GetSocketStatus() = 0;
  // Sends every parked request again, each with a fresh count of attempts.
  virtual void TimeOutRequestRetry() = 0;
  // Aborts and drops every parked request; the message ids of those dropped, in order.
  virtual std::vector<int32_t> ClearTimeOutRequests() = 0;
  // Aborts and drops every request, active and parked, and forgets the answers and failures decoded but
  // not yet handed on; the message ids of the requests whose sender was not told yet (active, parked,
  // answered, failed), in that order.
  virtual std::vector<int32_t> DropAllRequests() = 0;

  // --- a socket transport's connection operations
  virtual bool Connect(const std::string& /*host*/, int32_t /*port*/) { return true; }
  virtual bool IsConnect() const { return true; }
  virtual bool IsProxy() const { return false; }
  virtual void ChangeConnect(const std::string& /*host*/, int32_t /*port*/) {}
  virtual void LockMsgType(int32_t /*msgType*/) {}
  virtual void Close() {}
  virtual void SetProxyServerInfo(const std::string& /*host*/, int32_t /*port*/) {}
};

}  // namespace tv
