#pragma once
// The values that "{0}"-style formats take, and the one formatter behind Utility::Text and
// DefaultTextHelper (so both give identical text).
//
// Format items: "{n}" writes argument n; "{n:Dk}" (also "d", k = 0..99, k may be left out) writes an
// integer with at least k digits, the minus before the zeros; "{{" and "}}" write one brace. Spaces may
// follow the index ("{0 }", "{1 :D2}"), as in the platform's composite formatting. Anything else (an
// alignment, another specifier, an unclosed or stray brace, an index beyond the arguments) raises
// FormatException. "D" on a float raises as well; on a text, flag or "none" it is ignored.
//
// Values: integers in decimal; bool as True/False; float with up to 7 and double with up to 15
// significant digits, no trailing zeros, exponent form ("1E+07", "1E-05") outside 1e-4 <= |v| < 1e7
// (1e15 for double); char as itself; texts as they are; nullptr, std::nullopt, an empty optional and a
// null C string as "none", which writes nothing. Every other type is written through ToText(value),
// found by argument-dependent lookup: that is the one overload point for game types (enumerations).
//
// A FormatArg views the text it was made from; it is meant to live only for the call it is passed to.
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace tv {

// A text that may be missing (a null C string), as formats are in the original's API.
class TextRef {
 public:
  TextRef(const char* text) : text_(text ? std::string_view(text) : std::string_view()), valid_(text) {}
  TextRef(std::string_view text) : text_(text), valid_(true) {}
  TextRef(const std::string& text) : text_(text), valid_(true) {}
  TextRef(std::nullptr_t) : valid_(false) {}

  bool IsValid() const { return valid_; }
  std::string_view View() const { return text_; }

 private:
  std::string_view text_;
  bool valid_ = false;
};

template <class T>
concept HasToText = requires(const T& value) {
  { ToText(value) } -> std::convertible_to<std::string>;
};

namespace detail {
template <class T>
inline constexpr bool kIsCharacter =
    std::is_same_v<T, char> || std::is_same_v<T, wchar_t> || std::is_same_v<T, char8_t> ||
    std::is_same_v<T, char16_t> || std::is_same_v<T, char32_t>;
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace detail

class FormatArg {
 public:
  enum class Kind : uint8_t { None, Bool, Int, UInt, Float, Double, Text };

  FormatArg() = default;
  FormatArg(std::nullptr_t) {}
  FormatArg(std::nullopt_t) {}
  FormatArg(bool value) : kind_(Kind::Bool), int_(value ? 1 : 0) {}
  FormatArg(char value) : kind_(Kind::Text), ownsText_(true), owned_(1, value) {}
  template <std::integral I>
  requires(!std::is_same_v<I, bool> && !detail::kIsCharacter<I>) FormatArg(I value) {
    if constexpr (std::is_signed_v<I>) {
      kind_ = Kind::Int;
      int_ = static_cast<int64_t>(value);
    } else {
      kind_ = Kind::UInt;
      uint_ = static_cast<uint64_t>(value);
    }
  }
  FormatArg(float value) : kind_(Kind::Float), float_(value) {}
  FormatArg(double value) : kind_(Kind::Double), double_(value) {}
  FormatArg(const char* text) : kind_(text ? Kind::Text : Kind::None), view_(text ? text : "") {}
  FormatArg(std::string_view text) : kind_(Kind::Text), view_(text) {}
  FormatArg(const std::string& text) : kind_(Kind::Text), view_(text) {}
  template <class T>
  FormatArg(const std::optional<T>& value) {
    if (value) *this = FormatArg(*value);
  }
  template <class T>
  requires(HasToText<T> && !detail::IsOptional<T>::value) FormatArg(const T& value)
      : kind_(Kind::Text), ownsText_(true), owned_(ToText(value)) {}

  Kind GetKind() const { return kind_; }
  bool IsNone() const { return kind_ == Kind::None; }

  // Appends the value as "{n}" or "{n:specifier}" writes it (specifier is what follows the ':').
  void AppendTo(std::string& out, std::string_view specifier = {}) const;
  std::string ToString() const;

 private:
  std::string_view Text() const { return ownsText_ ? std::string_view(owned_) : view_; }

  Kind kind_ = Kind::None;
  bool ownsText_ = false;
  union {
    int64_t int_ = 0;
    uint64_t uint_;
    float float_;
    double double_;
  };
  std::string_view view_;
  std::string owned_;
};

// Appends format with its items replaced by args. Raises FormatException on a malformed format.
void AppendFormatted(std::string& out, std::string_view format, std::span<const FormatArg> args);

}  // namespace tv
