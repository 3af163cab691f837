#pragma once
// Runs queued actions one after another: the owner calls Start once, and each action calls Complete when
// it has finished (often from an animation's or popup's completion callback). Actions run synchronously
// inside Start or Complete. Main loop only.
#include <deque>
#include <functional>
#include <string>

namespace tv {

class QueueActions {
 public:
  struct QueueAction {
    std::function<void()> action;
    std::string name;  // a label for readers of the code; nothing reads it
  };

  void Add(std::function<void()> action, std::string name = {});
  // Both take the oldest entry, remove it and run its action. An entry without an action ends the chain
  // until the next Start or Complete; an empty queue does nothing.
  void Start();
  void Complete();
  // Drops what has not run yet; a running action is not affected.
  void Clear();

  std::deque<QueueAction> m_queue;

 private:
  void RunNext();
};

}  // namespace tv
