/*
 * Checks that the names registered for the data classes create those classes, and that the label
 * component's fields can be found by name.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>

#include "data/MulLanguageText.h"
#include "data/RegisterTypes.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/core/TypeRegistry.h"
#include "support/RegistryTestSupport.h"

namespace {

TEST(DataRegisterTypesTest, EveryRegisteredNameCreatesItsClass) {
  engine::TypeRegistry registry;
  tv::data::RegisterTypes(registry);
  const std::set<std::string> names = testing_support::ExpectEachNameCreatesItsClass(registry);
  for (const char* name : {"Config", "DataCenter", "MulLoader", "MulLanguageText", "GameSaveManager"})
    EXPECT_TRUE(names.contains(name)) << name;
  // Looks in the global kinds, not in the local registry above. The ASSERT stops the test before a
  // null result is dereferenced.
  const auto label = engine::ComponentKinds::Global().Find(typeid(tv::MulLanguageText));
  ASSERT_NE(label, nullptr);
  EXPECT_NE(label->fields.Find("m_slanguageKey"), nullptr);
  EXPECT_NE(label->fields.Find("textType"), nullptr);
}

}  // namespace
