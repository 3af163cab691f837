/*
 * Keeps a table of registered types that can be found by name or by C++ type, and makes objects
 * from their factories. Add does the work up front: it rejects clashes and flattens the base
 * lists, so later lookups and is-a tests need no walk through the hierarchy. Types that were not
 * registered still get a readable name, cut from the demangled one.
 */
#include "engine/core/TypeRegistry.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace engine {

std::string ClassNameOf(const std::type_info& type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string full = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  // Must go before the loop below: its bracket and space would count as segment starts, and
  // "(anonymous namespace)::Foo" would come out as "(anonymous Foo".
  for (size_t at; (at = full.find("(anonymous namespace)::")) != std::string::npos;)
    full.erase(at, std::string_view("(anonymous namespace)::").size());
  // Drop every namespace qualifier, also inside template arguments.
  std::string out;
  out.reserve(full.size());
  size_t segmentStart = 0;
  // A "::" cuts the output back to where the current segment began. In "engine::Foo<engine::Bar>"
  // the first cut goes back to 0 and the second to 4, just after "Foo<", which gives "Foo<Bar>".
  for (size_t i = 0; i < full.size(); ++i) {
    char c = full[i];
    if (c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
      out.resize(segmentStart);
      ++i;
      continue;
    }
    out.push_back(c);
    if (c == '<' || c == ',' || c == ' ' || c == '(' || c == '*' || c == '&') segmentStart = out.size();
  }
  return out;
}

namespace {
void AddMissingBases(std::vector<std::type_index>& bases, const std::vector<std::type_index>& more) {
  for (const auto& base : more)
    if (std::find(bases.begin(), bases.end(), base) == bases.end()) bases.push_back(base);
}
}  // namespace

// The type itself counts only if its own list names it.
bool TypeInfo::IsA(std::type_index base) const {
  return std::find(bases.begin(), bases.end(), base) != bases.end();
}

TypeRegistry& TypeRegistry::Global() {
  static TypeRegistry registry;
  return registry;
}

// Adding a type again under the same name returns the stored entry and ignores the new info. The
// clash checks throw before anything is stored, so a refused type leaves the table unchanged.
const TypeInfo& TypeRegistry::Add(TypeInfo info) {
  if (const TypeInfo* existing = Find(info.type)) {
    if (existing->name == info.name) return *existing;
    throw EngineError("type already registered as '" + existing->name + "': " + info.name);
  }
  if (info.fullName.empty()) info.fullName = info.name;
  for (const std::string* key : {&info.name, &info.fullName}) {
    auto found = byName_.find(*key);
    if (found != byName_.end()) throw EngineError("type name already registered: " + *key);
  }
  // Bases of registered bases count too, so an is-a test needs no walk; and classes registered before
  // this one that name it as a base take its bases on now, whatever the order of registration.
  const std::vector<std::type_index> declared = info.bases;
  // Loops over the copy because info.bases may grow, and reallocate, meanwhile.
  for (const auto& base : declared)
    if (const TypeInfo* baseInfo = Find(base)) AddMissingBases(info.bases, baseInfo->bases);

  types_.push_back(std::make_unique<TypeInfo>(std::move(info)));
  const TypeInfo* stored = types_.back().get();
  // If C was registered with base B, adding B with base A gives C the base A here.
  for (const auto& other : types_)
    if (other.get() != stored && other->IsA(stored->type)) AddMissingBases(other->bases, stored->bases);
  byName_.emplace(stored->name, stored);
  byName_.emplace(stored->fullName, stored);
  byType_.emplace(stored->type, stored);
  return *stored;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto found = byName_.find(std::string(name));
  return found == byName_.end() ? nullptr : found->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
  auto found = byType_.find(type);
  return found == byType_.end() ? nullptr : found->second;
}

// Null both for an unknown name and for a type registered without a factory.
std::unique_ptr<Reflected> TypeRegistry::Create(std::string_view name) const {
  const TypeInfo* info = Find(name);
  if (!info || !info->factory) return nullptr;
  return info->factory();
}

std::string TypeRegistry::NameOf(const std::type_info& type) const {
  if (const TypeInfo* info = Find(std::type_index(type))) return info->name;
  return ClassNameOf(type);
}

std::string TypeRegistry::NotABaseMessage(const TypeInfo& info, const std::type_info& base) const {
  return "Type '" + info.name + "' is not a '" + NameOf(base) + "'.";
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
  std::vector<const TypeInfo*> all;
  all.reserve(types_.size());
  for (const auto& type : types_) all.push_back(type.get());
  return all;
}

}  // namespace engine
