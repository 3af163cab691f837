#pragma once
// Utility::Assembly: classes by name. Resolves names in the type registry (one code library: the
// game's) and caches every name it resolved; a name that resolves to nothing is never cached, so a
// class registered later is still found. Main loop only.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/EngineError.h"
#include "engine/core/TypeRegistry.h"

namespace tv::Utility {

class Assembly {
 public:
  // The captured code libraries: exactly one, the registry every class is listed in.
  static std::span<engine::TypeRegistry* const> GetAssemblies();
  // Every class of every library, library by library.
  static std::vector<const engine::TypeInfo*> GetTypes();
  // Clears results and fills it as GetTypes does; null raises FrameworkException "Results is invalid.".
  static void GetTypes(std::vector<const engine::TypeInfo*>* results);
  // The class called typeName, or null. An empty name raises FrameworkException "Type name is
  // invalid.". A leading "." (a class in no namespace joined with its empty namespace) is accepted.
  static const engine::TypeInfo* GetType(std::string_view typeName);
  // Whether typeName is in the cache of resolved names.
  static bool IsCached(std::string_view typeName);

  // Makes the lookups go to another registry (null: the global one) and empties the cache. Tests use
  // it to stand up a world without a class or with a class that cannot be made.
  static void UseRegistry(engine::TypeRegistry* registry);

  // A new instance of type as Base; null when the class cannot be made. Raises engine::TypeError when
  // the class is not a Base.
  template <class Base>
  static std::shared_ptr<Base> CreateInstanceAs(const engine::TypeInfo& type) {
    if (type.type != std::type_index(typeid(Base)) && !type.IsA(typeid(Base))) throw NotA(type, typeid(Base));
    if (!type.factory) return nullptr;
    std::unique_ptr<engine::Reflected> made = type.factory();
    if (!made) return nullptr;
    auto* typed = dynamic_cast<Base*>(made.get());
    if (!typed) throw NotA(type, typeid(Base));
    made.release();
    return std::shared_ptr<Base>(typed);
  }

 private:
  static engine::TypeError NotA(const engine::TypeInfo& type, const std::type_info& base);
};

}  // namespace tv::Utility
