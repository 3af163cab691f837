#pragma once
// A (class, name) key, as the state-machine registry uses it. The name is compared ordinally and is
// empty when the pair was made without one; the class is never missing.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/TypeRegistry.h"

namespace tv {

class TypeNamePair {
 public:
  // Raises FrameworkException "Type is invalid." when type is null. A null name counts as "".
  explicit TypeNamePair(const engine::TypeInfo* type) : TypeNamePair(type, std::string_view()) {}
  TypeNamePair(const engine::TypeInfo* type, std::string_view name);
  TypeNamePair(const engine::TypeInfo* type, const char* name)
      : TypeNamePair(type, name ? std::string_view(name) : std::string_view()) {}
  TypeNamePair(const engine::TypeInfo* type, const std::string& name)
      : TypeNamePair(type, std::string_view(name)) {}

  const engine::TypeInfo* Type() const { return m_Type; }
  const std::string& Name() const { return m_Name; }

  // The class's full name, then "." and the name when there is one.
  std::string ToString() const;
  // The class's hash XOR the name's hash.
  size_t GetHashCode() const;

  bool operator==(const TypeNamePair& other) const {
    return m_Type->type == other.m_Type->type && m_Name == other.m_Name;
  }

 private:
  const engine::TypeInfo* m_Type;
  std::string m_Name;
};

}  // namespace tv

template <>
struct std::hash<tv::TypeNamePair> {
  size_t operator()(const tv::TypeNamePair& pair) const { return pair.GetHashCode(); }
};
