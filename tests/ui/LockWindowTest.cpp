// The input lock: one hold per Lock, the blocker up exactly while a hold is left, and a click on it
// naming every hold instead of reaching the window below.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputInjector.h"
#include "engine/ui/RectTransform.h"

namespace ui_window_tests {
namespace {

using Names = std::vector<std::string>;

class LockWindowTest : public WindowTest {
 protected:
  // Boots in the constructor, so the UI is up before either test body makes its first call.
  LockWindowTest() { windows.Boot(); }
};

TEST_F(LockWindowTest, TheBlockerIsUpExactlyWhileAHoldIsLeft) {
  EXPECT_FALSE(Locked()) << "inactive from creation";
  struct Step {
    const char* action;  // "+name" locks, "-name" unlocks, "clear"
    Names held;
  };
  // Each row starts from the holds the row above left, so the order of rows matters. Two locks of
  // A need two unlocks, unlocking a name that is not held changes nothing, and from B, A, B one
  // unlock of B takes the earliest and leaves A, B.
  const Step steps[] = {
      {"+A", {"A"}}, {"+A", {"A", "A"}}, {"-A", {"A"}},      {"-B", {"A"}},           {"-A", {}},
      {"-A", {}},    {"+B", {"B"}},      {"+A", {"B", "A"}}, {"+B", {"B", "A", "B"}}, {"-B", {"A", "B"}},
      {"clear", {}},
  };
  for (const Step& step : steps) {
    const std::string action = step.action;
    if (action == "clear")
      lock().Clear();
    else if (action[0] == '+')
      lock().Lock(action.substr(1));
    else
      lock().Unlock(action.substr(1));
    EXPECT_EQ(lock().lockSet, step.held) << action;
    // The blocker must follow the list after each step: still up after the first -A with one A
    // left, down after the second.
    EXPECT_EQ(Locked(), !step.held.empty()) << action;
  }
}

TEST_F(LockWindowTest, AClickOnTheBlockerNamesEveryHoldAndReachesNothingBelow) {
  tv::UIWindow* window = ui().ShowWindow("TestNormalA");
  engine::Object* buttonObject = engine::CreateUIObject(runtime(), "Button", &window->GetObject());
  engine::RectTransform::Of(*buttonObject)->SetSizeDelta({400, 400});
  buttonObject->AddComponent<engine::Image>();
  int clicks = 0;
  buttonObject->AddComponent<engine::Button>()->onClick.Add([&clicks] { ++clicks; });
  engine::InputInjector input(runtime());

  for (const char* name : {"A", "B", "A"}) lock().Lock(name);
  // The same point is tapped again at the end of the test. That later tap does click the button,
  // which shows that the zero clicks here come from the lock and not from a miss.
  input.Tap({540, 960});
  Frames(2);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(log().Texts(engine::LogLevel::Error), (Names{"当前锁A", "当前锁B", "当前锁A"}));

  lock().Clear();
  // Drops the three errors of the first tap, or the final empty check would fail on them.
  log().Clear();
  input.Tap({540, 960});
  Frames(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(log().Texts(engine::LogLevel::Error).empty());
}

}  // namespace
}  // namespace ui_window_tests
