// Scripted faults, undecodable and oversized bodies, the request record and what the log may say.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "DevServerFixture.h"
#include "net/MsgBodyCodec.h"

namespace tv::devserver::testing {
namespace {

using DevServerFault = DevServerTest;

// Both sides of the count are covered: the logins inside it get the scripted code, and the first
// login after it reaches the handler.
TEST_F(DevServerFault, CodeFaultsAnswerInsteadOfTheHandlerForTheirCount) {
  FaultAction maintenance;
  maintenance.code = 94;
  maintenance.errorMsg = "down for maintenance";
  // The count of 2 matches the two logins of the loop, so the fault is used up when the loop ends.
  server_->Faults().Add(4, maintenance, 2);
  for (int i = 0; i < 2; ++i) {
    const Reply reply = LoginGuestReply();
    EXPECT_EQ(reply.Code(), 94);
    EXPECT_EQ(reply.Text("errorMsg"), "down for maintenance");
    // Member gives nothing for an undecoded answer as well, but the code read above already shows
    // that this one decoded.
    EXPECT_FALSE(reply.Member("userId")) << "the head only";
  }
  const Session first = LoginGuest();
  // The first account of a fresh server gets id 1. Had one of the two faulted logins reached the
  // handler, this id would be higher.
  EXPECT_EQ(first.userId, 1) << "the faulted logins made no account";
  EXPECT_EQ(Send(1, {}).Code(), 0) << "faults keep to their id";
}

TEST_F(DevServerFault, FaultsForEveryRequestStayAndLaterOnesWait) {
  FaultAction busy;
  busy.code = 98;
  // This entry is never used up, so the code 99 queued behind it for the same id cannot come up,
  // however many requests follow.
  server_->Faults().Add(1, busy, FaultPlan::kEveryRequest);
  FaultAction never;
  never.code = 99;
  server_->Faults().Add(1, never);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Send(1, {}).Code(), 98);
  // Clear drops the waiting fault along with the endless one. If only the endless one went, the
  // next answer would carry 99 instead of 0.
  server_->Faults().Clear();
  EXPECT_EQ(Send(1, {}).Code(), 0);
}

TEST_F(DevServerFault, DelaysHoldTheAnswerAndStopEndsThem) {
  FaultAction slow;
  slow.delay = std::chrono::milliseconds(300);
  server_->Faults().Add(1, slow);
  // The clock starts before the request is sent, so the measured time holds the whole 300 ms delay
  // plus the round trip and can only be longer than the delay.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Send(1, {}).Code(), 0) << "a delay alone keeps the normal answer";
  EXPECT_GE(std::chrono::steady_clock::now() - start, slow.delay);

  FaultAction stuck;
  stuck.delay = std::chrono::minutes(10);
  server_->Faults().Add(1, stuck);
  // The delayed request above is already in the record. Without this call the wait below would be
  // met at once, and Stop could run before the stuck request had arrived.
  server_->ClearRequests();
  HttpReply reply;
  // PostForm blocks until an answer or an error comes, so it needs its own thread. That thread
  // writes reply, which is read only after the join.
  std::thread client([&] { reply = PostForm(server_->Port(), Form(RequestJson(1, {}))); });
  ASSERT_TRUE(server_->WaitForRequests(1, std::chrono::seconds(20)));
  // The time is taken from the Stop call on. If Stop sat out the scripted delay, it would need
  // close to ten minutes and break the 30 second bound.
  const auto stopping = std::chrono::steady_clock::now();
  server_->Stop();
  client.join();
  EXPECT_LT(std::chrono::steady_clock::now() - stopping, std::chrono::seconds(30));
  // Either outcome is fine: the connection may end without an answer, or the server may still send
  // a 503 while it shuts down.
  EXPECT_TRUE(reply.transportError || reply.status == 503);
}

// Faults for one id are used in the order they were added, one request each: the first request 5
// gets the 500, the second the reset, the third the normal answer.
TEST_F(DevServerFault, HttpStatusAndResetFaultsGiveNoAnswer) {
  FaultAction broken;
  broken.httpStatus = 500;
  server_->Faults().Add(5, broken);
  FaultAction reset;
  reset.reset = true;
  server_->Faults().Add(5, reset);
  const Session player = LoginGuest();

  const Reply status = Send(5, player);
  EXPECT_EQ(status.http.status, 500);
  EXPECT_EQ(status.http.body, "devserver fault");
  const Reply dropped = Send(5, player);
  EXPECT_TRUE(dropped.http.transportError);
  // The three are the login and the two faulted requests. The check stands before the last Send,
  // which would add a fourth.
  EXPECT_EQ(server_->Requests().size(), 3u) << "faulted requests are recorded too";
  EXPECT_EQ(Send(5, player).Code(), 0) << "the server serves on after a reset";
}

TEST_F(DevServerFault, GarbageBodiesStopTheClientsDecoderWhereNamed) {
  const struct {
    GarbageBody body;
    std::optional<MsgBodyCodec::DecodeStatus> status;  // none: decodes, to a text that is no JSON
  } cases[] = {
      {GarbageBody::Empty, MsgBodyCodec::DecodeStatus::NotDeciphered},
      {GarbageBody::NotBase64, MsgBodyCodec::DecodeStatus::NotDeciphered},
      {GarbageBody::CipherOfNonGzip, MsgBodyCodec::DecodeStatus::NotGzip},
      {GarbageBody::GzipOfNonJson, std::nullopt},
  };
  for (const auto& c : cases) {
    FaultAction garbage;
    garbage.garbage = c.body;
    // A fault added without a count serves one request, so each round of the loop gets just the
    // body it added.
    server_->Faults().Add(1, garbage);
    const Reply reply = Send(1, {});
    EXPECT_EQ(reply.http.status, 200);
    EXPECT_FALSE(reply.json);
    if (c.body == GarbageBody::Empty) {
      EXPECT_EQ(reply.http.body, "");
    }
    // An empty reply.json doesn't tell which stage failed, so the raw body is decoded again here
    // to compare the exact status.
    const MsgBodyCodec::Decoded decoded = MsgBodyCodec::DecodeAnswer(reply.http.body, kTestCipher);
    // A case without a status has to pass the decoder with Ok. Only the JSON parse below may then
    // fail.
    EXPECT_EQ(decoded.status, c.status.value_or(MsgBodyCodec::DecodeStatus::Ok));
    if (!c.status) {
      EXPECT_FALSE(JsonDocument::Parse(decoded.text));
    }
  }
}

// Twelve clients compete for a fault with three uses. A use handed out twice would give more than
// three 98 answers, a lost one fewer.
TEST_F(DevServerFault, ConcurrentRequestsShareNoFaultUse) {
  FaultAction counted;
  counted.code = 98;
  server_->Faults().Add(1, counted, 3);
  constexpr int kClients = 12;
  // The client threads count into these at the same time, hence the atomics. An answer with some
  // other code adds to neither, so the expected 3 and 9 also show that no client got one.
  std::atomic<int> faulted = 0, normal = 0;
  std::vector<std::thread> clients;
  for (int i = 0; i < kClients; ++i)
    clients.emplace_back([&] {
      const int32_t code = Send(1, {}).Code();
      if (code == 98) ++faulted;
      if (code == 0) ++normal;
    });
  for (std::thread& client : clients) client.join();
  EXPECT_EQ(faulted, 3);
  EXPECT_EQ(normal, kClients - 3);
}

TEST_F(DevServerFault, UndecodableAndOversizedBodiesAreRefusedUnrecorded) {
  // The bodies go wrong at different points: nothing at all, no v field, a v that is not Base64, a
  // text enciphered under another key, and a text that decodes but is an array instead of an
  // object.
  const std::string bodies[] = {
      "",
      "times=1&ts=2",
      "v=%%%&times=1",
      "v=" + MsgBodyCodec::EncodeRequestData("{}", {"0123456789abcdeX", kTestCipher.iv}),
      "v=" + MsgBodyCodec::EncodeRequestData("[]", kTestCipher),
  };
  for (const std::string& body : bodies) EXPECT_EQ(PostForm(server_->Port(), body).status, 400) << body;

  DevServerOptions small = TestOptions();
  // The body posted below has 8194 bytes, about twice this cap, while an ordinary request stays
  // under it.
  small.maxBodyBytes = 4096;
  Restart(small);
  EXPECT_EQ(PostForm(server_->Port(), "v=" + std::string(8192, 'A')).status, 413);
  EXPECT_EQ(Send(1, {}).Code(), 0) << "a request under the cap";
  // Restart brought a new server with an empty record, so the one entry is the request under the
  // cap and the 413 left none.
  EXPECT_EQ(server_->Requests().size(), 1u);
  // The form itself is valid here, so the 404 can come only from the path.
  EXPECT_EQ(PostForm(server_->Port(), Form(RequestJson(1, {})), "/data/other.do").status, 404);
}

TEST_F(DevServerFault, RecordsEachDecodedRequestWithItsFormFieldsAndHeaders) {
  // The extra members, a null among them, make the comparison below strict: the record has to keep
  // the decoded text as it was sent.
  const std::string json = RequestJson(1, {}, R"("agentId":100001,"platform":11,"versionNum":null)");
  // Both values differ from the defaults of Form, 1 and 1700000000000, so a match shows that they
  // were read from the form.
  ASSERT_EQ(Post(Form(json, 3, 1766800000999)).Code(), 0);
  const std::vector<RecordedRequest> requests = server_->Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].msgType, 1);
  EXPECT_EQ(requests[0].json, json);
  EXPECT_EQ(requests[0].times, 3);
  EXPECT_EQ(requests[0].ts, 1766800000999);
  // The flag stays false when the header is missing, so the check after the loop catches a lost
  // header as well as a wrong value.
  bool contentType = false;
  for (const auto& [name, value] : requests[0].headers) {
    EXPECT_NE(name, "REMOTE_ADDR") << "only the client's own header lines";
    if (name == "Content-Type") contentType = value == "application/x-www-form-urlencoded; charset=UTF-8";
  }
  EXPECT_TRUE(contentType);
  server_->ClearRequests();
  EXPECT_TRUE(server_->Requests().empty());

  DevServerOptions unrecorded = TestOptions();
  unrecorded.recordRequests = false;
  Restart(unrecorded);
  ASSERT_EQ(Send(1, {}).Code(), 0);
  EXPECT_TRUE(server_->Requests().empty());
}

TEST_F(DevServerFault, LogLinesNameIdsAndCodesButNoSecret) {
  const Session player = LoginGuest();
  // The marker sits inside the packed save. The log is searched for the packed text and for the
  // marker, so printing the save in either form would fail.
  const std::string save = PackedSave(1, R"({"secretSaveText":1})");
  ASSERT_EQ(Send(69, player, "\"updateSave\":{\"Sailing\":" + Quoted(save) + "}").Code(), 0);
  ASSERT_EQ(Send(5, player).Code(), 0);
  FaultAction fault;
  fault.code = 97;
  fault.errorMsg = "login again";
  server_->Faults().Add(5, fault);
  ASSERT_EQ(Send(5, player).Code(), 97);
  EXPECT_EQ(PostForm(server_->Port(), "v=garbage").status, 400);

  const std::vector<std::string> lines = LogLines();
  // With no lines at all the loop below would pass without having checked anything.
  ASSERT_FALSE(lines.empty());
  bool loginLine = false;
  for (const std::string& line : lines) {
    // One exact line is required too, so a log that keeps secrets out by saying nothing useful
    // does not pass.
    loginLine = loginLine || line == "devserver: message 4 answered with code 0";
    for (const std::string_view secret :
         {std::string_view(kTestCipher.key), std::string_view(kTestCipher.iv), kTestTester,
          std::string_view(player.token), std::string_view(player.openKey), std::string_view(save),
          std::string_view("secretSaveText"), std::string_view("garbage")})
      EXPECT_EQ(line.find(secret), std::string::npos) << line;
  }
  EXPECT_TRUE(loginLine);
}

}  // namespace
}  // namespace tv::devserver::testing
