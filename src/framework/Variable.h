#pragma once
// Typed variables: small boxed values that state machines keep as named data. `Variable<>` is the
// type-erased base (text form, Type, GetValue, SetValue, Clear), spelt Variable<void> because a class
// and a class template cannot share a name; `Variable<T>` holds one T; the concrete classes are in
// Variables.h.
//
// Erased values are std::any. SetValue takes exactly the held type (int and int64_t differ, a const char*
// is no std::string); anything else raises engine::TypeError and keeps the old value. Object types (texts,
// arrays, objects, handles, assets) also take none, an empty std::any, and GetValue gives none back for
// them; value types refuse none.
#include <any>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "framework/DateTime.h"
#include "framework/Decimal.h"
#include "framework/FrameworkException.h"

namespace engine {
class Object;
class Component;
class Transform;
class Asset;
class Material;
class Texture;
}  // namespace engine

namespace tv {

// Any engine object: a scene object, a component or an asset, or none.
using EngineObject = std::variant<std::monostate, engine::Ref<engine::Object>, engine::Ref<engine::Component>,
                                  std::shared_ptr<engine::Asset>>;

template <class T = void>
class Variable;

template <>
class Variable<void> {
 public:
  virtual ~Variable() = default;

  // The text form; this base gives the class name.
  virtual std::string ToString() const;
  // The held type; for object types the type an erased value carries (std::string for VarString).
  virtual const std::type_info& Type() const = 0;
  virtual std::any GetValue() const = 0;
  virtual void SetValue(const std::any& value) = 0;
  // Back to the held type's default.
  virtual void Clear() = 0;

 protected:
  [[noreturn]] void ThrowWrongType(const std::any& value) const;
};

namespace detail {

// A value type: every component zero, false or none by default. The engine's colours and rotation
// default to opaque and identity, so their variables start from all-zero components explicitly.
template <class T>
struct VariableKind {
  static constexpr bool kObject = false;
  using Erased = T;
  static T Default() {
    if constexpr (std::is_same_v<T, engine::Color> || std::is_same_v<T, engine::Color32> ||
                  std::is_same_v<T, engine::Quaternion>)
      return T{0, 0, 0, 0};
    else
      return T();
  }
};
// A text or array that may be none.
template <class U>
struct VariableKind<std::optional<U>> {
  static constexpr bool kObject = true;
  using Erased = U;
  static bool IsNone(const std::optional<U>& value) { return !value.has_value(); }
  static std::any Erase(const std::optional<U>& value) { return *value; }
};
template <class U>
struct VariableKind<std::shared_ptr<U>> {
  static constexpr bool kObject = true;
  using Erased = std::shared_ptr<U>;
  static bool IsNone(const std::shared_ptr<U>& value) { return value == nullptr; }
  static std::any Erase(const std::shared_ptr<U>& value) { return value; }
};
// A handle whose target was destroyed reads as none.
template <class U>
struct VariableKind<engine::Ref<U>> {
  static constexpr bool kObject = true;
  using Erased = engine::Ref<U>;
  static bool IsNone(const engine::Ref<U>& value) { return value.IsEmpty(); }
  static std::any Erase(const engine::Ref<U>& value) { return value; }
};
// Any value at all, none included.
template <>
struct VariableKind<std::any> {
  static constexpr bool kObject = true;
  using Erased = std::any;
  static bool IsNone(const std::any& value) { return !value.has_value(); }
  static std::any Erase(const std::any& value) { return value; }
  static bool Assign(const std::any& value, std::any& target) {
    target = value;
    return true;
  }
};
// Takes an EngineObject or any one of its alternatives.
template <>
struct VariableKind<EngineObject> {
  static constexpr bool kObject = true;
  using Erased = EngineObject;
  static bool IsNone(const EngineObject& value);
  static std::any Erase(const EngineObject& value) { return value; }
  static bool Assign(const std::any& value, EngineObject& target);
};

// The text forms of the held types.
std::string VariableText(bool value);
std::string VariableText(int8_t value);
std::string VariableText(uint8_t value);
std::string VariableText(int16_t value);
std::string VariableText(uint16_t value);
std::string VariableText(int32_t value);
std::string VariableText(uint32_t value);
std::string VariableText(int64_t value);
std::string VariableText(uint64_t value);
std::string VariableText(float value);
std::string VariableText(double value);
std::string VariableText(char16_t value);
std::string VariableText(const std::string& value);
std::string VariableText(const std::vector<uint8_t>& value);
std::string VariableText(const std::vector<char16_t>& value);
std::string VariableText(const Decimal& value);
std::string VariableText(const DateTime& value);
std::string VariableText(const engine::Color& value);
std::string VariableText(const engine::Color32& value);
std::string VariableText(const engine::Vector2& value);
std::string VariableText(const engine::Vector3& value);
std::string VariableText(const engine::Vector4& value);
std::string VariableText(const engine::Quaternion& value);
std::string VariableText(const engine::Rect& value);
std::string VariableText(const std::any& value);
std::string VariableText(const EngineObject& value);
std::string VariableText(const engine::Ref<engine::Object>& value);
std::string VariableText(const engine::Ref<engine::Transform>& value);
std::string VariableText(const std::shared_ptr<engine::Material>& value);
std::string VariableText(const std::shared_ptr<engine::Texture>& value);
template <class U>
std::string VariableText(const std::optional<U>& value) {
  return value ? VariableText(*value) : "<Null>";
}

}  // namespace detail

template <class T>
class Variable : public Variable<void> {
 public:
  using ValueType = T;

  const std::type_info& Type() const override { return typeid(typename detail::VariableKind<T>::Erased); }

  const T& Value() const { return m_Value; }
  T& Value() { return m_Value; }

  std::any GetValue() const override {
    using Kind = detail::VariableKind<T>;
    if constexpr (Kind::kObject) {
      if (Kind::IsNone(m_Value)) return {};
      return Kind::Erase(m_Value);
    } else {
      return m_Value;
    }
  }

  void SetValue(const std::any& value) override {
    using Kind = detail::VariableKind<T>;
    if constexpr (Kind::kObject) {
      if (!value.has_value()) {
        m_Value = DefaultValue();
        return;
      }
    }
    if constexpr (requires(T & target) { Kind::Assign(value, target); }) {
      if (!Kind::Assign(value, m_Value)) ThrowWrongType(value);
    } else {
      if (value.type() != typeid(typename Kind::Erased)) ThrowWrongType(value);
      m_Value = std::any_cast<const typename Kind::Erased&>(value);
    }
  }

  void Clear() override { m_Value = DefaultValue(); }

  std::string ToString() const override {
    using detail::VariableText;
    return VariableText(m_Value);
  }

 protected:
  static T DefaultValue() {
    if constexpr (detail::VariableKind<T>::kObject)
      return T();
    else
      return detail::VariableKind<T>::Default();
  }

  T m_Value = DefaultValue();
};

// The concrete classes' conversions: from T (a new variable each time) and back to T. An optional text
// or array converts from its contents too.
template <class T>
class ConvertibleVariable : public Variable<T> {
 public:
  ConvertibleVariable() = default;
  ConvertibleVariable(T value) { this->m_Value = std::move(value); }  // NOLINT: implicit by design
  template <class U = T>
  requires requires {
    typename U::value_type;
  } && std::same_as<U, std::optional<typename U::value_type>> ConvertibleVariable(
      typename U::value_type value) {  // NOLINT: implicit by design
    this->m_Value = std::move(value);
  }
  operator T() const { return this->m_Value; }  // NOLINT: implicit by design
};

// The value of a variable that may be missing, such as GetData of a name never set. A missing variable
// raises FrameworkException "Variable is invalid." instead of being read.
template <class V>
requires std::derived_from<V, Variable<>>
typename V::ValueType ValueOf(const std::shared_ptr<V>& variable) {
  if (!variable) throw FrameworkException("Variable is invalid.");
  return variable->Value();
}

}  // namespace tv
