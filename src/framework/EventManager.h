#pragma once
// The event module: owns the game's one event pool (handlers may be many per id, never twice the same,
// and an event without a handler is dropped silently) and drains it first in every module update
// (priority 7), so events fired since the previous frame reach their handlers before the state
// machines and the game modules run.
#include "framework/ClassName.h"
#include "framework/EventPool.h"
#include "framework/FrameworkModule.h"
#include "framework/IEventManager.h"

namespace tv {

class EventManager final : public FrameworkModule, public IEventManager {
 public:
  TV_CLASS(EventManager, FrameworkModule, IEventManager);

  EventManager();

  int32_t Priority() const override { return 7; }
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  int32_t EventHandlerCount() const override;
  int32_t EventCount() const override;
  int32_t Count(int32_t id) const override;
  bool Check(int32_t id, const GameEventHandler& handler) const override;
  void Subscribe(int32_t id, GameEventHandler handler) override;
  void Unsubscribe(int32_t id, const GameEventHandler& handler) override;
  void SetDefaultHandler(GameEventHandler handler) override;
  void Fire(std::any sender, std::shared_ptr<GameEventArgs> e) override;
  void FireNow(std::any sender, std::shared_ptr<GameEventArgs> e) override;

 private:
  EventPool<GameEventArgs> m_EventPool;
};

}  // namespace tv
