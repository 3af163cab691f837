/*
 * Drives the interactive controls through injected taps and direct setter calls, then checks the
 * resulting values and the signals sent. The fixture puts controls on one shared canvas centred at
 * (500, 250), so a control's offset from the centre gives the screen point to tap. Listeners
 * append to local lists, which lets a test check the order and number of signals as well as the
 * final value. Setters that skip notification are mixed in to show that the stored value moves
 * while the list does not.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {

using engine::Vector2;

// A button subclass that acts first and then lets the base act, as long-press buttons do.
class CountingButton : public engine::Button {
 public:
  int downs = 0;
  void OnPointerDown(engine::PointerEvent& e) override {
    ++downs;
    Button::OnPointerDown(e);
  }
};

// Creates the canvas on first use, so several controls in one test share it, and puts the control
// on a 100x40 graphic that pointer hits can find. Positions are offsets from the canvas centre.
// Tap runs two frames so that the press, release and click have been handled before the caller
// checks anything.
class ControlsTest : public ui_tests::UiTest {
 protected:
  template <class C>
  C* MakeControl(const std::string& name, Vector2 position = {0, 0}) {
    if (!canvas_) canvas_ = MakeCanvas();
    auto* graphic = MakeGraphic(&canvas_->GetObject(), name, {100, 40}, position);
    return graphic->GetObject().AddComponent<C>();
  }
  void Tap(Vector2 at) {
    Inject().Tap(at);
    Frames(2);
  }
  engine::Canvas* canvas_ = nullptr;
};

TEST_F(ControlsTest, ButtonsClickOnlyWhileInteractable) {
  auto* button = MakeControl<CountingButton>("Button");
  int clicks = 0;
  button->onClick.Add([&] { ++clicks; });
  Tap({500, 250});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->downs, 1);
  EXPECT_FALSE(button->IsPointerDown());

  button->SetInteractable(false);
  Tap({500, 250});
  auto* group = canvas_->GetObject().AddComponent<engine::CanvasGroup>();
  // The button's own flag is back on before the group's goes off, so the missing click in the next
  // tap can come only from the group.
  button->SetInteractable(true);
  group->SetInteractable(false);
  Tap({500, 250});
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(button->downs, 3);  // a button that cannot act still takes the press

  group->SetInteractable(true);
  Tap({500, 250});
  EXPECT_EQ(clicks, 2);
}

TEST_F(ControlsTest, TogglesOfAGroupAreExclusive) {
  auto* group = runtime().CreateObject("Group")->AddComponent<engine::ToggleGroup>();
  auto* a = MakeControl<engine::Toggle>("A", {-200, 0});
  auto* b = MakeControl<engine::Toggle>("B", {200, 0});
  std::vector<std::string> changes;
  a->onValueChanged.Add([&](bool on) { changes.push_back(std::string("A ") + (on ? "on" : "off")); });
  b->onValueChanged.Add([&](bool on) { changes.push_back(std::string("B ") + (on ? "on" : "off")); });
  // A is on without being set here. B is turned off silently before joining, so the group starts
  // with a single toggle on and the change list starts empty.
  b->SetIsOnWithoutNotify(false);
  a->SetGroup(group);
  b->SetGroup(group);
  EXPECT_TRUE(a->IsOn());
  EXPECT_FALSE(b->IsOn());

  Tap({700, 250});  // B
  // The old toggle reports off before the new one reports on, so a listener does not see two
  // toggles on at once.
  EXPECT_EQ(changes, (std::vector<std::string>{"A off", "B on"}));
  Tap({700, 250});  // B again: the last one on stays on
  EXPECT_TRUE(b->IsOn());
  EXPECT_EQ(changes.size(), 2u);

  group->SetAllowSwitchOff(true);
  // With switching off allowed, the last toggle may go off and the group may be left with none on.
  b->SetIsOn(false);
  EXPECT_FALSE(group->AnyTogglesOn());
  EXPECT_EQ(changes.back(), "B off");
}

TEST_F(ControlsTest, SliderClampsRoundsAndNotifiesOnChange) {
  auto* slider = MakeControl<engine::Slider>("Slider");
  std::vector<float> values;
  slider->onValueChanged.Add([&](float v) { values.push_back(v); });
  slider->SetMaxValue(10);
  slider->SetValue(4.5f);
  slider->SetValue(4.5f);  // the same value: no signal
  slider->SetValue(20);    // clamped
  slider->SetValueWithoutNotify(3);
  // The silent value 3 is already whole, so this switch sends no signal. 2.5 then becomes 2, and
  // raising the minimum to 5 lifts the value to 5 with a signal.
  slider->SetWholeNumbers(true);
  slider->SetValue(2.5f);  // halves go to even
  slider->SetMinValue(5);  // the value follows the range
  EXPECT_EQ(values, (std::vector<float>{4.5f, 10, 2, 5}));
  EXPECT_EQ(slider->Value(), 5);
  EXPECT_EQ(slider->NormalizedValue(), 0);

  // Pressing along the slider sets the value from the pointer's place: 3/4 of the way.
  Tap({525, 250});
  EXPECT_FLOAT_EQ(slider->NormalizedValue(), 0.8f);  // 8.75 rounds to 9
  EXPECT_EQ(slider->Value(), 9);
}

TEST_F(ControlsTest, ScrollbarAndDropdownKeepTheirValuesInRange) {
  auto* bar = MakeControl<engine::Scrollbar>("Bar");
  std::vector<float> bars;
  bar->onValueChanged.Add([&](float v) { bars.push_back(v); });
  bar->SetValue(1.5f);
  bar->SetValueWithoutNotify(0.25f);
  bar->SetSize(-1);
  // 1.5 is clamped to 1 before it is reported; the silent change to 0.25 leaves no entry.
  EXPECT_EQ(bars, (std::vector<float>{1}));
  EXPECT_EQ(bar->Value(), 0.25f);
  EXPECT_EQ(bar->Size(), 0);

  auto* dropdown = MakeControl<engine::Dropdown>("Dropdown", {0, 100});
  auto* caption = MakeGraphic<engine::Text>(&dropdown->GetObject(), "Caption", {80, 30});
  dropdown->SetCaptionText(caption);
  std::vector<int32_t> picks;
  dropdown->onValueChanged.Add([&](int32_t v) { picks.push_back(v); });
  dropdown->SetValue(2);  // no options: nothing
  dropdown->AddOptions({"Capacity", "Power", "Level"});
  EXPECT_EQ(caption->GetText(), "Capacity");
  // Index 7 is beyond the last option, 2. Together with the next call it yields a single signal
  // carrying 2, and the silent change to 1 still updates the caption.
  dropdown->SetValue(7);
  dropdown->SetValue(2);
  dropdown->SetValueWithoutNotify(1);
  EXPECT_EQ(picks, (std::vector<int32_t>{2}));
  EXPECT_EQ(caption->GetText(), "Power");
  dropdown->ClearOptions();
  EXPECT_EQ(dropdown->Value(), 0);
  EXPECT_EQ(caption->GetText(), "");
}

TEST_F(ControlsTest, InputFieldFocusesOnClickAndLimitsItsText) {
  auto* field = MakeControl<engine::InputField>("Field");
  auto* shown = MakeGraphic<engine::Text>(&field->GetObject(), "Text", {80, 30});
  auto* placeholder = MakeGraphic<engine::Text>(&field->GetObject(), "Hint", {80, 30});
  field->SetTextComponent(shown);
  field->SetPlaceholder(placeholder);
  EXPECT_TRUE(placeholder->IsEnabled());

  // The labels lie over the middle of the field, so the tap lands on a child and the field gains
  // focus through its parent role.
  Tap({500, 250});
  EXPECT_TRUE(field->IsFocused());
  std::vector<std::string> ended;
  field->onEndEdit.Add([&](const std::string& t) { ended.push_back(t); });
  field->SetCharacterLimit(2);
  // The limit counts UTF-16 units: the text needs 1 + 2 = 3 against a limit of 2. The second
  // character is dropped whole, since keeping half a pair would leave invalid text.
  field->SetText("\xE4\xBD\xA0\xF0\x9F\x98\x80");  // one unit, then a pair the limit would split
  EXPECT_EQ(field->GetText(), "\xE4\xBD\xA0");
  EXPECT_EQ(shown->GetText(), "\xE4\xBD\xA0");
  EXPECT_FALSE(placeholder->IsEnabled());
  field->DeactivateInputField();
  field->DeactivateInputField();  // ending twice ends once
  EXPECT_EQ(ended, (std::vector<std::string>{"\xE4\xBD\xA0"}));

  field->SetInteractable(false);
  Tap({500, 250});
  EXPECT_FALSE(field->IsFocused());
}

}  // namespace
