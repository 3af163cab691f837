#pragma once
// Texts sent to a named method of a named scene object, the way the Android plug-in answers the game.
// A per-runtime service: runtime.Service<MessageQueue>().
//
// PostMessage may be called from any thread. A message posted during frame N, or between frames N and
// N+1, is delivered in the input phase of frame N+1 (N+k when k frames are asked for), never earlier,
// whatever order the input-phase services were made in. Messages due in one frame go out in post order,
// to the first active object of exactly that name (survivors first, then the active scene; roots in
// order, depth first), to each behaviour on it that registered the method with Behaviour::OnMessage, in
// component order, whether the behaviour is enabled or not. Nothing is called by name: a method nobody
// registered is never reached. An object whose Destroy was called counts as gone. No receiver or no
// handler: one engine warning naming the object and the method; the text itself is never logged, as
// plug-in answers carry tokens.
//
// Threads other than the main loop must get the reference from the main loop first (Service is not
// thread-safe) and stop posting before the runtime goes.
#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Signal.h"

namespace engine {

class Runtime;
class Object;

class MessageQueue {
 public:
  explicit MessageQueue(Runtime& runtime);
  ~MessageQueue();
  MessageQueue(const MessageQueue&) = delete;
  MessageQueue& operator=(const MessageQueue&) = delete;

  // Delivered in the input phase of the afterFrames-th frame after the current one (1, the next frame,
  // when smaller).
  void PostMessage(std::string objectName, std::string method, std::string text, int32_t afterFrames = 1);
  // Messages posted and not yet delivered. Any thread.
  size_t PendingCount() const;

 private:
  struct Message {
    std::string objectName;
    std::string method;
    std::string text;
    int64_t dueFrame;
  };

  void DeliverDue();
  void Deliver(const Message& message);
  Object* FindReceiver(const std::string& name) const;

  Runtime& runtime_;
  ListenerId phaseHandler_ = 0;
  mutable std::mutex mutex_;
  std::vector<Message> pending_;
};

}  // namespace engine
