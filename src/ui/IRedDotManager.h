#pragma once
// The red-dot module as its scene facade (RedDotComponent) and the feature modules see it: a tree of
// counters addressed by "/"-separated paths.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/ClassName.h"
#include "ui/RedDotCheckBase.h"
#include "ui/RedDotNode.h"

namespace tv {

class IRedDotManager {
 public:
  TV_INTERFACE(IRedDotManager);
  virtual ~IRedDotManager() = default;

  // Registers the path (as AddListen without a callback), then the provider unless the path has one:
  // the first provider of a path stays. The provider's mKey becomes the path.
  virtual void AddCheck(const std::string& path, std::shared_ptr<RedDotCheckBase> check) = 0;
  // Makes the path's nodes, adds the callback (an empty one adds nothing) to the leaf, registers the
  // leaf under the path when new; returns the leaf.
  virtual std::shared_ptr<RedDotNode> AddListen(const std::string& path,
                                                const RedDotCallback& callback = {}) = 0;
  // Drops every listener of the registered node, whoever added them; nothing for an unknown path.
  virtual void RemoveListen(const std::string& path) = 0;
  // Removes one listener equal to the callback; nothing when absent.
  virtual void RemoveListen(const std::string& path, const RedDotCallback& callback) = 0;
  // The node registered under exactly that path; null for paths only passed through.
  virtual std::shared_ptr<RedDotNode> GetNode(const std::string& path) const = 0;
  // Every registered path, in registration order.
  virtual std::vector<std::string> RegisteredPaths() const = 0;
  // Sets the path's count (registering the path when new) and passes a change to every ancestor.
  virtual void SetRedDotValue(const std::string& path, int32_t count) = 0;
  // Adds each provider's positive count to its node and all ancestors, in registration order. Counts
  // are not reset first: run once per tree.
  virtual void CheckAll() = 0;
  // A fresh empty tree: every registered path and provider is forgotten.
  virtual void ClearAll() = 0;
};

}  // namespace tv
