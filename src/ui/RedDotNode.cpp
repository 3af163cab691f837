#include "ui/RedDotNode.h"

namespace tv {
namespace {

// Wraps instead of overflowing: counts never get near the limit, but a bad caller must not cause
// undefined behaviour.
int32_t Add(int32_t a, int64_t b) {
  return static_cast<int32_t>(a + b);
}

}  // namespace

void RedDotNode::SetValue(int32_t count) {
  const int32_t old = mCount;
  mCount = count;
  mChangeCallback.Invoke(mCount);
  if (mParentNode && mCount != old) AddToAncestors(Add(mCount, -int64_t{old}));
}

void RedDotNode::ValueIncrease(int32_t change) {
  if (change == 0) return;
  mCount = Add(mCount, change);
  mChangeCallback.Invoke(mCount);
  AddToAncestors(change);
}

std::shared_ptr<RedDotNode> RedDotNode::GetOrAddChild(const std::string& segment) {
  std::weak_ptr<RedDotNode>& slot = mNodes[segment];
  if (std::shared_ptr<RedDotNode> child = slot.lock()) return child;
  auto child = std::make_shared<RedDotNode>();
  child->mParentNode = shared_from_this();
  slot = child;
  return child;
}

void RedDotNode::AddToAncestors(int32_t change) const {
  // Each listener may drop its own hold on a node; the walk keeps the chain alive itself.
  for (std::shared_ptr<RedDotNode> node = mParentNode; node; node = node->mParentNode) {
    node->mCount = Add(node->mCount, change);
    node->mChangeCallback.Invoke(node->mCount);
  }
}

}  // namespace tv
