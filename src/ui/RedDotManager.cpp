/*
 * Resolves slash-separated paths to nodes of a counter tree and keeps the registered nodes and
 * count providers by path. Setting a value or running the providers changes a node, which then
 * passes the change up to its ancestors. Parents hold their children weakly while children hold
 * their parents, so the registration table is what keeps a leaf, and through it the chain above,
 * alive.
 */
#include "ui/RedDotManager.h"

#include <utility>

namespace tv {

RedDotManager::RedDotManager() : mRootNode(std::make_shared<RedDotNode>()) {}

// Nothing is left for a frame step: counts travel up inside the call that changes them.
void RedDotManager::Update(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}

void RedDotManager::Shutdown() {}

void RedDotManager::AddCheck(const std::string& path, std::shared_ptr<RedDotCheckBase> check) {
  // Comes before the provider check, so the path is registered even when the provider is null or
  // refused.
  AddListen(path);
  if (!check || mChecks.contains(path)) return;
  check->mKey = path;
  mChecks.try_emplace(path, std::move(check));
}

std::shared_ptr<RedDotNode> RedDotManager::AddListen(const std::string& path,
                                                     const RedDotCallback& callback) {
  std::shared_ptr<RedDotNode> node = WalkPath(path);
  if (callback) node->mChangeCallback.Add(callback);
  // A path registered earlier keeps its entry, which holds the same node that the walk has just
  // found.
  mAllNodes.try_emplace(path, node);
  return node;
}

void RedDotManager::RemoveListen(const std::string& path) {
  // The node stays registered and keeps its count; only its listeners go.
  if (auto found = mAllNodes.find(path); found != mAllNodes.end()) found->second->mChangeCallback.Clear();
}

void RedDotManager::RemoveListen(const std::string& path, const RedDotCallback& callback) {
  if (auto found = mAllNodes.find(path); found != mAllNodes.end())
    found->second->mChangeCallback.Remove(callback);
}

std::shared_ptr<RedDotNode> RedDotManager::GetNode(const std::string& path) const {
  auto found = mAllNodes.find(path);
  return found == mAllNodes.end() ? nullptr : found->second;
}

std::vector<std::string> RedDotManager::RegisteredPaths() const {
  std::vector<std::string> paths;
  paths.reserve(mAllNodes.size());
  for (const auto& entry : mAllNodes) paths.push_back(entry.first);
  return paths;
}

void RedDotManager::SetRedDotValue(const std::string& path, int32_t count) {
  // The node takes the count itself, its ancestors only the difference: going from 3 to 5 adds 2
  // to each.
  AddListen(path)->SetValue(count);
}

void RedDotManager::CheckAll() {
  // A provider that registers or clears while it counts must not pull the walk from under itself.
  std::vector<std::shared_ptr<RedDotCheckBase>> checks;
  checks.reserve(mChecks.size());
  for (const auto& entry : mChecks) checks.push_back(entry.second);
  for (const std::shared_ptr<RedDotCheckBase>& check : checks) {
    const int32_t count = check->GetCount();
    if (count <= 0) continue;
    // Looked up at this moment, so providers whose paths were cleared during the walk are skipped.
    // Counts add up: siblings with 2 and 3 give their parent 5.
    if (std::shared_ptr<RedDotNode> node = GetNode(check->mKey)) node->ValueIncrease(count);
  }
}

void RedDotManager::ClearAll() {
  // Nodes still held elsewhere live on detached; later lookups build new ones.
  mRootNode = std::make_shared<RedDotNode>();
  mAllNodes.clear();
  mChecks.clear();
}

std::shared_ptr<RedDotNode> RedDotManager::WalkPath(const std::string& path) {
  if (path.find('/') == std::string::npos) return mRootNode->GetOrAddChild(path);
  std::shared_ptr<RedDotNode> node = mRootNode;
  for (const std::string& segment : Split(path)) node = node->GetOrAddChild(segment);
  return node;
}

const std::vector<std::string>& RedDotManager::Split(const std::string& path) {
  if (auto cached = mSplitCache.find(path); cached != mSplitCache.end()) return cached->second;
  std::vector<std::string> segments;
  size_t start = 0;
  // For a/b/c the loop cuts a and b, and the rest, c, is added after it. Empty segments are kept:
  // a/ gives a and an empty name.
  for (size_t slash = path.find('/'); slash != std::string::npos; slash = path.find('/', start)) {
    segments.push_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  segments.push_back(path.substr(start));
  return mSplitCache.emplace(path, std::move(segments)).first->second;
}

}  // namespace tv
