// Utility::Text::Format with arbitrary formats and up to four mixed arguments: never crashes, raises
// only FormatException, and the plain path and DefaultTextHelper agree on every input.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DefaultTextHelper.h"
#include "framework/FormatArg.h"
#include "framework/FrameworkException.h"
#include "framework/UtilityText.h"

namespace {

// A cursor over the input that never runs out: reads past the end give zeros or shorter text, so
// any byte string decodes to some set of arguments. It holds a pointer only, so the data must
// outlive it.
class Reader {
 public:
  Reader(const uint8_t* data, size_t size) : data_(data), size_(size) {}
  uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  template <class T>
  T Value() {
    // Collects the bytes through Byte, so a value cut short is filled with zeros. With only 01 02
    // left, an int32_t reads as 513 on a little-endian machine. The copy avoids an unaligned read.
    T value{};
    uint8_t bytes[sizeof(T)] = {};
    for (auto& b : bytes) b = Byte();
    std::memcpy(&value, bytes, sizeof(T));
    return value;
  }
  std::string_view Text(size_t length) {
    // The subtraction cannot wrap, because at_ never passes size_.
    length = std::min(length, size_ - at_);
    std::string_view text(reinterpret_cast<const char*>(data_ + at_), length);
    at_ += length;
    return text;
  }
  std::string_view Rest() { return Text(size_ - at_); }

 private:
  const uint8_t* data_;
  size_t size_;
  size_t at_ = 0;
};

using tv::FormatArg;
using tv::Utility::Text;

// The variadic entry, so its conversions are exercised too.
std::string Format(std::string_view format, const std::vector<FormatArg>& a) {
  // The caller builds at most four arguments, so the default case is reached with an empty list.
  switch (a.size()) {
    case 1:
      return Text::Format(format, a[0]);
    case 2:
      return Text::Format(format, a[0], a[1]);
    case 3:
      return Text::Format(format, a[0], a[1], a[2]);
    case 4:
      return Text::Format(format, a[0], a[1], a[2], a[3]);
    default:
      return Text::FormatList(format, a);
  }
}

// The text, or "!" plus nothing when the format was refused.
std::string Outcome(std::string_view format, const std::vector<FormatArg>& args) {
  try {
    // The "=" keeps a result that is itself "!" apart from a refusal: it becomes "=!". Other
    // exception types are not caught and end the run.
    return "=" + Format(format, args);
  } catch (const tv::FormatException&) {
    return "!";
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader in(data, size);
  const int count = in.Byte() % 5;
  std::vector<FormatArg> args;
  for (int i = 0; i < count; ++i) {
    switch (in.Byte() % 8) {
      case 0:
        args.emplace_back(in.Value<int32_t>());
        break;
      case 1:
        args.emplace_back(in.Value<int64_t>());
        break;
      case 2:
        args.emplace_back(in.Value<uint64_t>());
        break;
      case 3:
        args.emplace_back(in.Value<float>());
        break;
      case 4:
        args.emplace_back(in.Value<double>());
        break;
      case 5:
        args.emplace_back((in.Byte() & 1) != 0);
        break;
      case 6:
        // At most 15 bytes, viewed in place in the input.
        args.emplace_back(in.Text(in.Byte() % 16));
        break;
      default:
        args.emplace_back(nullptr);
        break;
    }
  }
  // Must come after the arguments are read, since the format is whatever bytes they left, possibly
  // none.
  const std::string_view format = in.Rest();

  // The helper is shared by all formatting, so it is cleared for the plain run and again after the
  // helped one, leaving the next input to start without it.
  Text::SetTextHelper(nullptr);
  const std::string plain = Outcome(format, args);
  Text::SetTextHelper(std::make_shared<tv::DefaultTextHelper>());
  const std::string helped = Outcome(format, args);
  Text::SetTextHelper(nullptr);
  // A trap makes a disagreement show up as a crash, including when only one path refuses the
  // format.
  if (plain != helped) __builtin_trap();
  return 0;
}
