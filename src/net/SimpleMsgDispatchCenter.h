#pragma once
// The main-loop pump of server answers: a scene-level single service on the boot object that hands
// queued answers and transport notices to its receiver. The transport and the pump come with the
// server link; so far it only keeps the receiver.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "framework/ClassName.h"
#include "framework/SingletonGameObject.h"
#include "net/IGameLogicCommand.h"

namespace tv {

class SimpleMsgDispatchCenter : public SingletonGameObject<SimpleMsgDispatchCenter> {
 public:
  TV_CLASS_NAME(SimpleMsgDispatchCenter);

  // Stores the receiver of answers and notices.
  void Init(IGameLogicCommand* gameLogicCommand);
  // The receiver; null before Init, and once a receiver that is a scene component has been destroyed.
  IGameLogicCommand* GameLogicCommand() const;

 private:
  IGameLogicCommand* m_gameLogicCommand = nullptr;
  // Set when the receiver is a component, so a destroyed receiver is never called.
  engine::Ref<engine::Component> receiverComponent_;
  bool receiverIsComponent_ = false;
};

}  // namespace tv
