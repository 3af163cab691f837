/*
 * Forwards the event interface to a single EventPool and adds no checks of its own. What Fire
 * queues waits in the pool until Update drains it, while FireNow runs the handlers before it
 * returns.
 */
#include "framework/EventManager.h"

#include <utility>

namespace tv {

// The flags combine to 1 | 2 = 3, which leaves AllowDuplicateHandler (4) clear, so subscribing an
// equal handler twice for one id raises.
EventManager::EventManager()
    : m_EventPool(EventPoolMode::AllowNoHandler | EventPoolMode::AllowMultiHandler) {}

void EventManager::Update(float elapseSeconds, float realElapseSeconds) {
  m_EventPool.Update(elapseSeconds, realElapseSeconds);
}

void EventManager::Shutdown() {
  m_EventPool.Shutdown();
}

int32_t EventManager::EventHandlerCount() const {
  return m_EventPool.EventHandlerCount();
}

int32_t EventManager::EventCount() const {
  return m_EventPool.EventCount();
}

int32_t EventManager::Count(int32_t id) const {
  return m_EventPool.Count(id);
}

bool EventManager::Check(int32_t id, const GameEventHandler& handler) const {
  return m_EventPool.Check(id, handler);
}

void EventManager::Subscribe(int32_t id, GameEventHandler handler) {
  m_EventPool.Subscribe(id, std::move(handler));
}

void EventManager::Unsubscribe(int32_t id, const GameEventHandler& handler) {
  // Raises if the id does not have this handler; EventComponent avoids that by calling Check
  // beforehand.
  m_EventPool.Unsubscribe(id, handler);
}

void EventManager::SetDefaultHandler(GameEventHandler handler) {
  m_EventPool.SetDefaultHandler(std::move(handler));
}

void EventManager::Fire(std::any sender, std::shared_ptr<GameEventArgs> e) {
  m_EventPool.Fire(std::move(sender), std::move(e));
}

void EventManager::FireNow(std::any sender, std::shared_ptr<GameEventArgs> e) {
  m_EventPool.FireNow(std::move(sender), std::move(e));
}

}  // namespace tv
