// Every class the game registers, with the classes it can be asked for as and the template fields it is
// read with, against the listing in tests/fixtures/registry/chains.txt: a change to how classes are
// registered must leave each chain and each field declaration as it was. Set TV_REGISTRY_CHAINS_OUT to a
// file name to have the test write the listing it found there.
#include <cxxabi.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <typeindex>

#include "adventure/RegisterTypes.h"
#include "app/GameTypes.h"
#include "battle/RegisterTypes.h"
#include "crew/RegisterTypes.h"
#include "data/RegisterTypes.h"
#if TV_DEBUG_TOOLS
#include "debug/RegisterTypes.h"
#endif
#include "engine/assets/ComponentKinds.h"
#include "engine/core/TypeRegistry.h"
#include "framework/RegisterTypes.h"
#include "lobby/RegisterTypes.h"
#include "net/RegisterTypes.h"
#include "platform/RegisterTypes.h"
#include "port/RegisterTypes.h"
#include "progression/RegisterTypes.h"
#include "sailing/RegisterTypes.h"
#include "ship/RegisterTypes.h"
#include "ui/RegisterTypes.h"

namespace {

std::string FullName(std::type_index type) {
  int status = 0;
  char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = (status == 0 && demangled) ? demangled : type.name();
  std::free(demangled);
  return name;
}

std::string FieldNames(const engine::FieldList& fields) {
  std::string out;
  for (const engine::FieldInfo& field : fields.Fields()) out += (out.empty() ? "" : ", ") + field.name;
  return "[" + out + "]";
}

// Where the class's template fields come from: its own declaration, the first base that has one, or none.
std::string FieldsLine(const engine::TypeInfo& info) {
  const engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  const auto found = kinds.FindForClass(info.type);
  if (!found) return "no fields";
  if (kinds.Find(info.type) == found) return "own fields " + FieldNames(found->fields);
  for (const std::type_index& base : info.bases)
    if (kinds.Find(base) == found) return "fields of " + FullName(base);
  return "fields from elsewhere " + FieldNames(found->fields);
}

std::string ChainLine(const engine::TypeInfo& info) {
  std::string line = FullName(info.type);
  for (size_t i = 0; i < info.bases.size(); ++i) line += (i == 0 ? " <- " : "; ") + FullName(info.bases[i]);
  line += info.factory ? " | made by name" : " | not made";
  return line + " | " + FieldsLine(info);
}

// Each folder into a fresh registry, in the order app/GameTypes.cpp registers them.
std::map<std::string, std::string> RegisteredChains() {
  tv::app::RegisterGameTypes();  // the template fields, and the global chains they are inherited along
  engine::TypeRegistry registry;
  tv::framework::RegisterTypes(registry);
  tv::net::RegisterTypes(registry);
  tv::data::RegisterTypes(registry);
  tv::ui::RegisterTypes(registry);
  tv::crew::RegisterTypes(registry);
  tv::battle::RegisterTypes(registry);
  tv::sailing::RegisterTypes(registry);
  tv::adventure::RegisterTypes(registry);
  tv::port::RegisterTypes(registry);
  tv::progression::RegisterTypes(registry);
  tv::platform::RegisterTypes(registry);
  tv::ship::RegisterTypes(registry);
  tv::lobby::RegisterTypes(registry);
#if TV_DEBUG_TOOLS
  tv::debug::RegisterTypes(registry);
#endif
  std::map<std::string, std::string> chains;
  for (const engine::TypeInfo* info : registry.All()) chains[info->name] = ChainLine(*info);
  return chains;
}

std::map<std::string, std::string> ReadListing(std::istream& in) {
  std::map<std::string, std::string> chains;
  for (std::string line; std::getline(in, line);) {
    const size_t gap = line.find(": ");
    if (line.empty() || line.starts_with('#') || gap == std::string::npos) continue;
    chains[line.substr(0, gap)] = line.substr(gap + 2);
  }
  return chains;
}

TEST(RegistryChainsTest, EveryClassKeepsItsChainAndItsTemplateFields) {
  const std::map<std::string, std::string> found = RegisteredChains();
  if (const char* out = std::getenv("TV_REGISTRY_CHAINS_OUT")) {
    std::ofstream file(out);
    file << "# name: class <- bases in the registry's order | made by name or not | template fields\n";
    for (const auto& [name, chain] : found) file << name << ": " << chain << "\n";
  }
  const char* root = std::getenv("TV_SOURCE_DIR");
  std::ifstream in(std::string(root ? root : ".") + "/tests/fixtures/registry/chains.txt");
  ASSERT_TRUE(in) << "no tests/fixtures/registry/chains.txt";
  const std::map<std::string, std::string> expected = ReadListing(in);
  EXPECT_EQ(found.size(), expected.size());
  for (const auto& [name, chain] : expected) {
    const auto at = found.find(name);
    if (at == found.end())
      ADD_FAILURE() << name << " is no longer registered";
    else
      EXPECT_EQ(at->second, chain) << name;
  }
  for (const auto& [name, chain] : found)
    if (!expected.contains(name)) ADD_FAILURE() << name << " is registered but not listed: " << chain;
}

}  // namespace
