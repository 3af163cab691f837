/*
 * Keeps the framework modules in one process-wide list sorted by priority, and drives them through
 * it. A lookup scans the list and creates the module on a miss, linking it at its sorted place.
 * Update walks front to back and Shutdown back to front; both call into modules that may change
 * the list meanwhile, so after each call they check which remembered node is still usable.
 */
#include "framework/FrameworkEntry.h"

#include <typeinfo>

#include "framework/FrameworkLinkedList.h"
#include "framework/FrameworkLog.h"

namespace tv {
namespace {

using ModuleList = FrameworkLinkedList<std::shared_ptr<FrameworkModule>>;
using ModuleNode = ModuleList::Node;

// Built on first use, so a call made during static initialization still finds a constructed list.
ModuleList& s_FrameworkModules() {
  static ModuleList modules;
  return modules;
}

// Whether node is still linked and still holds module (a removed node may be recycled for another).
bool StillHolds(const ModuleList& list, const ModuleNode* node,
                const std::shared_ptr<FrameworkModule>& module) {
  return node && module && node->List() == &list && node->Value() == module;
}

}  // namespace

std::string FrameworkEntry::ModuleTypeName(ClassName name) {
  std::string_view plain = name.name;
  if (name.isInterface && !plain.empty()) plain.remove_prefix(1);
  std::string joined;
  joined.reserve(plain.size() + 1);
  joined.push_back('.');
  joined.append(plain);
  return joined;
}

std::shared_ptr<FrameworkModule> FrameworkEntry::GetModule(const engine::TypeInfo* moduleType) {
  if (!moduleType) throw FrameworkException("Type is invalid.");
  for (const ModuleNode* node = s_FrameworkModules().First(); node; node = node->Next()) {
    const FrameworkModule& module = *node->Value();
    // typeid on the reference gives the module's dynamic type, so a derived class does not match
    // its base.
    if (std::type_index(typeid(module)) == moduleType->type) return node->Value();
  }
  return CreateModule(*moduleType);
}

std::shared_ptr<FrameworkModule> FrameworkEntry::CreateModule(const engine::TypeInfo& moduleType) {
  std::shared_ptr<FrameworkModule> module = Utility::Assembly::CreateInstanceAs<FrameworkModule>(moduleType);
  if (!module) throw FrameworkException("Can not create module '" + moduleType.fullName + "'.");
  ModuleList& modules = s_FrameworkModules();
  const int32_t priority = module->Priority();
  // Passes modules of equal or higher priority: with 10, 5, 5 linked, a new 7 goes before the
  // first 5 and a new 5 goes last. The search starts after construction, since a constructor may
  // itself add modules.
  ModuleNode* before = modules.First();
  while (before && before->Value()->Priority() >= priority) before = before->Next();
  if (before)
    modules.AddBefore(before, module);
  else
    modules.AddLast(module);
  module->registration_ = engine::detail::HandleTable::Acquire(module.get());
  return module;
}

void FrameworkEntry::RemoveModule(const engine::TypeInfo* moduleType) {
  const std::shared_ptr<FrameworkModule> module = GetModule(moduleType);
  // Runs while the module is still linked, so a lookup from inside its Shutdown finds this
  // instance instead of creating another. If it throws, the module stays registered.
  module->Shutdown();
  s_FrameworkModules().Remove(module);
  engine::detail::HandleTable::Release(module->registration_);
}

void FrameworkEntry::Update(float elapseSeconds, float realElapseSeconds) {
  const ModuleList& modules = s_FrameworkModules();
  ModuleNode* node = modules.First();
  while (node) {
    // Copies keep both modules alive through the update, so neither address can be reused meanwhile.
    const std::shared_ptr<FrameworkModule> module = node->Value();
    // Taken before the call, because removing a node clears its links and the successor could no
    // longer be reached from it.
    ModuleNode* next = node->Next();
    const std::shared_ptr<FrameworkModule> nextModule = next ? next->Value() : nullptr;
    module->Update(elapseSeconds, realElapseSeconds);
    if (StillHolds(modules, node, module))
      node = node->Next();
    else if (StillHolds(modules, next, nextModule))
      node = next;
    else
      break;
  }
}

void FrameworkEntry::Shutdown() {
  ModuleList& modules = s_FrameworkModules();
  ModuleNode* node = modules.Last();
  while (node) {
    const std::shared_ptr<FrameworkModule> module = node->Value();
    ModuleNode* previous = node->Previous();
    const std::shared_ptr<FrameworkModule> previousModule = previous ? previous->Value() : nullptr;
    module->Shutdown();
    if (StillHolds(modules, node, module))
      node = node->Previous();
    else if (StillHolds(modules, previous, previousModule))
      node = previous;
    else
      break;
  }
  // Handles are released only after the whole pass, so a module shutting down can still reach the
  // others through theirs.
  for (const ModuleNode* left = modules.First(); left; left = left->Next())
    engine::detail::HandleTable::Release(left->Value()->registration_);
  modules.Clear();
  // Comes last because a log call made after it would install the default helper again.
  FrameworkLog::SetLogHelper(nullptr);
}

}  // namespace tv
