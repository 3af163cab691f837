#pragma once
// The event module as game code's scene entry (EventComponent) sees it: the pool's operations over game
// payloads. Handler equality and delivery rules are EventPool's.
#include <any>
#include <cstdint>
#include <memory>

#include "framework/ClassName.h"
#include "framework/EventPool.h"
#include "framework/GameEventArgs.h"

namespace tv {

using GameEventHandler = EventHandler<GameEventArgs>;

class IEventManager {
 public:
  TV_INTERFACE(IEventManager);
  virtual ~IEventManager() = default;

  // Number of ids that have handlers.
  virtual int32_t EventHandlerCount() const = 0;
  // Number of queued events.
  virtual int32_t EventCount() const = 0;
  // Number of handlers subscribed for the id.
  virtual int32_t Count(int32_t id) const = 0;
  virtual bool Check(int32_t id, const GameEventHandler& handler) const = 0;
  virtual void Subscribe(int32_t id, GameEventHandler handler) = 0;
  virtual void Unsubscribe(int32_t id, const GameEventHandler& handler) = 0;
  virtual void SetDefaultHandler(GameEventHandler handler) = 0;
  // Queues the event for the next drain.
  virtual void Fire(std::any sender, std::shared_ptr<GameEventArgs> e) = 0;
  // Delivers the event at once.
  virtual void FireNow(std::any sender, std::shared_ptr<GameEventArgs> e) = 0;
};

}  // namespace tv
