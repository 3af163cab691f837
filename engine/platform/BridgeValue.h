#pragma once
// Arguments and results of calls into Android code: nothing, a flag, a 32- or 64-bit integer, a float, a
// text or an integer array. Converts implicitly from those types, so a call reads
// CallStatic(cls, "NotificationRegister", {id, name, title, content, seconds, repeat}).
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/EngineError.h"

namespace engine {

// A failed call across the bridge: unknown class or method, or a value of the wrong kind.
class BridgeError : public EngineError {
 public:
  explicit BridgeError(const std::string& message) : EngineError(message) {}
};

enum class BridgeValueKind { None, Flag, Int32, Int64, Float, Text, IntArray };

class BridgeValue {
 public:
  BridgeValue() = default;
  BridgeValue(bool flag) : value_(flag) {}         // NOLINT: implicit, like the boxed arguments it stands for
  BridgeValue(int32_t number) : value_(number) {}  // NOLINT
  BridgeValue(int64_t number) : value_(number) {}  // NOLINT
  BridgeValue(float number) : value_(number) {}    // NOLINT
  BridgeValue(std::string text) : value_(std::move(text)) {}                 // NOLINT
  BridgeValue(std::string_view text) : value_(std::string(text)) {}          // NOLINT
  BridgeValue(const char* text) : value_(std::string(text ? text : "")) {}   // NOLINT
  BridgeValue(std::vector<int32_t> numbers) : value_(std::move(numbers)) {}  // NOLINT
  // Android code has no doubles in this contract; say float.
  BridgeValue(double) = delete;

  BridgeValueKind Kind() const { return static_cast<BridgeValueKind>(value_.index()); }
  bool IsNone() const { return Kind() == BridgeValueKind::None; }

  // Each raises BridgeError when the value is of another kind.
  bool AsFlag() const;
  int32_t AsInt32() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  const std::string& AsText() const;
  const std::vector<int32_t>& AsIntArray() const;

  // For test output: none, true, 5, 5L, 1.5f, "text", [1, 2].
  std::string Describe() const;

  bool operator==(const BridgeValue&) const = default;

 private:
  std::variant<std::monostate, bool, int32_t, int64_t, float, std::string, std::vector<int32_t>> value_;
};

const char* BridgeValueKindName(BridgeValueKind kind);

// GoogleTest prints values through this.
void PrintTo(const BridgeValue& value, std::ostream* out);

}  // namespace engine
