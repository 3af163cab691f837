/*
 * Passes the game's event calls on to the event module, which Awake looks up and keeps in
 * m_EventManager. The other methods reach it through Manager(), so a use before Awake raises
 * instead of following a null pointer.
 */
#include "framework/EventComponent.h"

#include <utility>

#include "framework/FrameworkEntry.h"
#include "framework/FrameworkException.h"
#include "framework/Log.h"

namespace tv {

void EventComponent::Awake() {
  SingletonGameObject<EventComponent>::Awake();
  m_EventManager = FrameworkEntry::GetModule<IEventManager>();
  if (!m_EventManager) Log::Fatal("Event manager is invalid.");
}

IEventManager& EventComponent::Manager() const {
  if (!m_EventManager) throw FrameworkException("Event manager is invalid.");
  return *m_EventManager;
}

void EventComponent::Subscribe(int32_t id, GameEventHandler handler, bool checkRepeat) {
  // With checkRepeat false, a handler already subscribed goes straight on, and the pool in
  // EventManager raises for the duplicate.
  if (checkRepeat && Manager().Check(id, handler)) return;
  Manager().Subscribe(id, std::move(handler));
}

void EventComponent::Unsubscribe(int32_t id, const GameEventHandler& handler) {
  // The pool raises when asked to remove a handler it lacks, so Check goes first; an empty handler
  // still raises, inside Check.
  if (Manager().Check(id, handler)) Manager().Unsubscribe(id, handler);
}

void EventComponent::Fire(std::any sender, std::shared_ptr<GameEventArgs> e) {
  Manager().Fire(std::move(sender), std::move(e));
}

void EventComponent::FireNow(std::any sender, std::shared_ptr<GameEventArgs> e) {
  Manager().FireNow(std::move(sender), std::move(e));
}

bool EventComponent::Check(int32_t id, const GameEventHandler& handler) const {
  return Manager().Check(id, handler);
}

int32_t EventComponent::Count(int32_t id) const {
  return Manager().Count(id);
}

void EventComponent::SetDefaultHandler(GameEventHandler handler) {
  Manager().SetDefaultHandler(std::move(handler));
}

int32_t EventComponent::EventHandlerCount() const {
  return Manager().EventHandlerCount();
}

int32_t EventComponent::EventCount() const {
  return Manager().EventCount();
}

}  // namespace tv
