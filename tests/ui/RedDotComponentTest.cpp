/*
 * Exercises the red-dot component as a front for the manager module that FrameworkEntry holds.
 * Calls made on the component are checked against the module itself, so both must show the same
 * nodes. The module and the type registry are static state shared by the tests, which is why the
 * fixture resets them before and after each one. The tests cover forwarding, a login repeated
 * after ClearAll with the module kept or removed, and a registry whose module of that name has the
 * wrong type.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "framework/DefaultLogHelper.h"
#include "framework/FrameworkEntry.h"
#include "framework/FrameworkException.h"
#include "framework/FrameworkLog.h"
#include "framework/Register.h"
#include "framework/RegisterTypes.h"
#include "framework/UtilityAssembly.h"
#include "support/EngineFixture.h"
#include "ui/RedDotCheckBase.h"
#include "ui/RedDotComponent.h"
#include "ui/RedDotDefine.h"
#include "ui/RedDotManager.h"
#include "ui/RegisterRedDotTypes.h"

namespace fake {
// Answers to the red-dot module's name without being one.
struct RedDotManager : tv::FrameworkModule {
  TV_CLASS(RedDotManager, tv::FrameworkModule);
  void Update(float, float) override {}
  void Shutdown() override {}
};

}  // namespace fake

namespace {

// Gives one per provider, so a parent's count equals the number of providers below it.
class OneCheck : public tv::RedDotCheckBase {
 public:
  int32_t GetCount() override { return 1; }
};

struct Listener {
  void OnCount(int32_t count) { counts.push_back(count); }
  // Binds to this listener's address, so the listener must outlive the binding. Two calls give
  // equal callbacks, which lets RemoveListen find the one added earlier.
  tv::RedDotCallback Callback() { return engine::Bind<&Listener::OnCount>(this); }
  std::vector<int32_t> counts;
};

class RedDotComponentTest : public testing_support::EngineTest {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }
  static void Reset() {
    // Comes first because the last test points the assembly at a registry local to its body,
    // already destroyed when TearDown runs; the steps after this must not go through it.
    tv::Utility::Assembly::UseRegistry(nullptr);
    tv::framework::RegisterTypes();
    tv::ui::RegisterRedDotTypes();
    tv::FrameworkEntry::Shutdown();
  }

  tv::RedDotComponent* Make() {
    return runtime().CreateObject("RedDot")->AddComponent<tv::RedDotComponent>();
  }

  // What one login does: the crew badge providers register, then every provider is asked once.
  static void Login(tv::RedDotComponent& redDots) {
    for (const char* id : {"10001", "10002"})
      redDots.AddCheck(std::string(tv::RedDotDefine::CrewMainItem) + id, std::make_shared<OneCheck>());
    redDots.CheckAll();
  }
};

TEST_F(RedDotComponentTest, TheModuleIsMadeByInterfaceAndTheFacadeForwards) {
  auto made = engine::TypeRegistry::Global().CreateAs<engine::Component>("RedDotComponent");
  EXPECT_NE(dynamic_cast<tv::RedDotComponent*>(made.get()), nullptr);

  tv::RedDotComponent* redDots = Make();
  EXPECT_EQ(tv::RedDotComponent::instance, redDots);
  const auto module = tv::FrameworkEntry::GetModule<tv::RedDotManager>();
  ASSERT_NE(module, nullptr);
  EXPECT_EQ(module->Priority(), 0);
  EXPECT_EQ(tv::FrameworkEntry::GetModule<tv::IRedDotManager>().get(), module.get());

  Listener listener;
  const auto node = redDots->AddListen(tv::RedDotDefine::BattlePass, listener.Callback());
  EXPECT_EQ(module->GetNode(tv::RedDotDefine::BattlePass), node);
  redDots->SetRedDotValue(tv::RedDotDefine::BattlePass, 1);
  // Taken off before the value goes back to 0, so the listener has seen just the 1.
  redDots->RemoveListen(tv::RedDotDefine::BattlePass, listener.Callback());
  redDots->SetRedDotValue(tv::RedDotDefine::BattlePass, 0);
  EXPECT_EQ(listener.counts, (std::vector<int32_t>{1}));
  redDots->AddListen(tv::RedDotDefine::BattlePass, listener.Callback());
  // Without a callback the path's whole list goes, so the change from 0 to 1 that follows adds no
  // second entry.
  redDots->RemoveListen(tv::RedDotDefine::BattlePass);
  redDots->SetRedDotValue(tv::RedDotDefine::BattlePass, 1);
  EXPECT_EQ(listener.counts.size(), 1u);
  EXPECT_EQ(redDots->GetNode(tv::RedDotDefine::BattlePass)->GetCount(), 1);
}

// The account change keeps the module when it is not in the boot object's module list; the counts of
// the previous login must not be added to.
TEST_F(RedDotComponentTest, AnAccountChangeStartsTheCountsAgainWhetherOrNotTheModuleWasMadeAgain) {
  tv::RedDotComponent* redDots = Make();
  Login(*redDots);
  const auto crewMember = redDots->GetNode("Crew/CrewMainItem_10001");
  ASSERT_NE(crewMember, nullptr);
  EXPECT_EQ(crewMember->mParentNode->GetCount(), 2);

  // Module kept.
  const auto kept = tv::FrameworkEntry::GetModule<tv::RedDotManager>();
  redDots->ClearAll();
  EXPECT_EQ(tv::FrameworkEntry::GetModule<tv::RedDotManager>(), kept);
  Login(*redDots);
  auto again = redDots->GetNode("Crew/CrewMainItem_10001");
  // Counts that survived the clear would show here: the member would be at 1 + 1 = 2 and its
  // parent at 4.
  EXPECT_EQ(again->GetCount(), 1);
  EXPECT_EQ(again->mParentNode->GetCount(), 2);
  EXPECT_EQ(again->mParentNode->mParentNode->GetCount(), 2);

  // Module made again.
  tv::FrameworkEntry::RemoveModule(engine::TypeRegistry::Global().Find("RedDotManager"));
  // Runs with the module removed. Afterwards the component must work on the same module that
  // GetModule returns, which the node comparison below confirms.
  redDots->ClearAll();
  const auto remade = tv::FrameworkEntry::GetModule<tv::RedDotManager>();
  EXPECT_NE(remade, kept);
  Login(*redDots);
  again = remade->GetNode("Crew/CrewMainItem_10002");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again, redDots->GetNode("Crew/CrewMainItem_10002"));
  EXPECT_EQ(again->mParentNode->GetCount(), 2);
}

TEST_F(RedDotComponentTest, WithoutARedDotModuleCreationIsFatalAndEveryUseRaises) {
  engine::TypeRegistry registry;
  tv::Register<tv::DefaultLogHelper>(registry);
  // Same name, unrelated type: the name is found, but what it makes is not a tv::RedDotManager, so
  // the component ends up without a manager.
  registry.Register<fake::RedDotManager, tv::FrameworkModule>("RedDotManager");
  tv::Utility::Assembly::UseRegistry(&registry);
  tv::FrameworkLog::SetLogHelper(nullptr);

  tv::RedDotComponent* redDots = Make();
  ASSERT_EQ(log().Count(engine::LogLevel::Error), 1u);
  EXPECT_NE(log().Texts(engine::LogLevel::Error)[0].find("RedDot manager is invalid."), std::string::npos);
  // Caught by hand to compare the message; getting past the call means nothing was thrown, so that
  // path reports a failure.
  try {
    redDots->SetRedDotValue(tv::RedDotDefine::ShopBox, 1);
    ADD_FAILURE() << "no exception";
  } catch (const tv::FrameworkException& e) {
    EXPECT_STREQ(e.what(), "RedDot manager is invalid.");
  }
  EXPECT_THROW(redDots->GetNode(tv::RedDotDefine::ShopBox), tv::FrameworkException);
}

}  // namespace
