/*
 * Tests the real HTTP client against small servers on the loopback interface. A request goes out
 * through Send, runs in the background, and its completion is handed over when the runtime steps a
 * frame, so the tests step frames until an Outcome has been filled. Gates hold a server's answer
 * back, which keeps a request in flight for as long as a test needs. Waiting is bounded by one
 * wall-clock deadline, so a lost completion fails a test instead of hanging it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "LoopbackServer.h"
#include "engine/net/HttpClient.h"
#include "support/EngineFixture.h"

namespace {

using engine::HttpClient;
using engine::HttpCompletion;
using engine::HttpMethod;
using engine::HttpRequest;
using engine::HttpRequestState;
using engine::IHttpClient;
using namespace std::chrono_literals;
using net_test::Gate;
using net_test::LoopbackServer;
using net_test::ReceivedRequest;
using net_test::Reply;

// An upper bound for slow machines, not a delay: waiting ends as soon as the condition holds.
constexpr auto kDeadline = 20s;

// Filled by a completion handler; calls is counted so that a second completion shows up.
struct Outcome {
  int calls = 0;
  HttpCompletion completion;
};

// Leaves the method at the request's default, which is POST; the GET test sets it afterwards.
HttpRequest Post(std::string url, std::string body = {}) {
  HttpRequest request;
  request.url = std::move(url);
  request.body = std::move(body);
  return request;
}

Reply Text(int status, std::string body) {
  Reply reply;
  reply.status = status;
  reply.body = std::move(body);
  return reply;
}

LoopbackServer::Handler Answer(Reply reply) {
  // Captures the reply by value, so the handler can outlive the caller's copy and answer any
  // number of requests.
  return [reply](const ReceivedRequest&) { return reply; };
}

// Answers only once the gate opens, so the request stays in flight until then.
LoopbackServer::Handler HeldAt(Gate& gate) {
  // The gate is held by reference, so declare it before the server, which is then destroyed first.
  // Arrive tells the test that the request has reached the server; the wait is bounded so that a
  // failed test cannot block for good.
  return [&gate](const ReceivedRequest&) {
    gate.Arrive();
    gate.Wait(kDeadline);
    return Text(200, "late");
  };
}

class HttpClientTest : public testing_support::EngineTest {
 protected:
  // Registers the client as the runtime's IHttpClient service, which client() relies on when it
  // dereferences the lookup.
  HttpClientTest() { HttpClient::Install(runtime()); }

  IHttpClient& client() { return *runtime().FindService<IHttpClient>(); }

  std::shared_ptr<Outcome> Send(HttpRequest request, IHttpClient* through = nullptr) {
    // Shared with the handler, so the outcome stays valid even if a completion comes after the
    // test has let go of it.
    auto outcome = std::make_shared<Outcome>();
    (through ? *through : client()).Send(std::move(request), [outcome](const HttpCompletion& completion) {
      ++outcome->calls;
      outcome->completion = completion;
    });
    return outcome;
  }

  // Steps frames until the condition holds or the wall-clock deadline passes.
  bool StepUntil(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + kDeadline;
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      // Completions are delivered only by frames, so the wait has to step them; the short sleep
      // gives the network threads real time to work.
      runtime().Step(0.016);
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  // The completion, after a few more frames show it came only once.
  HttpCompletion Completed(const Outcome& outcome) {
    // EXPECT, because ASSERT cannot leave a function that returns a value; on a time-out the
    // caller gets an empty completion and its own checks fail as well.
    EXPECT_TRUE(StepUntil([&] { return outcome.calls > 0; })) << "no completion before the deadline";
    Frames(3);
    EXPECT_EQ(outcome.calls, 1);
    return outcome.completion;
  }
};

TEST_F(HttpClientTest, PostCarriesBodyAndHeadersAndTheAnswerComesBackWithTheTag) {
  LoopbackServer server(Answer(Text(200, "pong")));
  ASSERT_TRUE(server.IsListening());
  // The body mixes a lowercase escape with plain slashes and equals signs, so encoding it again or
  // normalising it would show in the comparison below.
  HttpRequest request = Post(server.Url("/data/handleMsg.do?"), "v=a%2bb/c=&times=1&ts=5");
  request.headers = {{"Content-Type", "application/x-www-form-urlencoded; charset=UTF-8"}, {"X-Trace", "t1"}};
  auto tag = std::make_shared<int>(7);
  request.tag = tag;

  auto outcome = Send(std::move(request));
  EXPECT_EQ(outcome->calls, 0) << "never completed inside Send";
  const HttpCompletion done = Completed(*outcome);

  EXPECT_EQ(done.state, HttpRequestState::Finished);
  ASSERT_TRUE(done.response);
  EXPECT_EQ(done.response->status, 200);
  EXPECT_EQ(done.response->reason, "OK");
  EXPECT_EQ(done.response->body, "pong");
  EXPECT_TRUE(done.error.empty());
  // Compares pointers, not values: the very object that was sent must come back.
  EXPECT_EQ(done.tag, tag);

  const std::vector<ReceivedRequest> received = server.Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].method, "POST");
  // The path arrives without the question mark that ends the URL.
  EXPECT_EQ(received[0].path, "/data/handleMsg.do");
  EXPECT_EQ(received[0].body, "v=a%2bb/c=&times=1&ts=5");
  EXPECT_EQ(received[0].Header("Content-Type"), "application/x-www-form-urlencoded; charset=UTF-8");
  EXPECT_EQ(received[0].Header("X-Trace"), "t1");
  // Not among the headers set above, so the client adds it by itself.
  EXPECT_EQ(received[0].Header("Cache-Control"), "no-cache");
}

TEST_F(HttpClientTest, GetSendsTheQueryAndNoBody) {
  LoopbackServer server(Answer(Text(200, "ok")));
  ASSERT_TRUE(server.IsListening());
  HttpRequest request = Post(server.Url("/data/handleMsg.do?v=x%2by&times=1"), "ignored");
  // The body is set all the same, to show that a GET leaves it out.
  request.method = HttpMethod::Get;

  EXPECT_EQ(Completed(*Send(std::move(request))).state, HttpRequestState::Finished);
  const std::vector<ReceivedRequest> received = server.Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_EQ(received[0].method, "GET");
  EXPECT_TRUE(received[0].body.empty());
}

TEST_F(HttpClientTest, AnErrorStatusIsAFinishedResponse) {
  LoopbackServer server(Answer(Text(500, "boom")));
  ASSERT_TRUE(server.IsListening());

  const HttpCompletion done = Completed(*Send(Post(server.Url())));
  // The state covers only the exchange. A 500 arrived in full, so it is Finished with a response,
  // and callers have to look at the status themselves.
  EXPECT_EQ(done.state, HttpRequestState::Finished);
  ASSERT_TRUE(done.response);
  EXPECT_EQ(done.response->status, 500);
  EXPECT_EQ(done.response->reason, "Internal Server Error");
  EXPECT_EQ(done.response->body, "boom");
}

TEST_F(HttpClientTest, ARedirectIsTheAnswerAndIsNotFollowed) {
  LoopbackServer server([](const ReceivedRequest& request) {
    Reply reply = Text(200, "followed");
    // A client that followed the redirect would report 200 and leave two requests on the server
    // instead of one.
    if (request.path == "/start") reply = {302, "moved", {{"Location", "/elsewhere"}}, false};
    return reply;
  });
  ASSERT_TRUE(server.IsListening());

  const HttpCompletion done = Completed(*Send(Post(server.Url("/start"))));
  EXPECT_EQ(done.state, HttpRequestState::Finished);
  ASSERT_TRUE(done.response);
  EXPECT_EQ(done.response->status, 302);
  EXPECT_EQ(server.Received().size(), 1u);
}

TEST_F(HttpClientTest, ALargeBodyGoesWithoutExpectContinue) {
  LoopbackServer server(Answer(Text(200, "ok")));
  ASSERT_TRUE(server.IsListening());
  // 2 << 20 is 2,097,152 bytes. HTTP clients may announce a body of such a size with an Expect
  // header and wait for the server's go-ahead, which costs time when the server never sends it.
  const std::string body(2 << 20, 'b');

  HttpRequest request = Post(server.Url(), body);
  // Not a form: the test server refuses form bodies over 8 KiB.
  request.headers = {{"Content-Type", "application/octet-stream"}};
  const HttpCompletion done = Completed(*Send(std::move(request)));
  EXPECT_EQ(done.state, HttpRequestState::Finished) << done.error;
  ASSERT_TRUE(done.response);
  EXPECT_EQ(done.response->status, 200);
  const std::vector<ReceivedRequest> received = server.Received();
  ASSERT_EQ(received.size(), 1u);
  EXPECT_FALSE(received[0].HasHeader("Expect")) << received[0].Header("Expect");
  // The whole body has to arrive, not just a request without the header.
  EXPECT_EQ(received[0].body.size(), body.size());
}

TEST_F(HttpClientTest, AResponseBodyOverTheLimitIsAnError) {
  constexpr size_t kLimit = HttpClient::kMaxResponseBodyBytes;
  struct Case {
    const char* name;
    size_t size;
    bool chunked;
    HttpRequestState expected;
  };
  // The limit itself is still allowed. An announced length can be refused from the header alone,
  // but a chunked answer has no length up front, so its bytes have to be counted as they come in.
  const Case cases[] = {
      {"exactly the limit", kLimit, false, HttpRequestState::Finished},
      {"one byte over, length announced", kLimit + 1, false, HttpRequestState::Error},
      {"one byte over, chunked", kLimit + 1, true, HttpRequestState::Error},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LoopbackServer server(Answer({200, std::string(c.size, 'x'), {}, c.chunked}));
    ASSERT_TRUE(server.IsListening());
    const HttpCompletion done = Completed(*Send(Post(server.Url())));
    EXPECT_EQ(done.state, c.expected);
    if (c.expected == HttpRequestState::Finished) {
      ASSERT_TRUE(done.response);
      EXPECT_EQ(done.response->body.size(), c.size);
    } else {
      // A body cut off at the limit is not handed over, and the error text names the limit.
      EXPECT_FALSE(done.response);
      EXPECT_NE(done.error.find("16 MiB"), std::string::npos) << done.error;
    }
  }
}

TEST_F(HttpClientTest, ARefusedConnectionIsAnError) {
  net_test::RefusingPort port;

  const HttpCompletion done = Completed(*Send(Post(port.Url())));
  // A refusal is an answer from the host, so it is a plain Error and not a connect time-out.
  EXPECT_EQ(done.state, HttpRequestState::Error);
  EXPECT_FALSE(done.response);
  EXPECT_FALSE(done.error.empty());
}

TEST_F(HttpClientTest, PlainHttpToAnyOtherHostEndsAsErrorWithoutTraffic) {
  // 127.0.0.2 is on the loopback interface too, but not one of the names plain http may reach.
  LoopbackServer server(Answer(Text(200, "reached")), "127.0.0.2");
  // Not every system has this second loopback address set up; without it there is no server to
  // prove that nothing was sent.
  if (!server.IsListening()) GTEST_SKIP() << "cannot listen on 127.0.0.2";
  const std::string port = std::to_string(server.Port());
  // Variants that a simple check of the URL's beginning would get wrong: an allowed address placed
  // before the @ is only a user name, and a scheme may be written in capitals. The others have a
  // different scheme or none.
  const std::string urls[] = {
      "http://127.0.0.2:" + port + "/", "http://127.0.0.1@127.0.0.2:" + port + "/",
      "HTTP://127.0.0.2:" + port + "/", "ftp://127.0.0.2:" + port + "/",
      "file:///etc/hostname",           "127.0.0.2:" + port,
  };
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    auto outcome = Send(Post(url));
    // Refusing needs no network, yet the completion still waits for a frame, so callers see the
    // same order of events as for any other request.
    EXPECT_EQ(outcome->calls, 0) << "never completed inside Send";
    const HttpCompletion done = Completed(*outcome);
    EXPECT_EQ(done.state, HttpRequestState::Error);
    EXPECT_FALSE(done.error.empty());
  }
  // One server stands behind the loop, so this covers the URLs that carry its port.
  EXPECT_TRUE(server.Received().empty());
}

TEST(HttpClientPolicyTest, RefusalNamesWhyAUrlWouldNotBeFetched) {
  // An empty string means the URL may be fetched: https to any host, plain http only to loopback
  // names, which are compared without regard to case.
  for (const char* url :
       {"https://game.example/api", "http://127.0.0.1:8080/", "http://[::1]:9/x", "http://LOCALHOST/"})
    EXPECT_EQ(HttpClient::Refusal(url), "") << url;
  const std::pair<const char*, const char*> refused[] = {
      {"http://127.0.0.2/", "plain http to host '127.0.0.2' refused: only 127.0.0.1, ::1 and localhost"},
      {"ftp://127.0.0.1/", "scheme 'ftp' refused: only https (and http to loopback)"},
      {"http://", "malformed URL: "},
  };
  // Only the beginning is compared, because the message for a malformed URL goes on with a detail
  // that is not fixed here.
  for (const auto& [url, reason] : refused) EXPECT_TRUE(HttpClient::Refusal(url).starts_with(reason)) << url;
}

TEST_F(HttpClientTest, PlainHttpReachesTheLoopbackNames) {
  LoopbackServer v4(Answer(Text(200, "v4")));
  LoopbackServer v6(Answer(Text(200, "v6")), "::1");
  ASSERT_TRUE(v4.IsListening());
  const std::string port = std::to_string(v4.Port());
  std::vector<std::string> urls = {"http://127.0.0.1:" + port + "/", "http://localhost:" + port + "/",
                                   "http://LocalHost:" + port + "/"};
  // IPv6 may be switched off on the machine, so that server is optional while the IPv4 one is
  // required.
  if (v6.IsListening()) urls.push_back(v6.Url());
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    EXPECT_EQ(Completed(*Send(Post(url))).state, HttpRequestState::Finished);
  }
}

TEST_F(HttpClientTest, AnUntrustedCertificateIsRefused) {
  LoopbackServer server(Answer(Text(200, "trusted")), "127.0.0.1", net_test::Tls::SelfSigned);
  ASSERT_TRUE(server.IsListening());

  const HttpCompletion done = Completed(*Send(Post(server.Url())));
  // The certificate is checked during the TLS handshake, before the request is sent, which is why
  // the server has received nothing.
  EXPECT_EQ(done.state, HttpRequestState::Error);
  EXPECT_FALSE(done.response);
  EXPECT_TRUE(server.Received().empty());
}

TEST_F(HttpClientTest, TimeOutsAreToldApartByWhetherAConnectionWasMade) {
  struct Case {
    const char* name;
    bool fullBacklog;
    double connectSeconds;
    double requestSeconds;
    HttpRequestState expected;
  };
  // What counts is whether a connection existed, not which limit ran out: in the last row the
  // request limit of 0.3 s ends the wait, but as nothing was connected yet it is still a
  // ConnectionTimedOut.
  const Case cases[] = {
      {"connected, no answer", false, 5, 0.3, HttpRequestState::TimedOut},
      {"never connected, connect limit", true, 0.3, 10, HttpRequestState::ConnectionTimedOut},
      {"never connected, request limit first", true, 10, 0.3, HttpRequestState::ConnectionTimedOut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    net_test::SilentListener listener;
    if (c.fullBacklog) {
      // With the queue of waiting connections full, a new attempt gets no answer and hangs, so the
      // connect phase never ends by itself.
      ASSERT_TRUE(listener.FillBacklog());
    }
    HttpRequest request = Post(listener.Url(), "v=1");
    request.connectTimeoutSeconds = c.connectSeconds;
    request.timeoutSeconds = c.requestSeconds;

    const HttpCompletion done = Completed(*Send(std::move(request)));
    EXPECT_EQ(done.state, c.expected);
    EXPECT_FALSE(done.response);
    EXPECT_FALSE(done.error.empty());
  }
}

TEST_F(HttpClientTest, ARequestTimeOutIsNoConnectTimeOutOnANewOrAReusedConnection) {
  // On a reused connection the second request has no connect phase of its own, and that must not
  // be read as never having connected.
  for (const bool reused : {false, true}) {
    SCOPED_TRACE(reused ? "reused connection" : "new connection");
    Gate gate;
    // Atomic because the handler runs on the server's side while the test goes on in its own
    // thread.
    std::atomic<int> served = 0;
    LoopbackServer server(
        [&](const ReceivedRequest&) {
          // Only the reused case answers its first request, which leaves an open connection
          // behind; the next one is held at the gate and times out.
          if (reused && ++served == 1) return Text(200, "first");
          gate.Arrive();
          gate.Wait(kDeadline);
          return Text(200, "late");
        },
        "127.0.0.1", net_test::Tls::Off, net_test::Connections::KeptAlive);
    ASSERT_TRUE(server.IsListening());
    if (reused) {
      ASSERT_EQ(Completed(*Send(Post(server.Url()))).state, HttpRequestState::Finished);
    }
    HttpRequest request = Post(server.Url(), "v=1");
    request.timeoutSeconds = 0.3;

    const HttpCompletion done = Completed(*Send(std::move(request)));
    // Lets the held handler return now instead of waiting out its deadline while the server shuts
    // down.
    gate.Open();
    EXPECT_EQ(done.state, HttpRequestState::TimedOut);
    const std::vector<ReceivedRequest> received = server.Received();
    ASSERT_EQ(received.size(), reused ? 2u : 1u);
    // The same client port on both requests shows that the connection really was reused; with a
    // single request this holds trivially.
    EXPECT_EQ(received.front().peerPort, received.back().peerPort) << "one connection";
  }
}

TEST_F(HttpClientTest, AbortEndsTheRequestAsAbortedOnceInALaterFrame) {
  Gate gate;
  LoopbackServer server(HeldAt(gate));
  ASSERT_TRUE(server.IsListening());
  HttpRequest request = Post(server.Url());
  auto tag = std::make_shared<int>(1);
  request.tag = tag;
  const std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
  // Sent directly rather than through the helper, which does not hand back the id that Abort
  // needs.
  const engine::HttpRequestId id = client().Send(std::move(request), [outcome](const HttpCompletion& done) {
    ++outcome->calls;
    outcome->completion = done;
  });
  // Makes sure the request is in flight at the server, so this is not an abort of something still
  // unsent.
  ASSERT_TRUE(gate.WaitForWaiters(1, kDeadline));

  client().Abort(id);
  EXPECT_EQ(outcome->calls, 0) << "never completed inside Abort";
  client().Abort(id);
  // The server's answer now comes in after the abort; it must neither replace the Aborted state
  // nor cause a second completion.
  gate.Open();
  const HttpCompletion done = Completed(*outcome);
  EXPECT_EQ(done.state, HttpRequestState::Aborted);
  EXPECT_FALSE(done.response);
  EXPECT_EQ(done.tag, tag);

  // An ended or unknown request: nothing happens.
  client().Abort(id);
  client().Abort(id + 100);
  Frames(3);
  EXPECT_EQ(outcome->calls, 1);
}

TEST_F(HttpClientTest, AbortWinsOverACompletionNotYetDelivered) {
  // A refused URL has its Error queued at once; the abort that follows comes before any frame.
  std::vector<HttpRequestState> states;
  const engine::HttpRequestId id = client().Send(
      Post("http://127.0.0.2:9/"), [&states](const HttpCompletion& done) { states.push_back(done.state); });
  client().Abort(id);

  EXPECT_TRUE(StepUntil([&] { return !states.empty(); }));
  Frames(3);
  // The queued Error is replaced, not followed: exactly one completion arrives, and it says
  // Aborted.
  EXPECT_EQ(states, std::vector<HttpRequestState>{HttpRequestState::Aborted});
}

TEST_F(HttpClientTest, AThrowingHandlerIsLoggedAndTheOthersStillRun) {
  LoopbackServer server(Answer(Text(200, "ok")));
  ASSERT_TRUE(server.IsListening());
  // The exception has to be caught around each handler; if it left the frame, the completions
  // behind it would be lost.
  client().Send(Post(server.Url()), [](const HttpCompletion&) { throw std::runtime_error("handler broke"); });
  auto second = Send(Post(server.Url()));

  EXPECT_EQ(Completed(*second).state, HttpRequestState::Finished);
  // The two answers may come in either order, so the second being done does not mean that the
  // first handler has run; wait for its log entry separately.
  EXPECT_TRUE(StepUntil([&] { return log().Count(engine::LogLevel::Error) > 0; }));
  EXPECT_NE(log().Texts(engine::LogLevel::Error).at(0).find("handler broke"), std::string::npos);
}

TEST_F(HttpClientTest, DestructionAbortsRequestsInFlightWithoutCallingThem) {
  Gate gate;
  LoopbackServer server(HeldAt(gate));
  ASSERT_TRUE(server.IsListening());
  // A client of its own beside the installed one, so it can be destroyed in the middle of the test
  // while the runtime lives on.
  auto local = std::make_unique<HttpClient>(runtime());
  auto tag = std::make_shared<int>(3);
  std::vector<std::shared_ptr<Outcome>> outcomes;
  for (int i = 0; i < 3; ++i) {
    HttpRequest request = Post(server.Url(), "n=" + std::to_string(i));
    request.tag = tag;
    outcomes.push_back(Send(std::move(request), local.get()));
  }
  // Three requests wait at the server at the same time, so the client runs them side by side
  // rather than one after another.
  ASSERT_TRUE(gate.WaitForWaiters(3, kDeadline));

  // The gate is still closed, so destruction has to cut the requests off rather than wait for
  // their answers.
  local.reset();
  gate.Open();
  Frames(3);
  for (const auto& outcome : outcomes) EXPECT_EQ(outcome->calls, 0);
  // The requests were moved into the client and no completion was delivered, so the local pointer
  // is the only owner left once the client has dropped its copies.
  EXPECT_EQ(tag.use_count(), 1) << "the client let go of every tag";
}

}  // namespace

TEST_F(HttpClientTest, WaitingForRunningRequestsEndsWhenTheAnswerIsQueuedSoTheNextFrameDeliversIt) {
  // The waiting call is made on the concrete class; if another implementation were installed, the
  // reference cast would throw and fail the test.
  auto& http = dynamic_cast<HttpClient&>(client());
  EXPECT_TRUE(http.WaitForRunningRequests(0ms)) << "nothing sent: nothing runs";

  Gate gate;
  LoopbackServer server(HeldAt(gate));
  ASSERT_TRUE(server.IsListening());
  auto outcome = Send(Post(server.Url()));
  ASSERT_TRUE(gate.WaitForWaiters(1, kDeadline));
  // A wait that runs out returns false and leaves the request running, so it can be waited for
  // again.
  EXPECT_FALSE(http.WaitForRunningRequests(50ms)) << "the server still holds the answer";

  gate.Open();
  ASSERT_TRUE(http.WaitForRunningRequests(kDeadline));
  EXPECT_EQ(outcome->calls, 0) << "waiting delivers nothing";
  // One frame is enough because the wait returns only once the answer is queued; there is no need
  // to step until it shows up.
  Frames(1);
  EXPECT_EQ(outcome->calls, 1) << "the first frame after the wait delivers the answer";
  EXPECT_EQ(outcome->completion.response->body, "late");
  EXPECT_TRUE(http.WaitForRunningRequests(0ms));
}

TEST_F(HttpClientTest, AnAbortedRequestCountsAsEndedAtOnce) {
  auto& http = dynamic_cast<HttpClient&>(client());
  Gate gate;
  LoopbackServer server(HeldAt(gate));
  ASSERT_TRUE(server.IsListening());
  const engine::HttpRequestId id = client().Send(Post(server.Url()), [](const HttpCompletion&) {});
  ASSERT_TRUE(gate.WaitForWaiters(1, kDeadline));
  // The server still holds the request at the gate, but an aborted one no longer counts as
  // running, so a wait of 0 ms succeeds.
  client().Abort(id);
  EXPECT_TRUE(http.WaitForRunningRequests(0ms));
  // Releases the handler, which would otherwise stay in its wait until the deadline.
  gate.Open();
}
