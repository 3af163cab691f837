/*
 * Checks what tv::framework::RegisterTypes makes known to the engine. The first test fills a
 * registry of its own and compares the registered names as a whole; the second calls the overload
 * without arguments and looks up the scene behaviours' field lists in the global ComponentKinds.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>

#include "engine/assets/ComponentKinds.h"
#include "engine/core/TypeRegistry.h"
#include "framework/GlobalObject.h"
#include "framework/ProcedureComponent.h"
#include "framework/RegisterTypes.h"
#include "framework/SceneStarter.h"
#include "support/RegistryTestSupport.h"

namespace {

TEST(RegisterTypesTest, EveryRegisteredNameCreatesItsClass) {
  engine::TypeRegistry registry;
  tv::framework::RegisterTypes(registry);
  const std::set<std::string> names = testing_support::ExpectEachNameCreatesItsClass(registry);
  std::set<std::string> interfaces;
  // An entry without a factory can be looked up but not created, so such names are gathered apart.
  // They also appear in the full set above.
  for (const engine::TypeInfo* info : registry.All())
    if (!info->factory) interfaces.insert(info->name);
  // The sets are compared exactly: a newly registered class fails here until its name is added,
  // while registration order does not matter.
  EXPECT_EQ(names, (std::set<std::string>{"DefaultLogHelper", "DefaultTextHelper", "GlobalObject",
                                          "SceneStarter", "EventManager", "FsmManager", "ProcedureManager",
                                          "IProcedureManager", "EventComponent", "FsmComponent",
                                          "ProcedureComponent", "MonoTracker", "PrefabCache"}));
  // Listed only as the procedure machine's owner class.
  EXPECT_EQ(interfaces, (std::set<std::string>{"IProcedureManager"}));
}

TEST(RegisterTypesTest, SceneBehavioursDeclareTheirTemplateFields) {
  tv::framework::RegisterTypes();
  const auto boot = engine::ComponentKinds::Global().Find(typeid(tv::GlobalObject));
  // Stops the test on a missing kind, because the pointer is dereferenced below.
  ASSERT_NE(boot, nullptr);
  for (const char* field :
       {"m_EditorResourceMode", "m_TextHelperTypeName", "m_LogHelperTypeName", "m_FrameRate", "m_GameSpeed",
        "m_RunInBackground", "m_NeverSleep", "m_ManagerTypeNames"})
    EXPECT_NE(boot->fields.Find(field), nullptr) << field;
  EXPECT_EQ(boot->fields.Find("i_Gametime"), nullptr) << "run-time state is not scene data";
  const auto starter = engine::ComponentKinds::Global().Find(typeid(tv::SceneStarter));
  ASSERT_NE(starter, nullptr);
  EXPECT_NE(starter->fields.Find("domain"), nullptr);
  const auto procedures = engine::ComponentKinds::Global().Find(typeid(tv::ProcedureComponent));
  ASSERT_NE(procedures, nullptr);
  for (const char* field : {"m_AvailableProcedureTypeNames", "m_EntranceProcedureTypeName"})
    EXPECT_NE(procedures->fields.Find(field), nullptr) << field;
}

}  // namespace
