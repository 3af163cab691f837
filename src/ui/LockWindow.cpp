/*
 * Keeps a list of named holds, duplicates included, and switches the object with it: adding a hold
 * activates, emptying the list deactivates.
 */
#include "ui/LockWindow.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "framework/Log.h"

namespace tv {

void LockWindow::Awake() {
  SingletonGameObject<LockWindow>::Awake();
  GetObject().SetActive(false);
}

void LockWindow::Lock(std::string_view name) {
  lockSet.emplace_back(name);
  GetObject().SetActive(true);
}

void LockWindow::Unlock(std::string_view name) {
  const auto found = std::find(lockSet.begin(), lockSet.end(), name);
  // Erases the first match only: with holds a, a and b, unlocking a leaves a and b, so the blocker
  // stays up.
  if (found != lockSet.end()) lockSet.erase(found);
  if (lockSet.empty()) GetObject().SetActive(false);
}

void LockWindow::Clear() {
  lockSet.clear();
  GetObject().SetActive(false);
}

void LockWindow::OnPointerClick(engine::PointerEvent& event) {
  (void)event;
  // A copy: a handler of the log may lock or unlock.
  const std::vector<std::string> held = lockSet;
  for (const std::string& name : held) Log::Error("当前锁" + name);
}

}  // namespace tv
