#pragma once
// One counter of the red-dot tree. A change of a node's count is added to every ancestor up to the root.
//
// Ownership runs upwards: a node holds its parent, while a parent only observes its children (the
// manager keeps every registered leaf). So a node handed out stays usable after the manager forgets
// its tree, and changing it still updates that detached chain up to its old root. Main loop only.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Signal.h"
#include "framework/OrderedMap.h"

namespace tv {

// A count listener; bind (owner, member) so the same handler can later be removed by equality.
using RedDotCallback = engine::Delegate<void(int32_t)>;

class RedDotNode : public std::enable_shared_from_this<RedDotNode> {
 public:
  // Children by path segment, in creation order.
  OrderedMap<std::string, std::weak_ptr<RedDotNode>> mNodes;
  // Null for the root.
  std::shared_ptr<RedDotNode> mParentNode;
  int32_t mCount = 0;
  // Called with the node's new count.
  engine::Signal<int32_t> mChangeCallback;

  // Sets the count and tells the listeners even when unchanged; only a real change reaches the
  // ancestors. The count can go below 0 through ValueIncrease only.
  void SetValue(int32_t count);
  // Adds the change to this node and each ancestor, telling each one's listeners; 0 does nothing.
  void ValueIncrease(int32_t change);
  int32_t GetCount() const { return mCount; }

  // The child under that segment, made (with this node as parent) when missing.
  std::shared_ptr<RedDotNode> GetOrAddChild(const std::string& segment);

 private:
  // Adds the change to every ancestor, nearest first.
  void AddToAncestors(int32_t change) const;
};

}  // namespace tv
