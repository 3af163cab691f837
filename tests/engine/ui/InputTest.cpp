/*
 * Scripts touches, the back key and typed text through an injector and checks what the input
 * service and an input field report. Injected actions are queued, and running a frame carries them
 * out in its input phase, so a test injects first, steps the frame and then reads. Touch phases
 * and the pressed and released flags describe the latest frame alone, which is why the checks sit
 * between single frame steps. Warnings and errors are counted through the fixture's log.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/core/Log.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/InputInjector.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

class InputTest : public ui_tests::UiTest {
 protected:
  // Fetches the service from the fixture's runtime, the same one that the frames advance.
  Input& In() { return runtime().Service<Input>(); }
};

TEST_F(InputTest, TapLandsInOneFrameAndLiftsInTheNext) {
  Inject().Tap({10, 20});
  EXPECT_EQ(In().TouchCount(), 0);  // nothing before the next input phase
  Frames(1);
  ASSERT_EQ(In().TouchCount(), 1);
  EXPECT_EQ(In().GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(In().PrimaryDown());
  EXPECT_TRUE(In().PrimaryHeld());
  EXPECT_EQ(In().PointerPosition(), (Vector2{10, 20}));
  Frames(1);
  // A lifted touch stays listed for the frame in which it ends, so its final phase can still be
  // read.
  EXPECT_EQ(In().GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(In().PrimaryUp());
  EXPECT_FALSE(In().PrimaryHeld());
  Frames(1);
  EXPECT_EQ(In().TouchCount(), 0);
  EXPECT_FALSE(In().PrimaryUp());
  // The pointer keeps its last position after the touch has gone.
  EXPECT_EQ(In().PointerPosition(), (Vector2{10, 20}));
}

TEST_F(InputTest, DragMovesEvenlyAndTheAxesFollowThePrimaryPointer) {
  // Two steps take four frames: landing, two moves of (80, -40) each, and the lift at the end
  // point with no movement.
  Inject().Drag({0, 0}, {160, -80}, 2);
  struct Frame {
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
  };
  const Frame frames[] = {{TouchPhase::Began, {0, 0}, {0, 0}},
                          {TouchPhase::Moved, {80, -40}, {80, -40}},
                          {TouchPhase::Moved, {160, -80}, {80, -40}},
                          {TouchPhase::Ended, {160, -80}, {0, 0}}};
  for (const Frame& f : frames) {
    Frames(1);
    ASSERT_EQ(In().TouchCount(), 1);
    const engine::Touch t = In().GetTouch(0);
    EXPECT_EQ(t.phase, f.phase);
    EXPECT_EQ(t.position, f.position);
    EXPECT_EQ(t.deltaPosition, f.delta);
    // Eighty pixels of movement make one axis unit, so a (80, -40) step reads as 1 and -0.5.
    EXPECT_FLOAT_EQ(In().GetAxis("Mouse X"), f.delta.x / 80);
    EXPECT_FLOAT_EQ(In().GetAxis("Mouse Y"), f.delta.y / 80);
  }
  EXPECT_EQ(In().GetAxis("Horizontal"), 0);
}

TEST_F(InputTest, FingersAreTrackedApartAndOnlyFingerZeroIsPrimary) {
  // Finger 1 lands alone, which must not make it the primary pointer.
  Inject().Press(1, {5, 5});
  Frames(1);
  EXPECT_EQ(In().TouchCount(), 1);
  EXPECT_FALSE(In().PrimaryHeld());
  Inject().Press(0, {9, 9});
  Inject().Move(1, {6, 5});
  Frames(1);
  ASSERT_EQ(In().TouchCount(), 2);
  // Touches are listed in the order they landed, not by finger: index 0 is finger 1 and index 1 is
  // finger 0.
  EXPECT_EQ(In().GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(In().GetTouch(1).phase, TouchPhase::Began);
  EXPECT_TRUE(In().PrimaryDown());
  Inject().Cancel(1);
  Frames(1);
  EXPECT_EQ(In().GetTouch(0).phase, TouchPhase::Cancelled);
  // Finger 0 had no action in this frame, so it stays down and reports Stationary.
  EXPECT_EQ(In().GetTouch(1).phase, TouchPhase::Stationary);
}

TEST_F(InputTest, ClashingAndMisplacedActionsAreDeferredOrRefused) {
  // Landing and lifting in one step: the lift waits for the next.
  Inject().Press(0, {1, 1});
  // Both actions are queued before a frame runs. Carrying them out together would hide the Began
  // phase from anything that polls once per frame.
  Inject().Release(0);
  Frames(1);
  EXPECT_EQ(In().GetTouch(0).phase, TouchPhase::Began);
  Frames(1);
  EXPECT_EQ(In().GetTouch(0).phase, TouchPhase::Ended);

  Inject().Release(3);
  Inject().Press(0, {1, 1});
  Frames(1);
  // Finger 0 is still down from the frame before, so this second press is refused with a warning.
  Inject().Press(0, {2, 2});
  Frames(1);
  EXPECT_EQ(log().Count(engine::LogLevel::Warning), 2u);  // finger 3 not down; finger 0 already down
  // An index out of range gives a default touch and logs an error.
  EXPECT_EQ(In().GetTouch(-1).fingerId, 0);
  EXPECT_EQ(log().Count(engine::LogLevel::Error), 1u);
}

TEST_F(InputTest, BackKeyCountsForOneFrame) {
  Inject().BackKey();
  EXPECT_FALSE(In().BackKeyPressed());
  Frames(1);
  EXPECT_TRUE(In().BackKeyPressed());
  Frames(1);
  EXPECT_FALSE(In().BackKeyPressed());
}

TEST_F(InputTest, EnteredTextChangesThenEndsTheEdit) {
  auto* field = MakeRect(nullptr, "Field", {100, 30})->GetObject().AddComponent<engine::InputField>();
  field->SetCharacterLimit(3);
  std::vector<std::string> events;
  field->onValueChanged.Add([&](const std::string& t) { events.push_back("changed " + t); });
  field->onEndEdit.Add([&](const std::string& t) { events.push_back("ended " + t); });
  // The limit of 3 cuts the text to "123" before the callbacks see it, and the change is reported
  // before the end of the edit.
  Inject().EnterText(*field, "12345");
  EXPECT_TRUE(events.empty());
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"changed 123", "ended 123"}));
  EXPECT_FALSE(field->IsFocused());

  // A field destroyed before the step gets nothing.
  Inject().EnterText(*field, "9");
  // The queued entry still refers to this field, so the step has to notice that it is gone. The
  // event count staying at 2 shows that no callback ran.
  runtime().DestroyNow(&field->GetObject());
  Frames(1);
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(InputTest, EnteredBytesThatAreNotUtf8ReachTheFieldAsReplacementCharacters) {
  auto* field = MakeRect(nullptr, "Field", {100, 30})->GetObject().AddComponent<engine::InputField>();
  std::vector<std::string> events;
  field->onValueChanged.Add([&](const std::string& t) { events.push_back("changed " + t); });
  field->onEndEdit.Add([&](const std::string& t) { events.push_back("ended " + t); });
  struct Case {
    std::string typed;
    std::string reads;
  };
  // U+FFFD, the replacement character, written as its three UTF-8 bytes.
  const std::string fffd = "\xEF\xBF\xBD";
  // A sequence cut short becomes one replacement, as with the two bytes after "ab". Bytes that
  // cannot form a sequence are replaced one by one, so the encoded surrogate gives three. The last
  // case is valid and must pass unchanged.
  for (const Case& c : {Case{"Old\xFFSalt", "Old" + fffd + "Salt"}, Case{"ab\xE8\x88", "ab" + fffd},
                        Case{"\xC0\xAF", fffd + fffd}, Case{"\xED\xA0\x80!", fffd + fffd + fffd + "!"},
                        Case{"\xE8\x88\xB9\xF0\x9F\x98\x80", "\xE8\x88\xB9\xF0\x9F\x98\x80"}}) {
    // The list gathers events across cases, so it is emptied to compare one entry at a time.
    events.clear();
    Inject().EnterText(*field, c.typed);
    Frames(1);
    EXPECT_EQ(field->GetText(), c.reads) << c.typed;
    EXPECT_EQ(events, (std::vector<std::string>{"changed " + c.reads, "ended " + c.reads})) << c.typed;
  }

  // The limit counts each replacement as one unit, and a quiet set is replaced as well.
  field->SetCharacterLimit(2);
  // Three bad bytes become three replacements, and the limit of 2 then keeps two of them.
  field->SetTextWithoutNotify("\xFF\xFE\xFD");
  EXPECT_EQ(field->GetText(), fffd + fffd);
}

}  // namespace
