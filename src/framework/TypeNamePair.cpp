/*
 * Builds, prints and hashes the key that joins a class with an optional name.
 */
#include "framework/TypeNamePair.h"

#include <typeindex>

#include "framework/FrameworkException.h"

namespace tv {

TypeNamePair::TypeNamePair(const engine::TypeInfo* type, std::string_view name) : m_Type(type), m_Name(name) {
  // Rejecting null here lets the other methods use m_Type without checking.
  if (!m_Type) throw FrameworkException("Type is invalid.");
}

std::string TypeNamePair::ToString() const {
  if (m_Name.empty()) return m_Type->fullName;
  return m_Type->fullName + "." + m_Name;
}

size_t TypeNamePair::GetHashCode() const {
  // Uses the same two values as operator==, so equal pairs hash alike.
  return std::hash<std::type_index>{}(m_Type->type) ^ std::hash<std::string>{}(m_Name);
}

}  // namespace tv
