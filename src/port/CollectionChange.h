#pragma once
// The antique screens' subscription to the collection's change notice (CollectionInfoChangeEventArgs)
// on the scene's event bus; nothing without a bus.
#include "framework/EventComponent.h"
#include "framework/PlayerEventArgs.h"

namespace tv::CollectionChange {

inline void Subscribe(const GameEventHandler& handler) {
  if (EventComponent* bus = EventComponent::instance)
    bus->Subscribe(CollectionInfoChangeEventArgs::EventId, handler, true);
}

inline void Unsubscribe(const GameEventHandler& handler) {
  if (EventComponent* bus = EventComponent::instance)
    bus->Unsubscribe(CollectionInfoChangeEventArgs::EventId, handler);
}

}  // namespace tv::CollectionChange
