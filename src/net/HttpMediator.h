#pragma once
// The router of server answers: a scene-level single service on the boot object. Routing by message
// id comes with the server link; until then every answer and notice is received and dropped.
#include "framework/ClassName.h"
#include "framework/SingletonGameObject.h"
#include "net/IGameLogicCommand.h"

namespace tv {

class HttpMediator : public SingletonGameObject<HttpMediator>, public IGameLogicCommand {
 public:
  TV_CLASS_NAME(HttpMediator);

  void HandleNetMsg(int32_t, const std::string&, int32_t, const std::shared_ptr<DicReqInfo>&) override {}
  void HandleInsideMsg(const std::string&, const std::string&) override {}
  void UpdateFiftyMs() override {}
  void Dispose() override {}
};

}  // namespace tv
