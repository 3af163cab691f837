#pragma once
// One registry of classes by name, so data can say "create the class called X". Each folder lists its
// classes in one explicit RegisterTypes function (static self-registration would be dropped by the linker).
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/EngineError.h"

namespace engine {

// Root of every class that can be created by name.
class Reflected {
 public:
  virtual ~Reflected() = default;
};

// The class name without namespaces or template arguments' namespaces ("tv::Foo" -> "Foo").
std::string ClassNameOf(const std::type_info& type);

struct TypeInfo {
  std::string name;      // simple class name, as data names it
  std::string fullName;  // namespace-qualified name
  std::type_index type;
  std::vector<std::type_index> bases;                   // declared bases, transitively
  std::function<std::unique_ptr<Reflected>()> factory;  // empty for abstract classes and interfaces

  bool IsA(std::type_index base) const;
};

class TypeRegistry {
 public:
  static TypeRegistry& Global();

  // Registers T under its simple and full name; Bases are the classes T can be asked for as.
  // Registering the same class again is harmless; another class under a taken name is an error.
  template <class T, class... Bases>
  const TypeInfo& Register(std::string name, std::string fullName = {}) {
    std::function<std::unique_ptr<Reflected>()> factory;
    if constexpr (std::is_base_of_v<Reflected, T> && !std::is_abstract_v<T> &&
                  std::is_default_constructible_v<T>) {
      factory = [] { return std::unique_ptr<Reflected>(new T()); };
    }
    return Add(TypeInfo{std::move(name),
                        std::move(fullName),
                        std::type_index(typeid(T)),
                        {std::type_index(typeid(Bases))...},
                        std::move(factory)});
  }

  // Exact, case-sensitive lookup by simple or full name; null when unknown.
  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(std::type_index type) const;

  // A new instance of the named class; null when the name is unknown or the class cannot be made.
  std::unique_ptr<Reflected> Create(std::string_view name) const;

  // As Create, typed; raises TypeError when the class exists but is not a Base.
  template <class Base>
  std::unique_ptr<Base> CreateAs(std::string_view name) const {
    const TypeInfo* info = Find(name);
    if (!info) return nullptr;
    if (info->type != std::type_index(typeid(Base)) && !info->IsA(typeid(Base)))
      throw TypeError(NotABaseMessage(*info, typeid(Base)));
    auto made = Create(name);
    if (!made) return nullptr;
    auto* typed = dynamic_cast<Base*>(made.get());
    if (!typed) throw TypeError(NotABaseMessage(*info, typeid(Base)));
    made.release();
    return std::unique_ptr<Base>(typed);
  }

  // The registered simple name of a type, or its class name when unregistered.
  std::string NameOf(const std::type_info& type) const;

  std::vector<const TypeInfo*> All() const;

 private:
  const TypeInfo& Add(TypeInfo info);
  std::string NotABaseMessage(const TypeInfo& info, const std::type_info& base) const;

  std::vector<std::unique_ptr<TypeInfo>> types_;
  std::unordered_map<std::string, const TypeInfo*> byName_;
  std::unordered_map<std::type_index, const TypeInfo*> byType_;
};

}  // namespace engine
