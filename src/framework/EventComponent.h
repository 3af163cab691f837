#pragma once
// The scene entry to the event bus, through which all game code subscribes, unsubscribes and fires
// (`EventComponent::instance`). It fetches the event module when created; without one it logs
// "Event manager is invalid." at Fatal level, which raises.
//
// Unlike the pool, it never raises for a repeated subscription or a missing one: Subscribe with
// checkRepeat skips a handler already subscribed, and Unsubscribe only removes what Check finds.
#include <any>
#include <cstdint>
#include <memory>

#include "framework/ClassName.h"
#include "framework/IEventManager.h"
#include "framework/SingletonGameObject.h"

namespace tv {

class EventComponent : public SingletonGameObject<EventComponent> {
 public:
  TV_CLASS(EventComponent, engine::Behaviour);

  void Subscribe(int32_t id, GameEventHandler handler, bool checkRepeat);
  void Unsubscribe(int32_t id, const GameEventHandler& handler);
  void Fire(std::any sender, std::shared_ptr<GameEventArgs> e);
  void FireNow(std::any sender, std::shared_ptr<GameEventArgs> e);
  bool Check(int32_t id, const GameEventHandler& handler) const;
  int32_t Count(int32_t id) const;
  void SetDefaultHandler(GameEventHandler handler);
  int32_t EventHandlerCount() const;
  int32_t EventCount() const;

 protected:
  void Awake() override;

 private:
  // A component whose creation failed raises "Event manager is invalid." again on every use.
  IEventManager& Manager() const;

  std::shared_ptr<IEventManager> m_EventManager;
};

}  // namespace tv
