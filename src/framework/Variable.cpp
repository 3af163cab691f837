/*
 * Gives variables their display text and their type errors, and handles the variant that can hold
 * an object, a component or an asset. VariableText is an overload set with one function per value
 * type; numbers go through FormatArg, so they read the same here as in formatted text. Empty
 * references and pointers are written as "<Null>" instead of being dereferenced.
 */
#include "framework/Variable.h"

#include <cstdio>
#include <string_view>

#include "engine/assets/Asset.h"
#include "engine/assets/Material.h"
#include "engine/assets/Texture.h"
#include "engine/core/EngineError.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "framework/FormatArg.h"
#include "framework/Utf16.h"

namespace tv {

// typeid on *this gives the class of the actual object, so a derived variable prints its own class
// name.
std::string Variable<void>::ToString() const {
  return engine::ClassNameOf(typeid(*this));
}

// Always throws. An empty std::any has no type worth naming, so the message says "none" for it.
void Variable<void>::ThrowWrongType(const std::any& value) const {
  const std::string held = value.has_value() ? engine::ClassNameOf(value.type()) : std::string("none");
  throw engine::TypeError("Variable '" + engine::ClassNameOf(typeid(*this)) + "' of '" +
                          engine::ClassNameOf(Type()) + "' can not hold a value of '" + held + "'.");
}

namespace detail {
namespace {

std::string Number(const FormatArg& value) {
  return value.ToString();
}

// Numbers joined as "a, b, c", each as the formatter writes it.
template <class... Values>
std::string List(const Values&... values) {
  // The fold runs left to right and adds the separator only once text is non-empty: 1, 2, 3 gives
  // "1", then "1, 2", then "1, 2, 3".
  std::string text;
  ((text += (text.empty() ? "" : ", ") + Number(values)), ...);
  return text;
}

std::string ObjectName(const engine::Object* object) {
  return object ? object->Name() : std::string("<Null>");
}

}  // namespace

// Each alternative has its own test for emptiness; a variant holding none of the three counts as
// none.
bool VariableKind<EngineObject>::IsNone(const EngineObject& value) {
  if (const auto* object = std::get_if<engine::Ref<engine::Object>>(&value)) return object->IsEmpty();
  if (const auto* component = std::get_if<engine::Ref<engine::Component>>(&value))
    return component->IsEmpty();
  if (const auto* asset = std::get_if<std::shared_ptr<engine::Asset>>(&value)) return *asset == nullptr;
  return true;
}

// any_cast matches the exact stored type, so a reference to a derived class such as Transform is
// refused, not converted. On refusal, an empty std::any included, target keeps its old value.
bool VariableKind<EngineObject>::Assign(const std::any& value, EngineObject& target) {
  if (const auto* whole = std::any_cast<EngineObject>(&value)) {
    target = *whole;
  } else if (const auto* object = std::any_cast<engine::Ref<engine::Object>>(&value)) {
    target = *object;
  } else if (const auto* component = std::any_cast<engine::Ref<engine::Component>>(&value)) {
    target = *component;
  } else if (const auto* asset = std::any_cast<std::shared_ptr<engine::Asset>>(&value)) {
    target = *asset;
  } else {
    return false;
  }
  return true;
}

std::string VariableText(bool value) {
  return value ? "True" : "False";
}
std::string VariableText(int8_t value) {
  return Number(value);
}
std::string VariableText(uint8_t value) {
  return Number(value);
}
std::string VariableText(int16_t value) {
  return Number(value);
}
std::string VariableText(uint16_t value) {
  return Number(value);
}
std::string VariableText(int32_t value) {
  return Number(value);
}
std::string VariableText(uint32_t value) {
  return Number(value);
}
std::string VariableText(int64_t value) {
  return Number(value);
}
std::string VariableText(uint64_t value) {
  return Number(value);
}
std::string VariableText(float value) {
  return Number(value);
}
std::string VariableText(double value) {
  return Number(value);
}
// Treats the single unit as a text of length one, so the character itself is printed, not its
// number.
std::string VariableText(char16_t value) {
  return Utf16::ToUtf8(std::u16string_view(&value, 1));
}
std::string VariableText(const std::string& value) {
  return value;
}
// Shows the length and not the content: three bytes give "Byte[3]".
std::string VariableText(const std::vector<uint8_t>& value) {
  return "Byte[" + std::to_string(value.size()) + "]";
}
std::string VariableText(const std::vector<char16_t>& value) {
  return "Char[" + std::to_string(value.size()) + "]";
}
std::string VariableText(const Decimal& value) {
  return value.ToString();
}
std::string VariableText(const DateTime& value) {
  // A four-digit year needs 19 characters and the terminator; snprintf cuts anything longer at the
  // buffer's size.
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", value.Year(), value.Month(), value.Day(),
                value.Hour(), value.Minute(), value.Second());
  return text;
}
std::string VariableText(const engine::Color& value) {
  return "RGBA(" + List(value.r, value.g, value.b, value.a) + ")";
}
std::string VariableText(const engine::Color32& value) {
  return "RGBA(" + List(value.r, value.g, value.b, value.a) + ")";
}
std::string VariableText(const engine::Vector2& value) {
  return "(" + List(value.x, value.y) + ")";
}
std::string VariableText(const engine::Vector3& value) {
  return "(" + List(value.x, value.y, value.z) + ")";
}
std::string VariableText(const engine::Vector4& value) {
  return "(" + List(value.x, value.y, value.z, value.w) + ")";
}
std::string VariableText(const engine::Quaternion& value) {
  return "(" + List(value.x, value.y, value.z, value.w) + ")";
}
std::string VariableText(const engine::Rect& value) {
  return "(x:" + Number(value.x) + ", y:" + Number(value.y) + ", width:" + Number(value.width) +
         ", height:" + Number(value.height) + ")";
}
// Names the type held, since the value inside a std::any cannot be printed without knowing that
// type.
std::string VariableText(const std::any& value) {
  return value.has_value() ? engine::ClassNameOf(value.type()) : std::string("<Null>");
}
std::string VariableText(const EngineObject& value) {
  if (const auto* object = std::get_if<engine::Ref<engine::Object>>(&value)) return VariableText(*object);
  if (const auto* component = std::get_if<engine::Ref<engine::Component>>(&value)) {
    // A component is shown by the name of the object it belongs to. Get can return null, so it is
    // tested before GetObject is called.
    const engine::Component* target = component->Get();
    return ObjectName(target ? &target->GetObject() : nullptr);
  }
  if (const auto* asset = std::get_if<std::shared_ptr<engine::Asset>>(&value))
    return *asset ? (*asset)->Name() : std::string("<Null>");
  return "<Null>";
}
// The variant overload above also comes here for its object alternative, so both print alike.
std::string VariableText(const engine::Ref<engine::Object>& value) {
  return ObjectName(value.Get());
}
std::string VariableText(const engine::Ref<engine::Transform>& value) {
  const engine::Transform* transform = value.Get();
  return ObjectName(transform ? &transform->GetObject() : nullptr);
}
// Materials and textures print their asset name, as the asset alternative of EngineObject does.
std::string VariableText(const std::shared_ptr<engine::Material>& value) {
  return value ? value->Name() : std::string("<Null>");
}
std::string VariableText(const std::shared_ptr<engine::Texture>& value) {
  return value ? value->Name() : std::string("<Null>");
}

}  // namespace detail
}  // namespace tv
