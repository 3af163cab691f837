#pragma once
// Reading the plug-in's callback texts: fields split at AndroidNative::DATA_SPLITTER, and the code and
// message that open every result text. The texts come from outside the game, so readers never index past
// the fields they got; numbers in them are read with LenientNumber (the platform's integer reading).
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class PluginText {
 public:
  PluginText() = delete;

  // Every field ("" gives one empty field). With a limit, at most that many: the last one takes the rest of
  // the text, separators included.
  static std::vector<std::string_view> Split(std::string_view text, size_t limit = 0);

  struct ResultHead {
    int32_t code = 0;
    std::string message;
    bool badResponse = false;
  };
  // code|message|… of a result text whose code-0 form needs successFields fields (any other code needs
  // two). A text too short for its code, or a code that is no number, reads as
  // BILLING_HELPER_BAD_RESPONSE "bad response", with one warning naming the receiver method.
  static ResultHead ReadResultHead(const std::vector<std::string_view>& fields, size_t successFields,
                                   std::string_view method);
};

}  // namespace tv
