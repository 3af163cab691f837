/*
 * Checks the fake HTTP client that other tests can use in place of a real one. A request is
 * recorded by Send and stays pending until the test ends it through Respond, Fail, Complete or
 * Abort. Ending only queues the outcome; the handler runs later, when the runtime steps a frame.
 * The fixture collects the completions in the order they arrive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/FakeHttpClient.h"
#include "support/EngineFixture.h"

namespace {

using engine::FakeHttpClient;
using engine::HttpCompletion;
using engine::HttpRequestState;

class FakeHttpClientTest : public testing_support::EngineTest {
 protected:
  engine::HttpRequestId SendOne(const std::string& body) {
    engine::HttpRequest request;
    request.url = "https://server.example/x";
    request.body = body;
    request.headers = {{"Content-Type", "text/plain"}};
    request.connectTimeoutSeconds = 1.5;
    request.tag = std::make_shared<int>(7);
    // The handler writes into the fixture, so completions are read only after stepping frames.
    return client.Send(std::move(request),
                       [this](const HttpCompletion& done) { completions.push_back(done); });
  }

  FakeHttpClient client{runtime()};
  std::vector<HttpCompletion> completions;
};

TEST_F(FakeHttpClientTest, RecordsEveryRequestAndDeliversAnOutcomeInALaterInputPhase) {
  const auto first = SendOne("a");
  const auto second = SendOne("b");
  ASSERT_EQ(client.Count(), 2u);
  EXPECT_EQ(client.Requests()[0].request.body, "a");
  EXPECT_DOUBLE_EQ(client.Last().request.connectTimeoutSeconds, 1.5);
  EXPECT_EQ(client.Last().request.headers.front().first, "Content-Type");
  EXPECT_EQ(client.Pending(), (std::vector<engine::HttpRequestId>{first, second}));

  // From another thread, as the real client's worker ends requests.
  std::thread([&] { EXPECT_TRUE(client.Respond(second, 503, "busy", "Service Unavailable")); }).join();
  EXPECT_TRUE(client.Fail(first, HttpRequestState::ConnectionTimedOut, "no route"));
  EXPECT_TRUE(completions.empty()) << "nothing before the main loop's input phase";
  Frames(1);
  ASSERT_EQ(completions.size(), 2u);
  EXPECT_EQ(completions[0].id, second);
  // Status 503 still counts as Finished: the state tells how the exchange went, the status what
  // the server said.
  EXPECT_EQ(completions[0].state, HttpRequestState::Finished);
  ASSERT_TRUE(completions[0].response);
  EXPECT_EQ(completions[0].response->status, 503);
  EXPECT_EQ(completions[0].response->reason, "Service Unavailable");
  // The tag comes back untyped, so the cast must name the type that SendOne stored.
  EXPECT_EQ(*std::static_pointer_cast<int>(completions[0].tag), 7);
  EXPECT_EQ(completions[1].state, HttpRequestState::ConnectionTimedOut);
  EXPECT_FALSE(completions[1].response) << "only a finished request carries a response";
  EXPECT_EQ(completions[1].error, "no route");
  EXPECT_TRUE(client.Pending().empty());
}

TEST_F(FakeHttpClientTest, AnEndedRequestEndsOnceAndAbortEndsAPendingOneAsAborted) {
  const auto id = SendOne("a");
  client.Abort(id);
  // The abort has already ended the request, so a late answer is turned down with false, just as
  // for an id that was never given out.
  EXPECT_FALSE(client.Respond(id, 200, "late"));
  client.Abort(id);
  EXPECT_FALSE(client.Respond(999, 200, "unknown"));
  Frames(1);
  // One abort took effect; the second abort and the late answer added nothing.
  ASSERT_EQ(completions.size(), 1u);
  EXPECT_EQ(completions[0].state, HttpRequestState::Aborted);
}

TEST_F(FakeHttpClientTest, DeliveryCanWaitSeveralFramesAndDestructionDropsWhatIsLeft) {
  const auto id = SendOne("a");
  // The last argument is the number of frames until delivery: nothing after the first, the
  // completion after the second.
  EXPECT_TRUE(client.Complete(id, HttpRequestState::Error, std::nullopt, "reset", 2));
  Frames(1);
  EXPECT_TRUE(completions.empty());
  Frames(1);
  EXPECT_EQ(completions.size(), 1u);

  auto other = std::make_unique<FakeHttpClient>(runtime());
  bool called = false;
  const auto pending = other->Send({}, [&](const HttpCompletion&) { called = true; });
  // The outcome is queued but no frame has run yet, so destroying the client must drop it. The
  // handler refers to a local variable.
  other->Respond(pending, 200, "");
  other.reset();
  Frames(2);
  EXPECT_FALSE(called);
}

}  // namespace
