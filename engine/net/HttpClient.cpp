#include "engine/net/HttpClient.h"

#include <curl/curl.h>
#include <sys/socket.h>

#include <cmath>
#include <cstdio>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

// How long the worker sleeps in curl when nothing happens; Send, Abort and destruction wake it at once.
constexpr int kIdleWaitMs = 1000;

void EnsureCurlGlobal() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

struct UrlDeleter {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using UrlPtr = std::unique_ptr<CURLU, UrlDeleter>;

// A part of a parsed URL; empty when it has none.
std::string UrlPart(CURLU* url, CURLUPart part) {
  char* text = nullptr;
  if (curl_url_get(url, part, &text, 0) != CURLUE_OK || !text) return {};
  std::string out(text);
  curl_free(text);
  return out;
}

bool IsLoopbackHost(std::string_view host) {
  // The URL parser keeps an IPv6 host in its brackets.
  return host == "127.0.0.1" || host == "[::1]" || EqualsIgnoringCase(host, "localhost");
}

// The parsed URL the transfer will use, or why it may not be fetched.
struct CheckedUrl {
  UrlPtr url;
  bool loopback = false;
  std::string refusal;
};

CheckedUrl CheckUrl(const std::string& text) {
  CheckedUrl checked;
  UrlPtr url(curl_url());
  if (!url) {
    checked.refusal = "out of memory parsing the URL";
    return checked;
  }
  const CURLUcode parsed = curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0);
  if (parsed != CURLUE_OK) {
    checked.refusal = std::string("malformed URL: ") + curl_url_strerror(parsed);
    return checked;
  }
  const std::string scheme = UrlPart(url.get(), CURLUPART_SCHEME);
  const std::string host = UrlPart(url.get(), CURLUPART_HOST);
  checked.loopback = IsLoopbackHost(host);
  if (EqualsIgnoringCase(scheme, "http")) {
    if (!checked.loopback) {
      checked.refusal = "plain http to host '" + host + "' refused: only 127.0.0.1, ::1 and localhost";
      return checked;
    }
  } else if (!EqualsIgnoringCase(scheme, "https")) {
    checked.refusal = "scheme '" + scheme + "' refused: only https (and http to loopback)";
    return checked;
  }
  checked.url = std::move(url);
  return checked;
}

long Milliseconds(double seconds) {
  if (!(seconds > 0)) return 0;  // no limit, as libcurl reads 0
  const double ms = std::ceil(seconds * 1000.0);
  return ms > 2'000'000'000.0 ? 2'000'000'000L : static_cast<long>(ms);
}

std::string BodyTooLarge() {
  return "the response body is larger than " + std::to_string(HttpClient::kMaxResponseBodyBytes >> 20) +
         " MiB";
}

}  // namespace

// A request handed to the worker: what curl needs of it, the tag and handler stay on the main loop.
struct HttpClient::Start {
  HttpRequestId id = 0;
  HttpRequest request;
  UrlPtr url;
  bool loopback = false;
};

// One transfer on the worker: the easy handle and everything it points into.
struct HttpClient::Transfer {
  HttpRequestId id = 0;
  CURLM* multi = nullptr;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  UrlPtr url;
  std::string body;
  HttpResponse response;
  bool bodyTooLarge = false;
  // The request went out on a connection (new or reused, TLS done) during this transfer.
  bool sent = false;
  // Why the connection broke before any answer, when libcurl then wanted to send the request again.
  std::optional<std::string> brokenBeforeAnswer;
  char errorBuffer[CURL_ERROR_SIZE] = {};

  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() {
    if (easy) {
      if (multi) curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
    }
    curl_slist_free_all(headers);
  }

  static size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    if (self->response.body.size() + bytes > kMaxResponseBodyBytes) {
      self->bodyTooLarge = true;
      return CURL_WRITEFUNC_ERROR;
    }
    self->response.body.append(data, bytes);
    return bytes;
  }

  // Keeps the reason phrase of the last status line (interim answers come first).
  static size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto* self = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    std::string_view line(data, bytes);
    if (line.substr(0, 5) == "HTTP/") {
      while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
      const size_t afterVersion = line.find(' ');
      const size_t afterCode =
          afterVersion == std::string_view::npos ? afterVersion : line.find(' ', afterVersion + 1);
      self->response.reason =
          afterCode == std::string_view::npos ? std::string() : std::string(line.substr(afterCode + 1));
    }
    return bytes;
  }

  // libcurl sends a request again by itself when a reused connection breaks before any answer came,
  // although the server may have read and acted on it (a second order). So once the request went out, no
  // further connection is opened and none is sent on: the transfer ends with the failure the break was.
  void StopResending() {
    // A connection closed without a word leaves no error text.
    if (!brokenBeforeAnswer)
      brokenBeforeAnswer = errorBuffer[0] != '\0' ? errorBuffer : "the connection closed before any answer";
  }
  // Runs each time libcurl has a connection ready and is about to send the request on it.
  static int OnBeforeSend(void* user, char*, char*, int, int) {
    auto* self = static_cast<Transfer*>(user);
    if (self->sent) {
      self->StopResending();
      return CURL_PREREQFUNC_ABORT;
    }
    self->sent = true;
    return CURL_PREREQFUNC_OK;
  }
  static curl_socket_t OnOpenSocket(void* user, curlsocktype, curl_sockaddr* address) {
    auto* self = static_cast<Transfer*>(user);
    if (self->sent) {
      self->StopResending();
      return CURL_SOCKET_BAD;
    }
    return ::socket(address->family, address->socktype, address->protocol);
  }

  bool AppendHeader(const std::string& line) {
    curl_slist* grown = curl_slist_append(headers, line.c_str());
    if (!grown) return false;
    headers = grown;
    return true;
  }

  // Sets every option; false (with errorBuffer filled) when curl refuses one.
  bool Configure(Start& start) {
    HttpRequest& request = start.request;
    url = std::move(start.url);
    bool ok = true;
    bool ownsCacheControl = false;
    for (const auto& [name, value] : request.headers) {
      if (EqualsIgnoringCase(name, "Expect")) continue;
      if (EqualsIgnoringCase(name, "Cache-Control")) ownsCacheControl = true;
      // "Name;" is how curl sends a header with an empty value.
      ok = ok && AppendHeader(value.empty() ? name + ";" : name + ": " + value);
    }
    if (request.disableCache && !ownsCacheControl)
      ok = ok && AppendHeader("Cache-Control: no-cache") && AppendHeader("Pragma: no-cache");
    // An empty Expect keeps curl from announcing large bodies with "100-continue".
    ok = ok && AppendHeader("Expect:");
    if (!ok) return false;

    CURLcode code = CURLE_OK;
    const auto set = [&](CURLoption option, auto value) {
      if (code == CURLE_OK) code = curl_easy_setopt(easy, option, value);
    };
    set(CURLOPT_ERRORBUFFER, errorBuffer);
    set(CURLOPT_PRIVATE, this);
    set(CURLOPT_CURLU, url.get());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_SSL_VERIFYPEER, 1L);
    set(CURLOPT_SSL_VERIFYHOST, 2L);
    if (start.loopback) set(CURLOPT_PROXY, "");  // never hand loopback traffic to a proxy
    set(CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeoutSeconds));
    set(CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxResponseBodyBytes));
    set(CURLOPT_HTTPHEADER, headers);
    set(CURLOPT_WRITEFUNCTION, &Transfer::OnBody);
    set(CURLOPT_WRITEDATA, this);
    set(CURLOPT_HEADERFUNCTION, &Transfer::OnHeader);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_PREREQFUNCTION, &Transfer::OnBeforeSend);
    set(CURLOPT_PREREQDATA, this);
    set(CURLOPT_OPENSOCKETFUNCTION, &Transfer::OnOpenSocket);
    set(CURLOPT_OPENSOCKETDATA, this);
    if (request.method == HttpMethod::Post) {
      body = std::move(request.body);
      set(CURLOPT_POST, 1L);
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
      set(CURLOPT_POSTFIELDS, body.data());
    } else {
      set(CURLOPT_HTTPGET, 1L);
    }
    if (code != CURLE_OK && errorBuffer[0] == '\0')
      std::snprintf(errorBuffer, sizeof errorBuffer, "%s", curl_easy_strerror(code));
    return code == CURLE_OK;
  }

  std::string ErrorText(CURLcode code) const {
    if (bodyTooLarge || code == CURLE_FILESIZE_EXCEEDED) return BodyTooLarge();
    return errorBuffer[0] != '\0' ? std::string(errorBuffer) : std::string(curl_easy_strerror(code));
  }

  HttpCompletion Complete(CURLcode code) {
    HttpCompletion completion;
    completion.id = id;
    if (code == CURLE_OK && !bodyTooLarge) {
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      response.status = static_cast<int32_t>(status);
      completion.state = HttpRequestState::Finished;
      completion.response = std::move(response);
      return completion;
    }
    completion.error = brokenBeforeAnswer ? *brokenBeforeAnswer : ErrorText(code);
    if (code == CURLE_OPERATION_TIMEDOUT) {
      // libcurl names both time-outs alike. Whether the request went out tells them apart: the connect
      // time cannot, as it stays 0 on a reused connection.
      completion.state = sent ? HttpRequestState::TimedOut : HttpRequestState::ConnectionTimedOut;
    } else {
      completion.state = HttpRequestState::Error;
    }
    return completion;
  }
};

HttpClient::HttpClient(Runtime& runtime) : runtime_(runtime) {
  inputHandler_ = runtime_.AddPhaseHandler(Phase::Input, [this] { Deliver(); });
}

HttpClient::~HttpClient() {
  runtime_.RemovePhaseHandler(Phase::Input, inputHandler_);
  if (worker_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    curl_multi_wakeup(multi_);
    worker_.join();
  }
  if (multi_) curl_multi_cleanup(multi_);
}

std::string HttpClient::Refusal(const std::string& url) {
  return CheckUrl(url).refusal;
}

HttpClient& HttpClient::Install(Runtime& runtime) {
  auto client = std::make_shared<HttpClient>(runtime);
  HttpClient& installed = *client;
  runtime.SetService<IHttpClient>(std::move(client));
  return installed;
}

void HttpClient::EnsureWorker() {
  if (multi_) return;
  EnsureCurlGlobal();
  multi_ = curl_multi_init();
  if (multi_) worker_ = std::thread([this] { Work(); });
}

HttpRequestId HttpClient::Send(HttpRequest request, HttpCompletionHandler onCompleted) {
  const HttpRequestId id = ++lastId_;
  pending_.emplace(id, Pending{std::move(onCompleted), std::move(request.tag)});

  HttpCompletion refused;
  refused.id = id;
  refused.state = HttpRequestState::Error;
  CheckedUrl checked = CheckUrl(request.url);
  if (!checked.url) {
    refused.error = std::move(checked.refusal);
    Queue(std::move(refused));
    return id;
  }
  EnsureWorker();
  if (!multi_) {
    refused.error = "the HTTP worker could not be started";
    Queue(std::move(refused));
    return id;
  }
  auto start = std::make_unique<Start>();
  start->id = id;
  start->request = std::move(request);
  start->url = std::move(checked.url);
  start->loopback = checked.loopback;
  {
    std::lock_guard lock(mutex_);
    toStart_.push_back(std::move(start));
  }
  curl_multi_wakeup(multi_);
  return id;
}

void HttpClient::Abort(HttpRequestId id) {
  const auto found = pending_.find(id);
  if (found == pending_.end() || found->second.aborted) return;
  found->second.aborted = true;
  HttpCompletion aborted;
  aborted.id = id;
  aborted.state = HttpRequestState::Aborted;
  {
    std::lock_guard lock(mutex_);
    toAbort_.push_back(id);
    done_.push_back(std::move(aborted));
  }
  if (multi_) curl_multi_wakeup(multi_);
}

void HttpClient::Queue(HttpCompletion completion) {
  {
    std::lock_guard lock(mutex_);
    done_.push_back(std::move(completion));
  }
  queued_.notify_all();
}

bool HttpClient::WaitForRunningRequests(std::chrono::steady_clock::duration limit) {
  std::unique_lock lock(mutex_);
  // pending_ is the main loop's own, and this is the main loop: only done_ changes meanwhile.
  const auto allEnded = [this] {
    size_t ended = 0;
    for (const HttpCompletion& completion : done_) {
      const auto found = pending_.find(completion.id);
      if (found != pending_.end() &&
          (!found->second.aborted || completion.state == HttpRequestState::Aborted))
        ++ended;
    }
    return ended >= pending_.size();
  };
  return queued_.wait_for(lock, limit, allEnded);
}

void HttpClient::Deliver() {
  std::vector<HttpCompletion> ready;
  {
    std::lock_guard lock(mutex_);
    ready.swap(done_);
  }
  for (HttpCompletion& completion : ready) {
    const auto found = pending_.find(completion.id);
    if (found == pending_.end()) continue;
    // Once aborted, only the Aborted completion counts; the worker's late result is dropped.
    if (found->second.aborted && completion.state != HttpRequestState::Aborted) continue;
    Pending pending = std::move(found->second);
    pending_.erase(found);
    if (!pending.onCompleted) continue;
    completion.tag = std::move(pending.tag);
    try {
      pending.onCompleted(completion);
    } catch (const std::exception& e) {
      Log::Error(std::string("Exception in an HTTP completion handler: ") + e.what());
    } catch (...) {
      Log::Error("Exception in an HTTP completion handler");
    }
  }
}

void HttpClient::Work() {
  std::unordered_map<HttpRequestId, std::unique_ptr<Transfer>> transfers;
  for (;;) {
    std::vector<std::unique_ptr<Start>> starts;
    std::vector<HttpRequestId> aborts;
    {
      std::lock_guard lock(mutex_);
      if (stopping_) break;
      starts.swap(toStart_);
      aborts.swap(toAbort_);
    }
    std::vector<HttpCompletion> finished;
    for (std::unique_ptr<Start>& start : starts) {
      auto transfer = std::make_unique<Transfer>();
      transfer->id = start->id;
      transfer->easy = curl_easy_init();
      if (transfer->easy && transfer->Configure(*start) &&
          curl_multi_add_handle(multi_, transfer->easy) == CURLM_OK) {
        transfer->multi = multi_;
        transfers.emplace(start->id, std::move(transfer));
        continue;
      }
      HttpCompletion failed;
      failed.id = start->id;
      failed.state = HttpRequestState::Error;
      failed.error =
          transfer->easy ? transfer->ErrorText(CURLE_FAILED_INIT) : "the transfer could not be made";
      finished.push_back(std::move(failed));
    }
    // After the starts, so a request aborted before the worker saw it is dropped before any traffic.
    for (const HttpRequestId id : aborts) transfers.erase(id);

    int running = 0;
    curl_multi_perform(multi_, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      const CURLcode code = message->data.result;  // read before the handle goes
      finished.push_back(transfer->Complete(code));
      transfers.erase(transfer->id);
    }
    if (!finished.empty()) {
      {
        std::lock_guard lock(mutex_);
        for (HttpCompletion& completion : finished) done_.push_back(std::move(completion));
      }
      queued_.notify_all();
    }
    curl_multi_poll(multi_, nullptr, 0, kIdleWaitMs, nullptr);
  }
}

}  // namespace engine
