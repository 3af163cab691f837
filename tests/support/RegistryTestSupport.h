#pragma once
// The check every registration test makes: each name of the registry that has a factory creates an
// object of exactly its class.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>

#include "engine/core/TypeRegistry.h"

namespace testing_support {

// Every registered name (classes and factory-less interfaces alike), after checking the classes.
inline std::set<std::string> ExpectEachNameCreatesItsClass(const engine::TypeRegistry& registry) {
  std::set<std::string> names;
  for (const engine::TypeInfo* info : registry.All()) {
    names.insert(info->name);
    if (!info->factory) continue;
    auto made = registry.Create(info->name);
    if (!made) {
      ADD_FAILURE() << info->name << " creates nothing";
      continue;
    }
    EXPECT_EQ(std::type_index(typeid(*made)), info->type) << info->name;
  }
  return names;
}

}  // namespace testing_support
