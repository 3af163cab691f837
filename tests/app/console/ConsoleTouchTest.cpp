// Touching by name: which object a target names, taps through the interface camera, what covers a
// target, typing, dragging, holding and the back key, each settling before it answers.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "ConsoleTestSupport.h"
#include "app/console/ScreenReader.h"
#include "app/console/TargetFinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "ui/LockWindow.h"

namespace console_test {
namespace {

// Runs console touch commands against the fixture windows and checks the reply text together with
// what happened to the widgets. The constructor shows ConsoleMenuWindow, so a test starts with
// that window fully open; tests that need a cover put ConsolePopupWindow on top. Click counters
// hang on real button events, so a reply claiming success is not enough. Refusals go through
// ExpectRefused, which also checks that the frame count stood still.
class ConsoleTouchTest : public ConsoleTest {
 protected:
  // Open needs the console, which the base class has built, along with the registered window
  // types, before this body runs.
  ConsoleTouchTest() { Open("ConsoleMenuWindow"); }

  // Counts the button's clicks.
  int& Clicks(const char* path) {
    int& count = clicks_.emplace_back(0);
    // The listener is added beside those already there, so a test can count clicks and still
    // attach its own action to the same button.
    MenuPart<engine::Button>(path).onClick.Add([&count] { ++count; });
    return count;
  }

  // Full paths come back even for a shortened target, in the finder's order, so comparing the
  // vectors checks the order and the number of matches too.
  std::vector<std::string> Found(const std::string& target) {
    std::vector<std::string> paths;
    for (const engine::Object* object : tv::app::TargetFinder::Find(target))
      paths.push_back(tv::app::ScreenReader::PathOf(*object));
    return paths;
  }

  // A deque because growing it at the end leaves references to earlier elements valid; Clicks
  // hands out such references and the listeners keep them.
  std::deque<int> clicks_;
};

// Path steps may skip levels, so one short path can reach several objects, while an empty step, as
// in a doubled or trailing slash, matches nothing.
TEST_F(ConsoleTouchTest, TargetsArePathsFromAShownWindowOrButtonLabels) {
  using Paths = std::vector<std::string>;
  // An empty list means the target finds nothing. The Label row matches by object name at
  // different depths and leaves out the label of the hidden Item3.
  const struct {
    const char* target;
    Paths found;
  } cases[] = {
      {"Play", {"ConsoleMenuWindow/Panel/BtnPlay"}},
      {"ConsoleMenuWindow/Panel/BtnPlay", {"ConsoleMenuWindow/Panel/BtnPlay"}},
      {"ConsoleMenuWindow/BtnPlay", {"ConsoleMenuWindow/Panel/BtnPlay"}},
      {"ConsoleMenuWindow/Panel/Item1", {"ConsoleMenuWindow/Panel/List/Content/Item1"}},
      {"ConsoleMenuWindow", {"ConsoleMenuWindow"}},
      {"Take", {"ConsoleMenuWindow/Panel/List/Content/Item1", "ConsoleMenuWindow/Panel/List/Content/Item2"}},
      {"ConsoleMenuWindow/Label",
       {"ConsoleMenuWindow/Panel/BtnPlay/Label", "ConsoleMenuWindow/Panel/BtnLater/Label",
        "ConsoleMenuWindow/Panel/TglMusic/Label", "ConsoleMenuWindow/Panel/List/Content/Item1/Label",
        "ConsoleMenuWindow/Panel/List/Content/Item2/Label"}},
      {"BtnPlay", {}},  // a button with a label goes by its label
      {"BtnIcon", {"ConsoleMenuWindow/Panel/BtnIcon"}},
      {"Boo", {}},  // under a canvas group with alpha 0
      {"ConsoleMenuWindow/Ghost/BtnGhost", {}},
      {"ConsoleMenuWindow/Panel/Secret", {}},  // inactive
      {"ConsoleMenuWindow/Panel/List/Content/Item3", {}},
      {"ConsolePopupWindow/BtnOk", {}},  // loaded nowhere yet
      {"ConsoleMenuWindow//BtnPlay", {}},
      {"ConsoleMenuWindow/", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(Found(c.target), c.found) << c.target;
}

TEST_F(ConsoleTouchTest, TapReachesTheButtonThroughTheInterfaceCameraAndSettles) {
  int& plays = Clicks("Panel/BtnPlay");
  // Opening a window from inside the click gives the tap something to wait for; without it the
  // checks on the lock and on idleness would prove little.
  MenuPart<engine::Button>("Panel/BtnPlay").onClick.Add([this] { ui().ShowWindow("ConsolePopupWindow"); });
  const tv::app::CommandResult result = console.Execute("tap Play");
  EXPECT_TRUE(result.ok) << result.output;
  EXPECT_EQ(plays, 1);
  // The popup's opening runs under the lock; the tap answers once it has finished.
  EXPECT_TRUE(lock().lockSet.empty());
  EXPECT_TRUE(console.IsIdle());
  // A result of 0 from rfind with start 0 means the text is a prefix: the reading lists the Top
  // layer's window before the menu under it.
  EXPECT_EQ(console.Execute("screen").output.rfind("ConsolePopupWindow (Top layer)\n", 0), 0u);
  EXPECT_TRUE(result.output.starts_with("tapped ConsoleMenuWindow/Panel/BtnPlay (")) << result.output;
  EXPECT_GT(result.output.find("frames)"), 0u);

  // Clicks looks inside ConsoleMenuWindow, so the popup's button gets its counter by hand, from
  // the same deque. The popup has to be open by now for FindWindow to reach it.
  int& ok = clicks_.emplace_back(0);
  ui().FindWindow("ConsolePopupWindow")
      ->GetTransform()
      .Child("Panel/BtnOk")
      ->GetObject()
      .GetComponent<engine::Button>()
      ->onClick.Add([&ok] { ++ok; });
  EXPECT_TRUE(console.Execute("tap ConsolePopupWindow/BtnOk").ok);
  EXPECT_EQ(ok, 1);
}

TEST_F(ConsoleTouchTest, ATapOnACoveredTargetNamesWhatWasHitInstead) {
  int& plays = Clicks("Panel/BtnPlay");
  Open("ConsolePopupWindow");
  // The popup's mask lies over the whole screen, so the touch aimed at Play lands on the mask and
  // the command fails although the target itself was found.
  tv::app::CommandResult result = console.Execute("tap Play");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.output,
            "the tap on ConsoleMenuWindow/Panel/BtnPlay hit ConsolePopupWindow/Mask instead (2 frames)\n");
  EXPECT_EQ(plays, 0);

  // With --at the touch lands there all the same, as a finger would, and the reply names what took it.
  result = console.Execute("tap --at Play");
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.output,
            "tapped at ConsoleMenuWindow/Panel/BtnPlay, taken by ConsolePopupWindow/Mask (2 frames)\n");
  EXPECT_EQ(plays, 0);

  // Holding the lock puts its blocker above the popup as well, so even the popup's own button
  // cannot be reached; the key passed here is the holder named in the reply.
  lock().Lock("ConsolePopupWindow");
  // Emptied so that the error line looked for below can come from this tap alone.
  log().Clear();
  result = console.Execute("tap OK");
  EXPECT_FALSE(result.ok);
  EXPECT_TRUE(
      result.output.starts_with("the tap on ConsolePopupWindow/Panel/BtnOk hit UIRoot/LockWindow (the input "
                                "lock, held by ConsolePopupWindow) "
                                "instead ("))
      << result.output;
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "当前锁ConsolePopupWindow"))
      << "the tap reached the blocker";

  // Typing needs the field to be reachable; a covered one is left alone.
  lock().Clear();
  result = console.Execute("type ConsoleMenuWindow/NameField Bo");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(
      result.output,
      "ConsoleMenuWindow/Panel/NameField is covered by ConsolePopupWindow/Mask, so nothing was typed\n");
  EXPECT_EQ(MenuPart<engine::InputField>("Panel/NameField").GetText(), "");
}

TEST_F(ConsoleTouchTest, TargetsThatNameNothingOrSeveralChangeNothing) {
  // Both rows are counted, so a tap that quietly picked either one of the two matches would show.
  int& first = Clicks("Panel/List/Content/Item1");
  int& second = Clicks("Panel/List/Content/Item2");
  ExpectRefused(
      "tap Take",
      "\"Take\" matches 2 objects (name one by its path): ConsoleMenuWindow/Panel/List/Content/Item1, "
      "ConsoleMenuWindow/Panel/List/Content/Item2");
  EXPECT_EQ(first + second, 0);
  ExpectRefused("tap Sail", "nothing shown matches \"Sail\"");
  ExpectRefused("tap ConsoleMenuWindow/Panel/Secret",
                "nothing shown matches \"ConsoleMenuWindow/Panel/Secret\"");
  // The label does find an object here; the refusal comes from the kind of object, not from the
  // search.
  ExpectRefused("type Play x", "ConsoleMenuWindow/Panel/BtnPlay is no input field");
  ExpectRefused("tap", "usage: tap [--at] TARGET");
  // NameField is read as the target, which leaves no text to type.
  ExpectRefused("type NameField", "usage: type TARGET TEXT");
  // The path tells apart the two rows that share a label, and the count of 1 also shows that the
  // refused taps left no click behind.
  EXPECT_TRUE(console.Execute("tap ConsoleMenuWindow/Item2").ok);
  EXPECT_EQ(second, 1);
}

TEST_F(ConsoleTouchTest, TypeReplacesTheFieldsTextAndEndsTheEdit) {
  auto& field = MenuPart<engine::InputField>("Panel/NameField");
  std::vector<std::string> ended;
  field.onEndEdit.Add([&ended](const std::string& text) { ended.push_back(text); });
  // Unquoted text keeps the two blanks inside it and loses the two at its end.
  const tv::app::CommandResult result = console.Execute("type ConsoleMenuWindow/NameField Old  Salt  ");
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.output,
            "typed into ConsoleMenuWindow/Panel/NameField, which now reads \"Old  Salt\" (1 frame)\n");
  // The quoted text has 14 characters: a blank, Captain, a blank, Hook and a blank. The first 12
  // end after Hoo.
  EXPECT_EQ(console.Execute("type ConsoleMenuWindow/NameField \" Captain Hook \"").output,
            "typed into ConsoleMenuWindow/Panel/NameField, which now reads \" Captain Hoo\" (1 frame)\n")
      << "quoted blanks kept, then the field's limit of 12";
  // A quoted empty text is a valid argument that clears the field, and it still ends an edit,
  // which gives the third entry below.
  EXPECT_TRUE(console.Execute("type ConsoleMenuWindow/NameField \"\"").ok);
  EXPECT_EQ(ended, (std::vector<std::string>{"Old  Salt", " Captain Hoo", ""}));
  EXPECT_FALSE(field.IsFocused());

  // The field was left empty by the last command, so an empty text at the end shows that Bo did
  // not get in.
  field.SetInteractable(false);
  ExpectRefused("type ConsoleMenuWindow/NameField Bo",
                "ConsoleMenuWindow/Panel/NameField is not interactable, so nothing was typed");
  EXPECT_EQ(field.GetText(), "");
}

TEST_F(ConsoleTouchTest, DragMovesTheScrollListByScreenPixels) {
  // The target is the list, but what moves is its Content child, so that is where the position is
  // read.
  auto* content = engine::RectTransform::Of(Menu("Panel/List/Content"));
  const float before = content->AnchoredPosition().y;
  const tv::app::CommandResult result = console.Execute("drag ConsoleMenuWindow/List 0 -200");
  EXPECT_TRUE(result.ok) << result.output;
  EXPECT_TRUE(result.output.starts_with("dragged ConsoleMenuWindow/Panel/List by (0, -200) ("))
      << result.output;
  // The screen is the reference resolution, so screen pixels are interface units. The list follows the
  // finger from the first move past the drag threshold, a tenth of the way.
  EXPECT_NEAR(content->AnchoredPosition().y - before, -180.0f, 0.01f);
  ExpectRefused("drag ConsoleMenuWindow/List 0", "usage: drag TARGET DX DY");
  ExpectRefused("drag ConsoleMenuWindow/List 0 up", "DY must be a number of pixels, not \"up\"");
}

TEST_F(ConsoleTouchTest, HoldPressesForTheFramesAndReleases) {
  auto& button = MenuPart<engine::Button>("Panel/BtnPlay");
  int& plays = Clicks("Panel/BtnPlay");
  // Half a second at 60 frames a second is 30 frames, and the reply counts one more.
  const tv::app::CommandResult result = console.Execute("hold Play 0.5");
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.output, "held ConsoleMenuWindow/Panel/BtnPlay for 0.5 s (31 frames)\n");
  EXPECT_EQ(plays, 1) << "pressed and released over the button";
  EXPECT_FALSE(button.IsPointerDown());
  // The range leaves out 0 and includes 60. A value outside it is refused before a frame runs, so
  // the button is not pressed.
  ExpectRefused("hold Play 0", "SECONDS must be above 0 and at most 60 s, not \"0\"");
  ExpectRefused("hold Play 61", "SECONDS must be above 0 and at most 60 s, not \"61\"");
}

TEST_F(ConsoleTouchTest, BackClosesTheTopWindowButDoesNothingInTheLoginScene) {
  Open("ConsolePopupWindow");
  const tv::app::CommandResult result = console.Execute("back");
  EXPECT_TRUE(result.ok);
  EXPECT_TRUE(result.output.starts_with("pressed the back key (")) << result.output;
  // A closed window can still be found by name, so the check is on its visibility.
  EXPECT_FALSE(ui().FindWindow("ConsolePopupWindow")->IsVisible()) << "closed, its animation finished";
  EXPECT_TRUE(console.IsIdle());

  runtime().SwitchActiveScene("Login");
  // Read after the scene switch, so the comparison covers the back command alone.
  const int64_t frame = runtime().FrameCount();
  EXPECT_EQ(console.Execute("back").output, "the back key does nothing in the Login scene\n");
  EXPECT_EQ(runtime().FrameCount(), frame);
}

}  // namespace
}  // namespace console_test
