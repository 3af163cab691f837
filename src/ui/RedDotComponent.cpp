/*
 * Hands each call on to the red-dot module through one held module reference. Awake fetches that
 * reference, and the operations then reach the module through Manager, which resolves it on each
 * call. ClearAll is the exception in that it fetches again first, then clears. No counts or
 * listeners are kept here.
 */
#include "ui/RedDotComponent.h"

#include <utility>

#include "framework/FrameworkException.h"
#include "framework/Log.h"

namespace tv {
namespace {
// Shared by the fatal log at fetch time and the exception at use, so both report the same text.
constexpr const char* kInvalid = "RedDot manager is invalid.";
}  // namespace

void RedDotComponent::Awake() {
  SingletonGameObject<RedDotComponent>::Awake();
  FetchManager();
}

void RedDotComponent::FetchManager() {
  m_RedDotManager = ModuleRef<IRedDotManager>::Fetch();
  if (!m_RedDotManager) Log::Fatal(kInvalid);
}

IRedDotManager& RedDotComponent::Manager() const {
  // Resolving can replace the reference, which is why the field is mutable: the const lookups
  // GetNode and RegisteredPaths come through here too. The pointer is resolved per call and not
  // kept, since the module may be removed between calls.
  IRedDotManager* manager = m_RedDotManager.Resolve();
  if (!manager) throw FrameworkException(kInvalid);
  return *manager;
}

void RedDotComponent::AddCheck(const std::string& path, std::shared_ptr<RedDotCheckBase> check) {
  Manager().AddCheck(path, std::move(check));
}

std::shared_ptr<RedDotNode> RedDotComponent::AddListen(const std::string& path,
                                                       const RedDotCallback& callback) {
  return Manager().AddListen(path, callback);
}

void RedDotComponent::RemoveListen(const std::string& path) {
  Manager().RemoveListen(path);
}

void RedDotComponent::RemoveListen(const std::string& path, const RedDotCallback& callback) {
  Manager().RemoveListen(path, callback);
}

std::shared_ptr<RedDotNode> RedDotComponent::GetNode(const std::string& path) const {
  return Manager().GetNode(path);
}

std::vector<std::string> RedDotComponent::RegisteredPaths() const {
  return Manager().RegisteredPaths();
}

void RedDotComponent::SetRedDotValue(const std::string& path, int32_t count) {
  Manager().SetRedDotValue(path, count);
}

void RedDotComponent::CheckAll() {
  Manager().CheckAll();
}

void RedDotComponent::ClearAll() {
  // A module kept across the account change still holds the old login's counts; emptying it here
  // keeps CheckAll from adding the new login's counts on top of them.
  FetchManager();
  Manager().ClearAll();
}

}  // namespace tv
