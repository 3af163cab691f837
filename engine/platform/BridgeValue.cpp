/*
 * Gives checked access to the one value a BridgeValue holds and renders it as text. The As methods
 * go through Expect, which compares the stored type exactly and raises BridgeError on a mismatch
 * instead of converting. The kind is simply the variant's index, so BridgeValueKind and the
 * variant's alternatives must stay in the same order.
 */
#include "engine/platform/BridgeValue.h"

#include <charconv>
#include <ostream>

namespace engine {
namespace {

template <class T>
const T& Expect(const std::variant<std::monostate, bool, int32_t, int64_t, float, std::string,
                                   std::vector<int32_t>>& value,
                BridgeValueKind wanted) {
  // T decides the check, while wanted only names the expected kind in the message, so callers must
  // pass a matching pair. AsInt32 on a 64-bit value reports "Bridge value is a 64-bit integer, not
  // a 32-bit integer".
  if (const T* held = std::get_if<T>(&value)) return *held;
  throw BridgeError(std::string("Bridge value is ") +
                    BridgeValueKindName(static_cast<BridgeValueKind>(value.index())) + ", not " +
                    BridgeValueKindName(wanted));
}

}  // namespace

const char* BridgeValueKindName(BridgeValueKind kind) {
  // There is no default label, so a compiler can warn when a new kind lacks its case.
  switch (kind) {
    case BridgeValueKind::None:
      return "none";
    case BridgeValueKind::Flag:
      return "a flag";
    case BridgeValueKind::Int32:
      return "a 32-bit integer";
    case BridgeValueKind::Int64:
      return "a 64-bit integer";
    case BridgeValueKind::Float:
      return "a float";
    case BridgeValueKind::Text:
      return "a text";
    case BridgeValueKind::IntArray:
      return "an integer array";
  }
  return "?";
}

bool BridgeValue::AsFlag() const {
  return Expect<bool>(value_, BridgeValueKind::Flag);
}
int32_t BridgeValue::AsInt32() const {
  return Expect<int32_t>(value_, BridgeValueKind::Int32);
}
// No widening: a value made from an int32_t raises here, even though it would fit.
int64_t BridgeValue::AsInt64() const {
  return Expect<int64_t>(value_, BridgeValueKind::Int64);
}
float BridgeValue::AsFloat() const {
  return Expect<float>(value_, BridgeValueKind::Float);
}
// The reference points into this value and must not be used after the value is gone or reassigned.
const std::string& BridgeValue::AsText() const {
  return Expect<std::string>(value_, BridgeValueKind::Text);
}
const std::vector<int32_t>& BridgeValue::AsIntArray() const {
  return Expect<std::vector<int32_t>>(value_, BridgeValueKind::IntArray);
}

std::string BridgeValue::Describe() const {
  switch (Kind()) {
    case BridgeValueKind::None:
      return "none";
    case BridgeValueKind::Flag:
      return AsFlag() ? "true" : "false";
    case BridgeValueKind::Int32:
      return std::to_string(AsInt32());
    case BridgeValueKind::Int64:
      return std::to_string(AsInt64()) + "L";
    case BridgeValueKind::Float: {
      char buffer[32];
      // Gives the shortest text that reads back as the same float, so 1.5 becomes 1.5f and 2.0
      // becomes 2f.
      const auto end = std::to_chars(buffer, buffer + sizeof buffer, AsFloat()).ptr;
      return std::string(buffer, end) + "f";
    }
    case BridgeValueKind::Text:
      // Quotes and control characters inside the text are not escaped, so the result is for
      // reading, not for parsing.
      return "\"" + AsText() + "\"";
    case BridgeValueKind::IntArray: {
      // A separator goes before each element except the first; an empty array gives [].
      std::string out = "[";
      for (size_t i = 0; i < AsIntArray().size(); ++i)
        out += (i ? ", " : "") + std::to_string(AsIntArray()[i]);
      return out + "]";
    }
  }
  return "?";
}

void PrintTo(const BridgeValue& value, std::ostream* out) {
  *out << value.Describe();
}

}  // namespace engine
