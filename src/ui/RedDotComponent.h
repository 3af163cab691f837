#pragma once
// The scene entry to the red-dot module (`RedDotComponent::instance`); every operation forwards to
// the module. It fetches the module when created; without one it logs "RedDot manager is invalid." at
// Fatal level, which raises. Once the module it fetched has been removed, the next operation asks for
// the module anew (creating it when absent).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/ClassName.h"
#include "framework/ModuleRef.h"
#include "framework/SingletonGameObject.h"
#include "ui/IRedDotManager.h"

namespace tv {

class RedDotComponent : public SingletonGameObject<RedDotComponent> {
 public:
  TV_CLASS(RedDotComponent, engine::Behaviour);

  void AddCheck(const std::string& path, std::shared_ptr<RedDotCheckBase> check);
  std::shared_ptr<RedDotNode> AddListen(const std::string& path, const RedDotCallback& callback = {});
  void RemoveListen(const std::string& path);
  void RemoveListen(const std::string& path, const RedDotCallback& callback);
  std::shared_ptr<RedDotNode> GetNode(const std::string& path) const;
  std::vector<std::string> RegisteredPaths() const;
  void SetRedDotValue(const std::string& path, int32_t count);
  void CheckAll();
  // After an account change: fetches the module again and empties its tree, so the providers that
  // the next login registers count from zero whether or not the module itself was re-created.
  void ClearAll();

 protected:
  void Awake() override;

 private:
  void FetchManager();
  // A component without a module raises "RedDot manager is invalid." again on every use.
  IRedDotManager& Manager() const;

  // Asked for anew when an account change has removed the module it named.
  mutable ModuleRef<IRedDotManager> m_RedDotManager;
};

}  // namespace tv
