// The console's debug command over the debug console service, and tap --at.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ConsoleTestSupport.h"

#if TV_DEBUG_TOOLS
#include "engine/debug/DebugConsole.h"
#include "engine/platform/PluginSimulation.h"

namespace console_test {
namespace {

// Drives the debug command through console.Execute against a DebugConsole whose options are bound
// to this fixture's own fields. The constructor registers the options with lambdas over those
// fields, so a console write lands in a plain member the test can compare, and a console read goes
// back through the same member. The tests cover the working forms, the refused ones, and the
// outcomes kept by the PluginSimulation service. They are built only where TV_DEBUG_TOOLS is set.
class ConsoleDebugTest : public ConsoleTest {
 protected:
  ConsoleDebugTest() {
    debug.AddInteger(
        "用户等级", "用户信息", 401, [this] { return level; }, [this](int32_t v) { level = v; });
    debug.AddButton("全部解锁", "功能解锁", 201, [this] {
      ++presses;
      // A value changed behind the console's back.
      state = "初始化成功";
      debug.OnPropertyChanged("初始化结果");
    });
    debug.AddReadOnlyText("初始化结果", "谷歌支付", 10002, [this] { return state; });
    debug.AddText(
        "备注", "用户信息", 402, [this] { return note; }, [this](const std::string& v) { note = v; });
  }

  // Member initialisers run before the constructor body, so the reference is bound before the
  // first Add call uses it.
  engine::DebugConsole& debug = runtime().Service<engine::DebugConsole>();
  int32_t level = 1;
  int32_t presses = 0;
  std::string state = "未初始化";
  std::string note;
};

TEST_F(ConsoleDebugTest, ListGetSetAndPressWorkByNameOrListNumber) {
  EXPECT_FALSE(debug.IsPanelShown());
  // Registration order was 401, 201, 10002, 402, but the expected lines run 201, 401, 402, 10002.
  EXPECT_EQ(console.Execute("debug list").output,
            "1 [功能解锁] 全部解锁 (button)\n2 [用户信息] 用户等级 = 1\n3 [用户信息] 备注 = \n"
            "4 [谷歌支付] 初始化结果 = 未初始化\n");
  EXPECT_TRUE(debug.IsPanelShown());
  // A category filter keeps the numbers of the full list, so 2 and 3 stay valid for the set below.
  EXPECT_EQ(console.Execute("debug list 用户信息").output,
            "2 [用户信息] 用户等级 = 1\n3 [用户信息] 备注 = \n");

  tv::app::CommandResult set = console.Execute("debug set 2 5");
  EXPECT_TRUE(set.ok);
  // rfind with position 0 is a prefix test, which leaves the text after the bracket unchecked.
  EXPECT_EQ(set.output.rfind("set 用户等级 = 5 (", 0), 0u) << set.output;
  EXPECT_EQ(level, 5);
  EXPECT_EQ(console.Execute("debug get 用户等级").output, "用户等级 = 5\n");
  // The value is the rest of the line: the inner double space survives and the trailing space
  // goes.
  EXPECT_TRUE(console.Execute("debug set 备注 two  words ").ok);
  EXPECT_EQ(note, "two  words");

  const tv::app::CommandResult press = console.Execute("debug press 全部解锁");
  EXPECT_TRUE(press.ok);
  EXPECT_EQ(presses, 1);
  // The newline in front requires the changed value on a line of its own after the first.
  EXPECT_NE(press.output.find("\n初始化结果 = 初始化成功\n"), std::string::npos) << press.output;
}

TEST_F(ConsoleDebugTest, RefusalsAreOneLineAndChangeNothing) {
  struct Case {
    const char* line;
    const char* output;
  };
  // 5x has trailing text, and 9999999999 is above the 32-bit maximum of 2147483647. Both must be
  // refused whole, with no partial or clamped value stored.
  const Case cases[] = {
      {"debug set 初始化结果 x", "初始化结果 is read only\n"},
      {"debug set 用户等级 5x", "用户等级 takes a 32-bit whole number, not \"5x\"\n"},
      {"debug set 用户等级 9999999999", "用户等级 takes a 32-bit whole number, not \"9999999999\"\n"},
      {"debug press 用户等级", "用户等级 is a value, not a button\n"},
      {"debug get 全部解锁", "全部解锁 is a button (press it)\n"},
      {"debug set 没有 1", "no debug option named \"没有\"\n"},
      {"debug press 9", "no debug option named \"9\"\n"},
      {"debug list 没有", "no debug option in the category \"没有\"\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const tv::app::CommandResult result = console.Execute(c.line);
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.output, c.output);
  }
  EXPECT_EQ(level, 1);
  EXPECT_EQ(presses, 0);
  EXPECT_FALSE(console.Execute("debug").ok);
  EXPECT_FALSE(console.Execute("debug set 用户等级").ok);
}

TEST_F(ConsoleDebugTest, OutcomesOfTheSimulatedPlatformAreSetAndRead) {
  EXPECT_EQ(console.Execute("debug outcome billing.purchase").output,
            "outcome billing.purchase is not set\n");
  EXPECT_EQ(console.Execute("debug outcome billing.purchase cancel").output,
            "outcome billing.purchase = cancel\n");
  // Reads the service directly, so the console can't pass by merely echoing its argument.
  EXPECT_EQ(runtime().Service<engine::PluginSimulation>().FindOutcome("billing.purchase"), "cancel");
  EXPECT_EQ(console.Execute("debug outcome billing.purchase").output, "outcome billing.purchase = cancel\n");
}

}  // namespace
}  // namespace console_test
#endif
