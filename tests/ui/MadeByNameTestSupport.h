#pragma once
// The check the registration tests share: a class comes out of the global registry by its name, and its
// template field list holds the named fields.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/ComponentKinds.h"
#include "engine/core/Component.h"
#include "engine/core/TypeRegistry.h"

namespace ui_register_tests {

// With no fields named, the class need not declare a field list.
template <class T>
void ExpectMadeByName(const std::string& name, const std::vector<std::string>& fields) {
  std::unique_ptr<engine::Component> made = engine::TypeRegistry::Global().CreateAs<engine::Component>(name);
  ASSERT_NE(made, nullptr) << name;
  EXPECT_NE(dynamic_cast<T*>(made.get()), nullptr) << name;
  if (fields.empty()) return;
  const auto kind = engine::ComponentKinds::Global().FindForClass(std::type_index(typeid(T)));
  ASSERT_NE(kind, nullptr) << name;
  for (const std::string& field : fields)
    EXPECT_NE(kind->fields.Find(field), nullptr) << name << "." << field;
}

}  // namespace ui_register_tests
