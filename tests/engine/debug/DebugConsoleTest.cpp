/*
 * Exercises a console that lists, reads, sets and presses registered members. The fixture binds
 * one member of each kind to a plain Values struct through getter and setter lambdas, so a test
 * can compare what the console reports with what really changed. Members are looked up with Find
 * and then handed to Set, Press or ValueText. Change notices are queued as text lines until they
 * are taken.
 */
#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/debug/DebugConsole.h"

namespace engine {
namespace {

struct Values {
  int32_t number = 7;
  bool flag = false;
  int32_t period = 0;
  std::string text = "未获取";
  int32_t presses = 0;
};

class DebugConsoleTest : public ::testing::Test {
 protected:
  // Registration order differs from the sort numbers on purpose, and the group letters do not
  // follow them either. The lambdas capture this and read values only when called.
  DebugConsoleTest() : console(runtime) {
    console.AddButton("press", "b", 20, [this] { ++values.presses; });
    console.AddInteger(
        "number", "a", 10, [this] { return values.number; }, [this](int32_t v) { values.number = v; });
    console.AddFlag(
        "flag", "a", 10, [this] { return values.flag; }, [this](bool v) { values.flag = v; });
    console.AddEnumeration(
        "period", "c", 5, {{"dayTime", 0}, {"sunset", 1}, {"night", 2}}, [this] { return values.period; },
        [this](int32_t v) { values.period = v; });
    console.AddText(
        "text", "c", 30, [this] { return values.text; }, [this](const std::string& v) { values.text = v; });
    console.AddReadOnlyText("shown", "c", 30, [this] { return values.text; });
  }

  // Declared before console, which is constructed from it and so must be destroyed first.
  Runtime runtime;
  DebugConsole console;
  Values values;
};

TEST_F(DebugConsoleTest, ListsBySortNumberKeepingRegistrationOrderOnTiesAndFindsByNameOrNumber) {
  std::vector<std::string> names;
  for (const DebugConsole::Member* member : console.List()) names.push_back(member->name);
  // Sorted by number: 5, 10, 10, 20, 30, 30. Ties keep the order of registration, and group "c"
  // comes first here, so groups play no part.
  EXPECT_EQ(names, (std::vector<std::string>{"period", "number", "flag", "press", "text", "shown"}));
  EXPECT_EQ(console.Find("flag")->name, "flag");
  // Numbers are places in the sorted list counted from 1, so 0 and 7 are both outside the six
  // members.
  EXPECT_EQ(console.Find("3")->name, "flag");
  EXPECT_EQ(console.Find("6")->name, "shown");
  EXPECT_EQ(console.Find("0"), nullptr);
  EXPECT_EQ(console.Find("7"), nullptr);
  EXPECT_EQ(console.Find("nothing"), nullptr);
}

TEST_F(DebugConsoleTest, SetsParseAsTypedAndRefuseWithoutChangingAnything) {
  struct Case {
    const char* member;
    const char* text;
    bool ok;
    const char* shown;  // the member's value text afterwards
  };
  // The rows build on each other: a refused row must still show the value the last accepted one
  // left. 2147483648 is one above the int32_t range, an enumeration takes an exact name or a
  // listed number, and "shown" is empty because it reads the text cleared two rows earlier.
  const Case cases[] = {
      {"number", "42", true, "42"},
      {"number", "-2147483648", true, "-2147483648"},
      {"number", "2147483648", false, "-2147483648"},
      {"number", "4x", false, "-2147483648"},
      {"number", "", false, "-2147483648"},
      {"flag", "true", true, "true"},
      {"flag", "0", true, "false"},
      {"flag", "1", true, "true"},
      {"flag", "yes", false, "true"},
      {"period", "night", true, "night"},
      {"period", "1", true, "sunset"},
      {"period", "3", false, "sunset"},
      {"period", "Night", false, "sunset"},
      {"text", "a b  c", true, "a b  c"},
      {"text", "", true, ""},
      {"shown", "x", false, ""},
      {"press", "1", false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.member) + " <- \"" + c.text + "\"");
    const DebugConsole::Member* member = console.Find(c.member);
    ASSERT_NE(member, nullptr);
    // Fresh for each row, so a message from an earlier refusal cannot pass for this one's.
    std::string error;
    EXPECT_EQ(console.Set(*member, c.text, error), c.ok);
    EXPECT_EQ(error.empty(), c.ok);
    EXPECT_EQ(DebugConsole::ValueText(*member), c.shown);
  }
  EXPECT_EQ(values.presses, 0);
}

TEST_F(DebugConsoleTest, PressRunsOnlyButtonsAndChangedValuesQueueTheirLines) {
  std::string error;
  EXPECT_TRUE(console.Press(*console.Find("press"), error));
  EXPECT_FALSE(console.Press(*console.Find("number"), error));
  EXPECT_EQ(values.presses, 1);

  values.text = "初始化成功";
  values.number = 3;
  console.OnPropertyChanged("shown");
  console.OnPropertyChanged("number");
  console.OnPropertyChanged("press");
  console.OnPropertyChanged("unknown");
  // Lines come in the order of the notices. A read-only member gets one too; a button or an
  // unknown name gets none.
  EXPECT_EQ(console.TakeChangeLines(), (std::vector<std::string>{"shown = 初始化成功", "number = 3"}));
  EXPECT_TRUE(console.TakeChangeLines().empty());
}

TEST_F(DebugConsoleTest, ThePanelReadsTheScaleSettingAtEachShow) {
  runtime.SetDebugConsoleScale(3.0f);
  EXPECT_FALSE(console.IsPanelShown());
  console.ShowPanel();
  EXPECT_TRUE(console.IsPanelShown());
  EXPECT_EQ(console.PanelScale(), 3.0f);
  console.HidePanel();
  runtime.SetDebugConsoleScale(1.5f);
  // A hidden panel keeps the scale of its last show; the new setting counts from the next
  // ShowPanel.
  EXPECT_EQ(console.PanelScale(), 3.0f);
  console.ShowPanel();
  EXPECT_EQ(console.PanelScale(), 1.5f);
}

}  // namespace
}  // namespace engine
