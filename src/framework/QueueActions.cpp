#include "framework/QueueActions.h"

#include <utility>

namespace tv {

void QueueActions::Add(std::function<void()> action, std::string name) {
  m_queue.push_back({std::move(action), std::move(name)});
}

void QueueActions::Start() {
  RunNext();
}

void QueueActions::Complete() {
  RunNext();
}

void QueueActions::Clear() {
  m_queue.clear();
}

void QueueActions::RunNext() {
  if (m_queue.empty()) return;
  // Taken out before it runs: the action may add, clear or complete re-entrantly.
  std::function<void()> action = std::move(m_queue.front().action);
  m_queue.pop_front();
  if (action) action();
}

}  // namespace tv
