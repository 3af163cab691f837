/*
 * Looks classes up by name in one current type registry and remembers the names it found. The
 * registry pointer and the cache live together in a single static state, which GetType fills and
 * UseRegistry resets. There is no locking around that state.
 */
#include "framework/UtilityAssembly.h"

#include <unordered_map>

#include "framework/FrameworkException.h"

namespace tv::Utility {
namespace {

// Together with std::equal_to<> this lets the cache be searched by string_view without building a
// std::string.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

struct AssemblyState {
  engine::TypeRegistry* registry = &engine::TypeRegistry::Global();
  std::unordered_map<std::string, const engine::TypeInfo*, TextHash, std::equal_to<>> cachedTypes;
};

AssemblyState& State() {
  static AssemblyState state;
  return state;
}

}  // namespace

std::span<engine::TypeRegistry* const> Assembly::GetAssemblies() {
  // The span points at the state's own registry field, so a span obtained earlier shows the new
  // registry after UseRegistry.
  return {&State().registry, 1};
}

std::vector<const engine::TypeInfo*> Assembly::GetTypes() {
  std::vector<const engine::TypeInfo*> results;
  GetTypes(&results);
  return results;
}

void Assembly::GetTypes(std::vector<const engine::TypeInfo*>* results) {
  if (!results) throw FrameworkException("Results is invalid.");
  results->clear();
  for (const engine::TypeRegistry* library : GetAssemblies()) {
    const std::vector<const engine::TypeInfo*> types = library->All();
    results->insert(results->end(), types.begin(), types.end());
  }
}

const engine::TypeInfo* Assembly::GetType(std::string_view typeName) {
  if (typeName.empty()) throw FrameworkException("Type name is invalid.");
  AssemblyState& state = State();
  if (auto cached = state.cachedTypes.find(typeName); cached != state.cachedTypes.end())
    return cached->second;
  // The name is tried as given first, then without its leading dot: ".Foo" falls back to "Foo".
  // The result is cached under the name as asked, so IsCached(".Foo") becomes true while "Foo"
  // stays uncached.
  const engine::TypeInfo* type = state.registry->Find(typeName);
  if (!type && typeName.size() > 1 && typeName.front() == '.')
    type = state.registry->Find(typeName.substr(1));
  // The registry is the only library, so the library-qualified second search ("Name, Library") has
  // nothing more to find.
  if (type) state.cachedTypes.emplace(std::string(typeName), type);
  return type;
}

bool Assembly::IsCached(std::string_view typeName) {
  const AssemblyState& state = State();
  return state.cachedTypes.find(typeName) != state.cachedTypes.end();
}

void Assembly::UseRegistry(engine::TypeRegistry* registry) {
  AssemblyState& state = State();
  state.registry = registry ? registry : &engine::TypeRegistry::Global();
  // Cached pointers came from the previous registry and must not answer for the new one.
  state.cachedTypes.clear();
}

engine::TypeError Assembly::NotA(const engine::TypeInfo& type, const std::type_info& base) {
  return engine::TypeError("Type '" + type.name + "' is not a '" +
                           engine::TypeRegistry::Global().NameOf(base) + "'.");
}

}  // namespace tv::Utility
