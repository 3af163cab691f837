#pragma once
// The red-dot module: the tree of badge counters, its registered paths and its count providers.
// Registered paths and providers enumerate in registration order. Main loop only.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/ClassName.h"
#include "framework/FrameworkModule.h"
#include "framework/OrderedMap.h"
#include "ui/IRedDotManager.h"

namespace tv {

class RedDotManager final : public FrameworkModule, public IRedDotManager {
 public:
  TV_CLASS(RedDotManager, FrameworkModule, IRedDotManager);

  RedDotManager();

  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Shutdown() override;

  void AddCheck(const std::string& path, std::shared_ptr<RedDotCheckBase> check) override;
  std::shared_ptr<RedDotNode> AddListen(const std::string& path,
                                        const RedDotCallback& callback = {}) override;
  void RemoveListen(const std::string& path) override;
  void RemoveListen(const std::string& path, const RedDotCallback& callback) override;
  std::shared_ptr<RedDotNode> GetNode(const std::string& path) const override;
  std::vector<std::string> RegisteredPaths() const override;
  void SetRedDotValue(const std::string& path, int32_t count) override;
  void CheckAll() override;
  // Keeps the split cache: paths repeat across logins.
  void ClearAll() override;

 private:
  // The leaf of the path, making the missing nodes on the way.
  std::shared_ptr<RedDotNode> WalkPath(const std::string& path);
  const std::vector<std::string>& Split(const std::string& path);

  std::unordered_map<std::string, std::vector<std::string>> mSplitCache;
  std::shared_ptr<RedDotNode> mRootNode;
  OrderedMap<std::string, std::shared_ptr<RedDotNode>> mAllNodes;
  OrderedMap<std::string, std::shared_ptr<RedDotCheckBase>> mChecks;
};

}  // namespace tv
