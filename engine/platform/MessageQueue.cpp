/*
 * Holds posted texts in a mutex-guarded list until the frame stamped on them. In each input phase
 * DeliverDue moves the due messages out, releases the lock and passes them one by one to Deliver,
 * which looks up the receiver and calls its handlers. Only the list is shared between threads
 * through the mutex; lookup and handlers run in the phase handler.
 */
#include "engine/platform/MessageQueue.h"

#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/platform/PrintableText.h"

namespace engine {
namespace {

Object* FindBelow(Object* object, const std::string& name) {
  // The test comes before the name and the children, so an inactive or dying object hides its
  // whole subtree.
  if (!object->IsActiveSelf() || object->IsDestroyPending()) return nullptr;
  if (object->Name() == name) return object;
  for (Object* child : object->Children())
    if (Object* found = FindBelow(child, name)) return found;
  return nullptr;
}

std::string Describe(const std::string& objectName, const std::string& method) {
  return "method '" + PrintableText(method) + "' of object '" + PrintableText(objectName) + "'";
}

}  // namespace

MessageQueue::MessageQueue(Runtime& runtime) : runtime_(runtime) {
  // The handler captures this, so the queue must stay at one address and unregister itself before
  // it goes.
  phaseHandler_ = runtime_.AddPhaseHandler(Phase::Input, [this] { DeliverDue(); });
}

MessageQueue::~MessageQueue() {
  runtime_.RemovePhaseHandler(Phase::Input, phaseHandler_);
}

// Posted in frame 10, afterFrames 3 gives due frame 13, while 0 or -4 gives 11.
void MessageQueue::PostMessage(std::string objectName, std::string method, std::string text,
                               int32_t afterFrames) {
  // Stamped with its frame, not counted down by deliveries: a post made in this frame's input phase
  // before this queue's turn must not go out in the same phase.
  const int64_t dueFrame = runtime_.FrameCount() + (afterFrames < 1 ? 1 : afterFrames);
  std::lock_guard lock(mutex_);
  pending_.push_back({std::move(objectName), std::move(method), std::move(text), dueFrame});
}

size_t MessageQueue::PendingCount() const {
  const std::lock_guard lock(mutex_);
  return pending_.size();
}

void MessageQueue::DeliverDue() {
  const int64_t frame = runtime_.FrameCount();
  std::vector<Message> due;
  {
    // The lock ends before the handlers run: one that calls PostMessage takes this same
    // non-recursive mutex.
    std::lock_guard lock(mutex_);
    std::vector<Message> waiting;
    // A single pass in list order keeps post order among both the due and the waiting messages.
    for (Message& message : pending_) {
      if (message.dueFrame <= frame)
        due.push_back(std::move(message));
      else
        waiting.push_back(std::move(message));
    }
    pending_ = std::move(waiting);
  }
  // Posts made by the handlers below are due in a later frame.
  for (const Message& message : due) Deliver(message);
}

Object* MessageQueue::FindReceiver(const std::string& name) const {
  for (Object* root : runtime_.Survivors().Roots())
    if (Object* found = FindBelow(root, name)) return found;
  for (Object* root : runtime_.ActiveScene().Roots())
    if (Object* found = FindBelow(root, name)) return found;
  return nullptr;
}

void MessageQueue::Deliver(const Message& message) {
  Object* receiver = FindReceiver(message.objectName);
  if (!receiver) {
    Log::Warning("No receiver for " + Describe(message.objectName, message.method));
    return;
  }
  // Collected first: a handler may add, remove or destroy components of the receiver.
  std::vector<std::pair<Ref<Behaviour>, std::function<void(const std::string&)>>> targets;
  // The handlers are held by value, so a handler that changes its behaviour's registrations does
  // not disturb this loop.
  for (Component* component : receiver->Components())
    if (auto* behaviour = dynamic_cast<Behaviour*>(component))
      if (auto handler = behaviour->MessageHandler(message.method))
        targets.emplace_back(behaviour, std::move(handler));
  if (targets.empty()) {
    Log::Warning("No handler for " + Describe(message.objectName, message.method));
    return;
  }
  for (const auto& [behaviour, handler] : targets) {
    // A handler called earlier in this loop may have destroyed this behaviour, so it is checked
    // right before its call.
    if (!behaviour || behaviour->IsDestroyPending()) continue;
    // Caught per handler, so one that throws stops neither the other targets nor the messages
    // still due in this frame.
    try {
      handler(message.text);
    } catch (const std::exception& e) {
      Log::Error("Exception in the handler of " + Describe(message.objectName, message.method) + ": " +
                 e.what());
    } catch (...) {
      Log::Error("Exception in the handler of " + Describe(message.objectName, message.method));
    }
  }
}

}  // namespace engine
