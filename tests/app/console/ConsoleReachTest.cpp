// What a script can reach: every control that takes a touch, whatever component takes it; siblings of one
// name told apart by their place; input fields, toggles and lists by the name the screen shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ConsoleTestSupport.h"
#include "app/console/ScreenReader.h"
#include "app/console/TargetFinder.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "progression/RegisterTypes.h"
#include "progression/UIFunction.h"
#include "ui/RepeatButton.h"
#include "ui/UITouch.h"

namespace console_test {
namespace {

// Checks which objects console lines can address and that a tap, type or drag reaches the right
// component. The fixture registers the progression types before it opens the deck window, whose
// gated entry needs them. Tests hang counters on the controls' callbacks, run console lines, then
// compare the counters and the text of the screen command. One test hides siblings step by step,
// so its later expectations depend on the earlier steps.
class ConsoleReachTest : public ConsoleTest {
 protected:
  ConsoleReachTest() {
    // The deck's feature-gated entry is an unlock widget.
    tv::progression::RegisterTypes();
    Open("ConsoleDeckWindow");
  }

  engine::Object& Deck(const char* path) { return Part("ConsoleDeckWindow", path); }
  // The shown Star buttons, in order.
  std::vector<engine::Button*> Stars() {
    // Looks only at direct children of Panel. The pointers are taken once, so a caller can still
    // use them after hiding a star, while a new call would leave that star out.
    std::vector<engine::Button*> stars;
    for (engine::Object* child : Deck("Panel").Children())
      if (child->Name() == "Star" && child->IsActiveSelf())
        stars.push_back(child->GetComponent<engine::Button>());
    return stars;
  }
};

// Quoted entries go by the text they show, unquoted ones by object name. The Star[3] line has to
// stay last, because a test below cuts the string there to get the text for two stars.
const std::string kDeck =
    "ConsoleDeckWindow (Normal layer)\n"
    "    button \"+\"\n"
    "    button \"Harbour\"\n"
    "    button Catcher\n"
    "    \"See the map\"\n"
    "    button Star[1]\n"
    "    button Star[2]\n"
    "    button Star[3]\n";

TEST_F(ConsoleReachTest, ControlsThatTakeTouchesThroughOtherComponentsAreButtonsTheTapReaches) {
  EXPECT_EQ(console.Execute("screen").output, kDeck) << "a rich text that takes no rays stays a label";

  // One counter per receiving component, so a tap delivered to the wrong one shows up as a wrong
  // pair of counts.
  int clicks = 0;
  int gates = 0;
  int catches = 0;
  Deck("Panel/Hold").GetComponent<tv::RepeatButton>()->onClick.Add([&clicks] { ++clicks; });
  Deck("Panel/Entry").GetComponent<tv::UIFunction>()->onClick.Add([&gates] { ++gates; });
  Deck("Panel/Catcher").GetComponent<tv::UITouch>()->OnPointerClickCallBack =
      [&catches](engine::PointerEvent&) { ++catches; };
  for (const char* line : {"tap +", "tap Harbour", "tap Catcher"}) {
    const tv::app::CommandResult result = console.Execute(line);
    EXPECT_TRUE(result.ok) << line << ": " << result.output;
  }
  // Exactly one each: a tap must neither miss nor fire its callback twice.
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(gates, 1);
  EXPECT_EQ(catches, 1);

  // A receiver that is switched off takes nothing, so it is no control.
  Deck("Panel/Catcher").GetComponent<tv::UITouch>()->SetEnabled(false);
  EXPECT_EQ(console.Execute("screen").output.find("Catcher"), std::string::npos);
  ExpectRefused("tap Catcher", "nothing shown matches \"Catcher\"");
}

TEST_F(ConsoleReachTest, SiblingsOfOneNameAreToldApartByTheirPlaceAmongTheShownOnes) {
  const std::vector<engine::Button*> stars = Stars();
  // Stops the test here on a wrong count, since the fixed indexes 0 to 2 are used below.
  ASSERT_EQ(stars.size(), 3u);
  std::vector<int> clicks(3, 0);
  // i is captured by value so that each callback keeps its own slot, while clicks is shared by
  // reference.
  for (size_t i = 0; i < stars.size(); ++i) stars[i]->onClick.Add([&clicks, i] { ++clicks[i]; });

  // An ambiguous name is refused with the candidates' full paths, and no star is tapped: the first
  // case below still expects {1, 0, 0}.
  ExpectRefused(
      "tap ConsoleDeckWindow/Star",
      "\"ConsoleDeckWindow/Star\" matches 3 objects (name one by its path): "
      "ConsoleDeckWindow/Panel/Star[1], ConsoleDeckWindow/Panel/Star[2], ConsoleDeckWindow/Panel/Star[3]");
  // The counts add up from row to row. Places start at 1, so Star[3] raises clicks[2] and turns
  // {1, 0, 0} into {1, 0, 1}.
  const struct {
    const char* line;
    std::vector<int> clicks;
  } cases[] = {
      {"tap ConsoleDeckWindow/Panel/Star[1]", {1, 0, 0}},
      {"tap Star[3]", {1, 0, 1}},                    // by the name the screen shows
      {"tap ConsoleDeckWindow/Star[2]", {1, 1, 1}},  // at any depth
  };
  for (const auto& c : cases) {
    const tv::app::CommandResult result = console.Execute(c.line);
    EXPECT_TRUE(result.ok) << c.line << ": " << result.output;
    EXPECT_EQ(clicks, c.clicks) << c.line;
  }
  // This is a second hit on the middle star, which brings the counts to {1, 2, 1}.
  EXPECT_EQ(console.Execute("tap Star[2]").output.rfind("tapped ConsoleDeckWindow/Panel/Star[2] (", 0), 0u);
  // With three stars shown the valid places are 1 to 3, so both 4 and 0 must find nothing.
  ExpectRefused("tap Star[4]", "nothing shown matches \"Star[4]\"");
  ExpectRefused("tap Star[0]", "nothing shown matches \"Star[0]\"");

  // The places follow what is shown; a name left alone needs none.
  stars[0]->GetObject().SetActive(false);
  // Two stars remain and are renumbered 1 and 2, so the expected text is the deck without its last
  // line.
  EXPECT_EQ(console.Execute("screen").output, kDeck.substr(0, kDeck.rfind("    button Star[3]\n")));
  // The same object was Star[2] until its earlier sibling was hidden, so a path holds only for the
  // current state of the screen.
  EXPECT_EQ(tv::app::ScreenReader::PathOf(stars[1]->GetObject()), "ConsoleDeckWindow/Panel/Star[1]");
  stars[2]->GetObject().SetActive(false);
  EXPECT_EQ(tv::app::ScreenReader::PathOf(stars[1]->GetObject()), "ConsoleDeckWindow/Panel/Star");
  // The bare name is accepted now that one star is shown. It is the middle one, whose count goes
  // from 2 to 3.
  EXPECT_TRUE(console.Execute("tap Star").ok);
  EXPECT_EQ(clicks, (std::vector<int>{1, 3, 1}));
}

TEST_F(ConsoleReachTest, InputFieldsTogglesAndListsAreFoundByTheNameTheScreenShows) {
  Open("ConsoleMenuWindow");
  // Everything after the field's name is the text, including the space.
  tv::app::CommandResult result = console.Execute("type NameField Old Salt");
  EXPECT_TRUE(result.ok) << result.output;
  EXPECT_EQ(MenuPart<engine::InputField>("Panel/NameField").GetText(), "Old Salt");

  EXPECT_TRUE(console.Execute("tap TglMusic").ok);
  EXPECT_FALSE(MenuPart<engine::Toggle>("Panel/TglMusic").IsOn());

  auto* content = engine::RectTransform::Of(Menu("Panel/List/Content"));
  // Taken before the drag because only the direction is checked: a negative y must lower the
  // content, by whatever distance.
  const float before = content->AnchoredPosition().y;
  result = console.Execute("drag List 0 -200");
  EXPECT_TRUE(result.ok) << result.output;
  EXPECT_LT(content->AnchoredPosition().y, before);

  ExpectRefused("type Music x", "nothing shown matches \"Music\"");  // a toggle's label is not its name
}

}  // namespace
}  // namespace console_test
