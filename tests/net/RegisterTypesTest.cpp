// src/net's registration: every name it lists creates its class, and the classes data names are there.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "net/RegisterTypes.h"
#include "support/RegistryTestSupport.h"

namespace {

TEST(NetRegisterTypesTest, EveryRegisteredNameCreatesItsClass) {
  engine::TypeRegistry registry;
  tv::net::RegisterTypes(registry);
  EXPECT_EQ(testing_support::ExpectEachNameCreatesItsClass(registry),
            (std::set<std::string>{"ProcedureLaunch", "ProcedureSplash", "ProcedureInitResources",
                                   "ProcedurePreload", "ProcedureLobby", "ProcedureChangeScene",
                                   "LoginManager", "HttpMediator", "SimpleMsgDispatchCenter",
                                   "HttpClientDispatcher", "UIWaittingWindow", "UIStartWindow"}));
}

}  // namespace
