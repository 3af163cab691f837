#include "net/SimpleMsgDispatchCenter.h"

namespace tv {

void SimpleMsgDispatchCenter::Init(IGameLogicCommand* gameLogicCommand) {
  m_gameLogicCommand = gameLogicCommand;
  auto* component = dynamic_cast<engine::Component*>(gameLogicCommand);
  receiverComponent_ = component;
  receiverIsComponent_ = component != nullptr;
}

IGameLogicCommand* SimpleMsgDispatchCenter::GameLogicCommand() const {
  if (receiverIsComponent_ && !receiverComponent_) return nullptr;
  return m_gameLogicCommand;
}

}  // namespace tv
