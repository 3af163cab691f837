#pragma once
// The tests that run the client's server link against the local game server over loopback: the server
// started with the test cipher and tester code, the deployment's endpoint pointed at it and the real HTTP
// client installed; and frames stepped until a condition holds, under a wall-clock deadline.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "data/DeploymentSettings.h"
#include "devserver/DevServer.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "tests/net/NetTestSupport.h"

namespace net_test {

// None, with the reason in *error, when the server cannot start.
inline std::unique_ptr<tv::devserver::DevServer> StartLocalLink(engine::Runtime& runtime,
                                                                std::string* error) {
  tv::devserver::DevServerOptions options;
  options.cipher = kCipher;
  options.keyTester = kTesterCode;
  std::unique_ptr<tv::devserver::DevServer> server = tv::devserver::DevServer::Start(options, error);
  if (!server) return nullptr;
  runtime.Service<tv::DeploymentSettings>().LOBBYURL_USA = server->Url();
  engine::HttpClient::Install(runtime);
  return server;
}

// Runs step (one frame or more) until done holds; false when 20 s of wall clock passed first.
inline bool StepUntil(const std::function<void()>& step, const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace net_test
