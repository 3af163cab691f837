/*
 * Turns state and owner classes into registered descriptors and full names, asking each registry
 * that Utility::Assembly lists in order, so the first one that knows a class decides.
 */
#include "framework/FsmBase.h"

#include "framework/FrameworkException.h"
#include "framework/TypeNamePair.h"
#include "framework/UtilityAssembly.h"

namespace tv {
namespace {

const engine::TypeInfo* FindRegistered(std::type_index type) {
  for (const engine::TypeRegistry* library : Utility::Assembly::GetAssemblies())
    if (const engine::TypeInfo* found = library->Find(type)) return found;
  return nullptr;
}

}  // namespace

std::string FsmClass::FullName() const {
  if (descriptor_) return descriptor_->fullName;
  // Without a descriptor the constructor has always set rtti_, so the last fallback can
  // dereference it unchecked.
  if (const engine::TypeInfo* registered = FindRegistered(type_)) return registered->fullName;
  return engine::ClassNameOf(*rtti_);
}

const engine::TypeInfo* FsmOwnerType(const std::type_info& ownerClass) {
  const engine::TypeInfo* found = FindRegistered(std::type_index(ownerClass));
  if (!found) throw FrameworkException("Owner type is invalid.");
  return found;
}

std::string FsmBase::FullName() const {
  return TypeNamePair(OwnerType(), m_Name).ToString();
}

}  // namespace tv
