// The testers' tools: the debug options over the sailing screens' world, the bag list and the test
// battle window on their shipped templates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleUtil.h"
#include "data/DataCenterUser.h"
#include "data/PlayerPrefsUtil.h"
#include "debug/DebugOptions.h"
#include "debug/RegisterTypes.h"
#include "debug/UIBagWindow.h"
#include "debug/UITestFighterWindow.h"
#include "engine/debug/DebugConsole.h"
#include "platform/GoogleSignResult.h"
#include "platform/KRV_PurchaseManager.h"
#include "support/TemplateReferenceSupport.h"
#include "tests/sailing/SailingParts.h"
#include "ui/UIAlertWindow.h"
#include "ui/UILitAlertWindow.h"

namespace {

// Runs the tools over a full set of sailing screens. The debug options are installed only when a
// test first asks for them, so the window tests run without them.
class DebugToolsTest : public testing_support::WorldTest {
 protected:
  // A member initializer, so the screens exist before the constructor body runs and its log
  // clearing also drops whatever adding them logged.
  sailing_test::SailingScreens& screens = sailing_test::AddSailingScreens(world);

  DebugToolsTest() {
    tv::debug::RegisterTypes();
    world.log().Clear();
  }

  // Installs on the first call and returns the same object afterwards. A second install in one
  // test would otherwise be possible, as most helpers here come through this method.
  tv::DebugOptions& Options() {
    if (!options) options = &tv::debug::Install(runtime());
    return *options;
  }
  // Goes through Options first, so the members that tests look up by name are registered before
  // the console is handed out.
  engine::DebugConsole& Console() {
    Options();
    return runtime().Service<engine::DebugConsole>();
  }
  // False means that the name is unknown or the text does not parse. True does not mean that the
  // option took the value: a parsed number can still be ignored by the option itself.
  bool Set(const char* name, const char* value) {
    std::string error;
    const engine::DebugConsole::Member* member = Console().Find(name);
    return member && Console().Set(*member, value, error);
  }
  // The assertion ends only this helper, so after an unknown name the calling test still goes on
  // with its next line.
  void Press(const char* name) {
    std::string error;
    ASSERT_NE(Console().Find(name), nullptr) << name;
    EXPECT_TRUE(Console().Press(*Console().Find(name), error)) << error;
  }
  // The name has to be a registered one, because the found member is dereferenced directly.
  std::string Get(const char* name) { return engine::DebugConsole::ValueText(*Console().Find(name)); }
  tv::DataCenterUser& User() { return screens.sailing.data.user(); }

  tv::DebugOptions* options = nullptr;
};

TEST_F(DebugToolsTest, TheShippedTemplatesLoadAndBindEveryReference) {
  testing_support::ExpectWindowTemplateBindsItsClasses(runtime(), log(), "UIBagWindow",
                                                       {"UIBagWindow", "UIBagItem"});
  testing_support::ExpectWindowTemplateBindsItsClasses(runtime(), log(), "UITestFighterWindow",
                                                       {"UITestFighterWindow", "UITestFighterItem"});
}

TEST_F(DebugToolsTest, TheCheckInCountTakesOnlyZeroToSevenAndClearsTheLastCheckIn) {
  User().m_checkinDays = 2;
  User().m_lastCheckinTime = 1234;
  for (const char* refused : {"8", "-1"}) {
    // 8 and -1 lie just outside the accepted range. Both parse, so Set succeeds, yet the count
    // stays 2 and the stored time stays 1234.
    EXPECT_TRUE(Set("修改当前签到天数", refused)) << "a whole number parses";
    EXPECT_EQ(User().m_checkinDays, 2) << refused;
    EXPECT_EQ(User().m_lastCheckinTime, 1234);
  }
  // An ignored value leaves no change line either, so the list is empty here and the later check
  // sees only the line for 7.
  EXPECT_TRUE(Console().TakeChangeLines().empty());
  EXPECT_TRUE(Set("修改当前签到天数", "7"));
  EXPECT_EQ(User().m_checkinDays, 7);
  // The accepted value also resets the time of the last check-in, from 1234 to 0.
  EXPECT_EQ(User().m_lastCheckinTime, 0);
  EXPECT_EQ(Console().TakeChangeLines(), std::vector<std::string>{"修改当前签到天数 = 7"});
}

TEST_F(DebugToolsTest, OptionsWithoutTheirModuleOrRowDoNothing) {
  EXPECT_EQ(Get("冒险执照等级"), "0") << "no season is open";
  EXPECT_EQ(Get("主线关卡进度"), "0");
  // The same split as for the check-in count: 99 parses and Set returns true, but the progress
  // read back is still 0.
  EXPECT_TRUE(Set("主线关卡进度", "99"));
  EXPECT_EQ(Get("主线关卡进度"), "0") << "beyond the stages";
  EXPECT_TRUE(Set("建筑", "Museum"));
  // These presses have no module or row to work on. Their only check is the loop at the end, which
  // allows log entries below Error and nothing higher.
  Press("建筑升到顶级");
  Press("修改建筑等级");
  Press("修改角色等级");
  // Here Set does fail, since the text has to name one of the scene types.
  EXPECT_FALSE(Set("场景类型", "midnight"));
  EXPECT_TRUE(Set("场景类型", "night"));
  EXPECT_EQ(Get("场景类型"), "night");
  for (const auto& entry : log().Entries()) EXPECT_LT(entry.level, engine::LogLevel::Error) << entry.text;
}

TEST_F(DebugToolsTest, TheUserLevelOptionSetsTheLevelAndKeepsTheExperience) {
  User().m_iExp = 7;
  EXPECT_TRUE(Set("用户等级", "3"));
  EXPECT_EQ(User().m_iLevel, 3);
  // The 7 was put in before the change, so a level change that recalculated or cleared the
  // experience would show here.
  EXPECT_EQ(User().m_iExp, 7);
  EXPECT_EQ(Options()._changeLevel, 3);
  EXPECT_EQ(Get("用户等级"), "3");
}

TEST_F(DebugToolsTest, TheGuideAndPreferenceSwitchesAreStored) {
  EXPECT_TRUE(Set("禁用", "true"));
  EXPECT_TRUE(tv::PlayerPrefsUtil::GetBool(tv::PlayerPrefsUtil::BeginnerForbidden));
  EXPECT_EQ(Get("禁用"), "true");
  EXPECT_EQ(Get("开启道具消耗日志"), "false");
  // Each change flips what is stored, whatever was typed.
  EXPECT_TRUE(Set("开启道具消耗日志", "false"));
  EXPECT_EQ(Get("开启道具消耗日志"), "true");
  Press("启用生成宝箱");
  EXPECT_EQ(tv::PlayerPrefsUtil::GetInt(tv::PlayerPrefsUtil::StartCreateBox), 1);
}

TEST_F(DebugToolsTest, TheBillingTestAnswersOncePerPressAndButtonsWaitForTheSetUp) {
  Press("购买商品199");
  // Before the set-up, the purchase button only logs a request to initialize payment first.
  EXPECT_TRUE(world.Logged(engine::LogLevel::Info, "请先初始化支付"));
  Press("支付初始化");
  Press("支付初始化");
  // Drops the lines left by the presses so far, so that the comparison below holds only what the
  // billing result adds.
  Console().TakeChangeLines();
  tv::KRV_PurchaseManager::ActionProductPurchased(runtime()).Invoke(tv::BillingResult(0, "ok"));
  EXPECT_EQ(Get("商品状态"), "购买结束， result.isSuccess =True ,productId =");
  // One result gives two equal lines because the set-up was pressed twice above: each press adds
  // its own answer.
  EXPECT_EQ(Console().TakeChangeLines(),
            (std::vector<std::string>(2, "商品状态 = 购买结束， result.isSuccess =True ,productId =")));
}

TEST_F(DebugToolsTest, TheSignInTestLogsTheNameButNeverTheAccountIdOrToken) {
  tv::GoogleSignInCredential credential;
  credential.ID = "account-4711";
  credential.GoogleIdToken = "token-secret";
  credential.DisplayName = "Captain";
  log().Clear();
  Options().OnSignInFinished(tv::GoogleSignResult(0, "fine", credential));
  EXPECT_EQ(Get("登陆状态"), "登陆成功");
  EXPECT_TRUE(world.Logged(engine::LogLevel::Info, "OnSignInFinished: Captain"));
  // Looks through entries of every level, since the id or the token could turn up in any of them
  // and not just in the expected Info line.
  for (const auto& entry : log().Entries()) {
    EXPECT_EQ(entry.text.find("account-4711"), std::string::npos) << entry.text;
    EXPECT_EQ(entry.text.find("token-secret"), std::string::npos) << entry.text;
  }
}

TEST_F(DebugToolsTest, DeletingTheServerAccountAsksFirst) {
  Console().ShowPanel();
  Press("测试Reload并清理游客");
  auto* alert = tv::UI::instance->GetWindow<tv::UIAlertWindow>();
  ASSERT_TRUE(tv::UI::instance->IsWindowVisible<tv::UIAlertWindow>());
  EXPECT_EQ(alert->txtMsg->GetText(), tv::DebugOptions::kDeleteAccountAsk);
  alert->OnClickCancel();
  // Gives any effect that follows the click some frames later the time to appear, so the check for
  // "nothing happened" means something.
  Frames(30);
  EXPECT_TRUE(Console().IsPanelShown()) << "cancel does nothing";

  Press("测试Reload并清理游客");
  tv::UI::instance->GetWindow<tv::UIAlertWindow>()->OnClickConfirm();
  Frames(30);
  // The hidden panel is what tells confirm from cancel here: the same button and the same alert
  // left it shown the first time.
  EXPECT_FALSE(Console().IsPanelShown());
}

TEST_F(DebugToolsTest, TheBagListsOnlyBagItemsAndHidesRowsLeftOver) {
  screens.sailing.Give(3, 4);
  screens.sailing.Give(10015, 1);
  screens.sailing.Give(7, 2);
  auto* bag = tv::UI::instance->ShowWindow<tv::UIBagWindow>();
  ASSERT_NE(bag, nullptr);
  const auto shown = [&] {
    std::vector<std::string> rows;
    // The window may keep empty or inactive entries in its list, so only rows with an active
    // object count as shown.
    for (const auto& row : bag->items)
      if (row && row->GetObject().IsActiveSelf())
        rows.push_back(row->txtId->GetText() + " " + row->txtName->GetText() + " " +
                       row->txtCount->GetText());
    return rows;
  };
  EXPECT_EQ(shown(), (std::vector<std::string>{"3 Bread 4", "7 Relic 2"})) << "10015 is not a bag item";
  // As after reading back a record that no longer holds the item.
  screens.sailing.data.props().m_dicProps.erase(7);
  // The item was erased straight from the stored props, so the window is hidden and shown again to
  // make it fill its rows from the new contents. Two rows existed, one is needed, and the other
  // has to be switched off.
  bag->Hide();
  bag->Show();
  EXPECT_EQ(shown(), (std::vector<std::string>{"3 Bread 4"})) << "the item left the bag";
  EXPECT_EQ(bag->items.size(), 2u) << "the spare row is kept, hidden";
}

TEST_F(DebugToolsTest, TheTestBattleWindowKeepsThirtyRowsAndRenumbersAfterARemoval) {
  auto* window = tv::UI::instance->ShowWindow<tv::UITestFighterWindow>();
  ASSERT_NE(window, nullptr);
  // One click more than the limit: the first 30 add a row each and the last is refused.
  for (int i = 0; i < 31; ++i) window->OnClickAdd_Left();
  EXPECT_EQ(window->listLeftItem.size(), 30u);
  window->listLeftItem[4]->OnClickAddItem();
  EXPECT_EQ(window->listLeftItem.size(), 30u) << "the insert button is refused too";
  EXPECT_EQ(window->txtLeftNum->GetText(), "30");

  // 30 rows less 27 leaves the three that the rest of the test works on.
  for (int i = 0; i < 27; ++i) window->OnClickDec_Left();
  ASSERT_EQ(window->listLeftItem.size(), 3u);
  window->listLeftItem[0]->inputId->SetText("10001");
  window->listLeftItem[1]->inputId->SetText("12000");
  window->listLeftItem[2]->inputId->SetText("13000");
  // The row already took 13000 from the text before, so this shows that bad text keeps the last
  // good id instead of falling back to zero or to 13.
  window->listLeftItem[2]->inputId->SetText("x13");
  EXPECT_EQ(window->listLeftItem[2]->roleId, 13000) << "text that is no number leaves the id";
  // Removes 10001, which leaves 12000 and 13000. The row with 13000 moves from index 2 to 1, and
  // its own itemIndex has to follow, because the row buttons act on their position.
  window->listLeftItem[0]->OnClickDecItem();
  EXPECT_EQ(window->listLeftItem[1]->itemIndex, 1);
  // Copies the row at index 0, so 12000 appears again at index 1 and 13000 moves down to index 2.
  window->listLeftItem[0]->OnClickAddItem();
  std::vector<int32_t> ids;
  for (const auto& row : window->listLeftItem) ids.push_back(row->roleId);
  EXPECT_EQ(ids, (std::vector<int32_t>{12000, 12000, 13000})) << "the copy lands right below its row";
  // The order on screen comes from the transform's place among its siblings, so it has to agree
  // with the list as well.
  EXPECT_EQ(window->listLeftItem[1]->GetTransform().ChildIndex(), 1);
}

TEST_F(DebugToolsTest, TheTestBattleDropsIdsOutsideTheRangesAndRefusesAnEmptySide) {
  struct Case {
    int32_t id;
    bool valid;
  };
  // Each pair sits on both sides of a boundary: ids from 10000 to 19999 and from 50000 to 99999
  // pass, both ends included, and the gap between them does not.
  for (const Case c : {Case{9999, false},
                       {10000, true},
                       {19999, true},
                       {20000, false},
                       {49999, false},
                       {50000, true},
                       {99999, true},
                       {100000, false}})
    EXPECT_EQ(tv::UITestFighterWindow::CheckRoleId(c.id), c.valid) << c.id;

  auto* window = tv::UI::instance->ShowWindow<tv::UITestFighterWindow>();
  ASSERT_NE(window, nullptr);
  window->OnClickAdd_Left();
  window->listLeftItem[0]->inputId->SetText("20000");
  window->OnClickAdd_Right();
  log().Clear();
  window->OnClickStartBattle();
  // 20000 is the first id past the lower range. Its row is dropped with this error, and since it
  // was the only row on the left, that side is empty and the battle does not start.
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "错误：左方，无效id20000"));
  EXPECT_TRUE(tv::UI::instance->IsWindowVisible<tv::UITestFighterWindow>()) << "an all-invalid side is empty";
  EXPECT_FALSE(tv::BattleUtil::is_Test);
}

}  // namespace
