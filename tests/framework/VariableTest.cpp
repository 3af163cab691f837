/*
 * Exercises the typed variables that share the base Variable<>, which reads and writes its value
 * as std::any. Value types such as VarInt32 have a real default and refuse an empty any; object
 * types such as VarString can hold none, which prints as "<Null>". The last test needs a running
 * world, because variables that hold scene objects must notice when the object is destroyed.
 */
#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/EngineError.h"
#include "engine/core/Object.h"
#include "framework/FrameworkException.h"
#include "framework/Variables.h"
#include "support/TestWorld.h"

namespace {

using namespace tv;

TEST(VariableTest, NewVariablesHoldTheirTypesDefault) {
  struct Case {
    const char* what;
    // Each row makes its variable through the shared base pointer, so the checks below run through
    // the common interface.
    std::function<std::shared_ptr<Variable<>>()> make;
    std::string text;
    // Held by reference because std::type_info cannot be copied; the objects typeid refers to last
    // until the program ends.
    const std::type_info& type;
  };
  const Case cases[] = {
      {"VarInt32", [] { return std::make_shared<VarInt32>(); }, "0", typeid(int32_t)},
      {"VarBoolean", [] { return std::make_shared<VarBoolean>(); }, "False", typeid(bool)},
      {"VarString", [] { return std::make_shared<VarString>(); }, "<Null>", typeid(std::string)},
      {"VarByteArray", [] { return std::make_shared<VarByteArray>(); }, "<Null>",
       typeid(std::vector<uint8_t>)},
      {"VarObject", [] { return std::make_shared<VarObject>(); }, "<Null>", typeid(std::any)},
      {"VarSceneObject", [] { return std::make_shared<VarSceneObject>(); }, "<Null>",
       typeid(engine::Ref<engine::Object>)},
      {"VarMaterial", [] { return std::make_shared<VarMaterial>(); }, "<Null>",
       typeid(std::shared_ptr<engine::Material>)},
      {"VarDecimal", [] { return std::make_shared<VarDecimal>(); }, "0", typeid(Decimal)},
      {"VarDateTime", [] { return std::make_shared<VarDateTime>(); }, "0001-01-01 00:00:00",
       typeid(DateTime)},
      {"VarColor", [] { return std::make_shared<VarColor>(); }, "RGBA(0, 0, 0, 0)", typeid(engine::Color)},
      {"VarColor32", [] { return std::make_shared<VarColor32>(); }, "RGBA(0, 0, 0, 0)",
       typeid(engine::Color32)},
      {"VarQuaternion", [] { return std::make_shared<VarQuaternion>(); }, "(0, 0, 0, 0)",
       typeid(engine::Quaternion)},
      {"VarRect", [] { return std::make_shared<VarRect>(); }, "(x:0, y:0, width:0, height:0)",
       typeid(engine::Rect)},
  };
  for (const Case& c : cases) {
    const std::shared_ptr<Variable<>> variable = c.make();
    EXPECT_EQ(variable->ToString(), c.text) << c.what;
    EXPECT_EQ(variable->Type(), c.type) << c.what;
  }
  // The difference behind the two kinds: a fresh VarString gives an empty any, while a fresh
  // VarInt32 gives a real 0.
  EXPECT_FALSE(VarString().GetValue().has_value()) << "an object type gives none back";
  EXPECT_EQ(std::any_cast<int32_t>(VarInt32().GetValue()), 0);
}

TEST(VariableTest, SetValueTakesExactlyTheHeldTypeAndKeepsTheOldValueOtherwise) {
  VarInt32 number;
  number.SetValue(std::any(int32_t{7}));
  EXPECT_EQ(number.Value(), 7);
  // No number is converted: int64_t and unsigned 8 are refused although the value would fit, and
  // so are text and an empty any. The 7 must survive each failed try.
  for (const std::any& wrong : {std::any(int64_t{8}), std::any(std::string("8")), std::any(8u), std::any()}) {
    EXPECT_THROW(number.SetValue(wrong), engine::TypeError)
        << (wrong.has_value() ? wrong.type().name() : "none");
    EXPECT_EQ(number.Value(), 7);
  }

  VarString text;
  text.SetValue(std::any(std::string("abc")));
  EXPECT_EQ(text.ToString(), "abc");
  EXPECT_THROW(text.SetValue(std::any("abc")), engine::TypeError) << "a const char* is no std::string";
  EXPECT_EQ(text.Value(), "abc");
  text.SetValue(std::any());
  EXPECT_EQ(text.Value(), std::nullopt) << "an object type accepts none";
  EXPECT_EQ(text.ToString(), "<Null>");
  text.SetValue(std::any(std::string()));
  EXPECT_EQ(text.Value(), std::string()) << "empty text is not none";

  VarObject anything;
  anything.SetValue(std::any(int64_t{5}));
  EXPECT_EQ(std::any_cast<int64_t>(anything.GetValue()), 5);
  // The text is the name of the held type, not the number 5.
  EXPECT_EQ(anything.ToString(), "long");

  VarEngineObject engineObject;
  EXPECT_THROW(engineObject.SetValue(std::any(5)), engine::TypeError);
  // An int is refused, but a null asset pointer has an accepted type, so setting it succeeds and
  // it then reads back as none.
  engineObject.SetValue(std::any(std::shared_ptr<engine::Asset>()));
  EXPECT_FALSE(engineObject.GetValue().has_value()) << "an empty asset pointer is none";
}

TEST(VariableTest, ClearRestoresTheDefaultAndKeepsTheType) {
  // Starts away from the default, since a flag that was false already would prove nothing about
  // Clear.
  VarBoolean flag = true;
  flag.Clear();
  EXPECT_FALSE(flag.Value());
  EXPECT_EQ(flag.Type(), typeid(bool));

  VarColor32 colour = engine::Color32{1, 2, 3, 4};
  colour.Clear();
  EXPECT_EQ(colour.Value(), (engine::Color32{0, 0, 0, 0}));

  VarString text = std::string("x");
  text.Clear();
  EXPECT_EQ(text.Value(), std::nullopt);
  EXPECT_EQ(text.Type(), typeid(std::string));
}

TEST(VariableTest, ConversionsMakeNewVariablesAndReadBack) {
  // Both directions are implicit here: an int becomes a variable, and the variable reads back as
  // an int.
  const VarInt32 five = 5;
  const int32_t back = five;
  EXPECT_EQ(back, 5);
  // Decimal(150, 2) is 150 with two decimal places, hence 1.50 rather than 1.5.
  const Decimal price = VarDecimal(Decimal(150, 2));
  EXPECT_EQ(price.ToString(), "1.50");
  EXPECT_EQ(VarDecimal(Decimal(150, 2)).ToString(), "1.50") << "the text keeps the scale";
  EXPECT_EQ(VarDateTime(DateTime(2026, 1, 5, 7, 30, 0, DateTimeKind::Utc)).ToString(), "2026-01-05 07:30:00");
  EXPECT_EQ(VarVector3(engine::Vector3{1.5f, -2, 0}).ToString(), "(1.5, -2, 0)");
  // One UTF-16 unit, U+00E9, comes out as the two UTF-8 bytes C3 A9.
  EXPECT_EQ(VarChar(u'\u00e9').ToString(), "\xc3\xa9");
  static_assert(!std::is_convertible_v<int32_t, VarObject>, "VarObject has its constructor only");
}

TEST(VariableTest, AMissingVariableIsNeverRead) {
  const std::shared_ptr<VarInt32> missing;
  try {
    // ValueOf checks the pointer before reading through it, so a null one ends in an exception
    // with a fixed message. Reaching the line after it is the failure.
    ValueOf(missing);
    ADD_FAILURE() << "no exception";
  } catch (const FrameworkException& e) {
    EXPECT_STREQ(e.what(), "Variable is invalid.");
  }
  EXPECT_EQ(ValueOf(std::make_shared<VarInt32>(3)), 3);
}

class VariableHandleTest : public testing_support::WorldTest {};

TEST_F(VariableHandleTest, SceneObjectHandlesReadNoneOnceTheObjectIsGone) {
  engine::Object* ship = runtime().CreateObject("Ship");
  VarSceneObject held{engine::Ref<engine::Object>(ship)};
  VarTransform transform{engine::Ref<engine::Transform>(&ship->GetTransform())};
  EXPECT_EQ(held.ToString(), "Ship");
  // A transform has no name of its own; it prints the name of the object it belongs to.
  EXPECT_EQ(transform.ToString(), "Ship");
  EXPECT_EQ(std::any_cast<engine::Ref<engine::Object>>(held.GetValue()).Get(), ship);

  VarEngineObject any;
  // The same variable type that takes assets also takes a handle to a scene object.
  any.SetValue(std::any(engine::Ref<engine::Object>(ship)));
  EXPECT_EQ(any.ToString(), "Ship");

  // From here on the raw pointer must not be used. The handles notice the loss at once, without a
  // frame having to run, and read as none.
  runtime().DestroyNow(ship);
  EXPECT_EQ(held.ToString(), "<Null>");
  EXPECT_FALSE(held.GetValue().has_value());
  EXPECT_FALSE(any.GetValue().has_value());
}

}  // namespace
