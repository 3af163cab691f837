/*
 * Looks classes up by name through static calls that search one registry. The fixture fills its
 * own registry and hands it over with UseRegistry before each test, so the calls work on known
 * content. A hit is remembered, while a miss is searched again each time, which lets a class
 * registered later be found.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/TypeRegistry.h"
#include "framework/FrameworkException.h"
#include "framework/FrameworkTestFixture.h"
#include "framework/UtilityAssembly.h"

namespace {

using tv::Utility::Assembly;

struct Early : engine::Reflected {};
struct Late : engine::Reflected {};

// Returns the exception's text so that tests can compare the wording. If nothing is thrown, the
// marker matches no expected text and the comparison fails; exceptions of other types pass
// through.
template <class F>
std::string MessageOf(F&& action) {
  try {
    action();
  } catch (const tv::FrameworkException& e) {
    return e.what();
  }
  return "<no exception>";
}

class UtilityAssemblyTest : public testing_support::WorldTest {
 protected:
  framework_test::FrameworkClasses& classes = framework_test::AddFrameworkClasses(world);

  void SetUp() override {
    // Late is left out on purpose: tests that need it register it themselves, at the moment that
    // matters to them.
    registry.Register<Early>("Early");
    Assembly::UseRegistry(&registry);
  }
  engine::TypeRegistry registry;
};

TEST_F(UtilityAssemblyTest, HitsAreCachedAndMissesNever) {
  EXPECT_FALSE(Assembly::IsCached("Early"));
  const engine::TypeInfo* early = Assembly::GetType("Early");
  ASSERT_NE(early, nullptr);
  EXPECT_EQ(early->type, std::type_index(typeid(Early)));
  EXPECT_TRUE(Assembly::IsCached("Early"));
  EXPECT_EQ(Assembly::GetType("Early"), early);
  EXPECT_EQ(Assembly::GetType(".Early"), early) << "an empty namespace part counts as none";

  // The second round shows that the first miss left nothing behind in the cache.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(Assembly::GetType("Late"), nullptr);
    EXPECT_FALSE(Assembly::IsCached("Late"));
  }
  EXPECT_EQ(Assembly::GetType("early"), nullptr) << "names are case-sensitive";
  // A miss is searched again, so a class registered afterwards is found.
  registry.Register<Late>("Late");
  EXPECT_NE(Assembly::GetType("Late"), nullptr);
  EXPECT_TRUE(Assembly::IsCached("Late"));
}

TEST_F(UtilityAssemblyTest, EmptyNamesAndMissingResultListsAreRefused) {
  EXPECT_EQ(MessageOf([] { Assembly::GetType(""); }), "Type name is invalid.");
  EXPECT_EQ(MessageOf([] { Assembly::GetTypes(nullptr); }), "Results is invalid.");
}

TEST_F(UtilityAssemblyTest, ListsEveryClassOfItsOneLibrary) {
  registry.Register<Late>("Late");
  ASSERT_EQ(Assembly::GetAssemblies().size(), 1u);
  EXPECT_EQ(Assembly::GetAssemblies()[0], &registry);

  // The three nulls must be gone afterwards: the list is replaced, not appended to.
  std::vector<const engine::TypeInfo*> results{nullptr, nullptr, nullptr};
  Assembly::GetTypes(&results);
  EXPECT_EQ(results, registry.All());
  EXPECT_EQ(Assembly::GetTypes(), registry.All());
}

}  // namespace
