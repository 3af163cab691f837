#pragma once
// The local game server's answers without a network, for tests and benchmarks: each Serve decodes the
// fake HTTP client's pending requests and answers them through the message handler over an in-memory
// store, as the server would. Main loop only (the fake client's thread).
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "devserver/DevStore.h"
#include "devserver/FaultPlan.h"
#include "devserver/MessageHandler.h"
#include "devserver/RequestDecoder.h"
#include "devserver/ServerClock.h"
#include "engine/net/FakeHttpClient.h"
#include "net/MsgBodyCodec.h"

namespace tv::devserver {

class InProcessServer {
 public:
  InProcessServer(MsgCipherKey cipher, std::string keyTester)
      : cipher_(std::move(cipher)),
        store_(DevStore::Open(std::string(DevStore::kInMemory), nullptr)),
        handler_(*store_, faults_, clock_, std::move(keyTester)) {}
  InProcessServer(const InProcessServer&) = delete;
  InProcessServer& operator=(const InProcessServer&) = delete;

  // Answers every pending request whose id the filter lets through (all without one); the answers
  // arrive in the next frame's input phase.
  void Serve(engine::FakeHttpClient& http, const std::function<bool(int32_t msgType)>& accept = {}) {
    const std::vector<engine::HttpRequestId> pending = http.Pending();
    for (const engine::FakeHttpClient::Sent& sent : http.Requests()) {
      if (std::find(pending.begin(), pending.end(), sent.id) == pending.end()) continue;
      if (answered_.contains(sent.id)) continue;
      const DecodedRequest decoded = RequestDecoder::Decode(sent.request.body, cipher_);
      const int32_t msgType = decoded.MsgType().value_or(0);
      if (accept && !accept(msgType)) continue;
      answered_.insert(sent.id);
      received.push_back(msgType);
      const MessageHandler::Answer answer = handler_.Handle(decoded);
      answerBodies.push_back(MsgBodyCodec::EncodeAnswer(answer.json, cipher_));
      http.Respond(sent.id, 200, answerBodies.back());
    }
  }

  // For the next fake client (its request ids start again): forgets what was answered, keeping the store.
  void ForgetClient() {
    answered_.clear();
    received.clear();
    answerBodies.clear();
  }

  // The message ids answered, and the bodies of the answers as sent, in order.
  std::vector<int32_t> received;
  std::vector<std::string> answerBodies;

 private:
  MsgCipherKey cipher_;
  std::unique_ptr<DevStore> store_;
  FaultPlan faults_;
  ServerClock clock_;
  MessageHandler handler_;
  std::set<engine::HttpRequestId> answered_;
};

}  // namespace tv::devserver
