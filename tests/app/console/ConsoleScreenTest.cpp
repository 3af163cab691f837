// The screen as text: visible windows top first with their shown elements, the input lock and red dots.
#include <gtest/gtest.h>

#include <string>

#include "ConsoleTestSupport.h"
#include "app/console/ScreenReader.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "ui/LockWindow.h"
#include "ui/RedDotComponent.h"

namespace console_test {
namespace {

// Compares the screen command's whole output with fixed text, so order, indentation and wording
// all count. The two constants hold the menu and the popup as first opened, and the tests join
// them or add lines to them as windows, locks and red dots change. Quotes and line breaks inside a
// label are expected in escaped form, which keeps each element on one line.
const std::string kMenu =
    "ConsoleMenuWindow (Normal layer)\n"
    "  \"Harbour \\\"North\\\"\"\n"
    "    button \"Play\"\n"
    "    button BtnIcon\n"
    "    button \"Later\" (not interactable)\n"
    "    input NameField \"\"\n"
    "    toggle TglMusic \"Music\" on\n"
    "    list List: 2 items\n"
    "        button \"Take\"\n"
    "        button \"Take\"\n";

const std::string kPopup =
    "ConsolePopupWindow (Top layer)\n"
    "    \"Sail now?\\nThe tide is high.\"\n"
    "    button \"OK\"\n";

TEST_F(ConsoleTest, ScreenListsTheVisibleWindowsTopLayerFirstWithWhatTheyShow) {
  EXPECT_EQ(console.Execute("screen").output, "no window is visible\n");
  Open("ConsoleMenuWindow");
  const tv::app::CommandResult menu = console.Execute("screen");
  EXPECT_TRUE(menu.ok);
  EXPECT_EQ(menu.output, kMenu);

  // A window below a full-screen one is still drawn, so it is still listed.
  Open("ConsolePopupWindow");
  // The popup is opened second but comes first, since its layer is the upper one.
  EXPECT_EQ(console.Execute("screen").output, kPopup + kMenu);
  EXPECT_EQ(console.Execute("screen").output, kPopup + kMenu) << "same state, same text";

  ui().HideWindow("ConsolePopupWindow");
  // Frames are run after the hide and before the next screen text is read.
  console.RunUntilIdle(5);
  MenuPart<engine::InputField>("Panel/NameField").SetText("Ann");
  MenuPart<engine::Toggle>("Panel/TglMusic").SetIsOn(false);
  // Hiding one of the two rows must lower the count and switch the wording to "1 item".
  Menu("Panel/List/Content/Item1").SetActive(false);
  const std::string changed = console.Execute("screen").output;
  // The three lines are searched as one block, so they must also follow each other directly.
  EXPECT_NE(
      changed.find("    input NameField \"Ann\"\n    toggle TglMusic \"Music\" off\n    list List: 1 item\n"),
      std::string::npos)
      << changed;
  EXPECT_EQ(changed.find("ConsolePopupWindow"), std::string::npos) << "a hidden window is not listed";
}

TEST_F(ConsoleTest, ScreenShowsTheInputLockWhileHeldAndTheRedDotsWithACount) {
  Open("ConsoleMenuWindow");
  // Two holders at once: the lock line must name both, in the order they locked.
  tv::LockWindow::instance->Lock("UIShopWindow");
  tv::LockWindow::instance->Lock("UIBagWindow");
  tv::RedDotComponent::instance->SetRedDotValue("Crew/CrewCollect", 2);
  // A dot set to zero must not be listed, which is why Shop is missing from the expected text.
  tv::RedDotComponent::instance->SetRedDotValue("Shop", 0);
  tv::RedDotComponent::instance->SetRedDotValue("Sailing/MonthCard", 1);
  EXPECT_EQ(console.Execute("screen").output, kMenu +
                                                  "input lock: held by UIShopWindow, UIBagWindow\n"
                                                  "red dots:\n"
                                                  "  Crew/CrewCollect 2\n"
                                                  "  Sailing/MonthCard 1\n");
  // Releases the lock and zeroes the dots, after which both sections must vanish, headings
  // included.
  tv::LockWindow::instance->Clear();
  tv::RedDotComponent::instance->SetRedDotValue("Crew/CrewCollect", 0);
  tv::RedDotComponent::instance->SetRedDotValue("Sailing/MonthCard", 0);
  EXPECT_EQ(console.Execute("screen").output, kMenu);
}

}  // namespace
}  // namespace console_test
