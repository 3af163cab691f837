// src/net's registration: every name it lists creates its class, and the classes data names are there.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>

#include "engine/core/TypeRegistry.h"
#include "net/RegisterTypes.h"

namespace {

TEST(NetRegisterTypesTest, EveryRegisteredNameCreatesItsClass) {
  engine::TypeRegistry registry;
  tv::net::RegisterTypes(registry);
  std::set<std::string> names;
  for (const engine::TypeInfo* info : registry.All()) {
    if (!info->factory) continue;
    names.insert(info->name);
    auto made = registry.Create(info->name);
    ASSERT_NE(made, nullptr) << info->name;
    EXPECT_EQ(std::type_index(typeid(*made)), info->type) << info->name;
  }
  EXPECT_EQ(names, (std::set<std::string>{"ProcedureLaunch", "ProcedureSplash", "ProcedureInitResources",
                                          "ProcedurePreload", "ProcedureLobby", "ProcedureChangeScene",
                                          "LoginManager", "HttpMediator", "SimpleMsgDispatchCenter",
                                          "HttpClientDispatcher", "UIWaittingWindow"}));
}

}  // namespace
