#pragma once
// Keeps outside text from forging log lines: control characters are shown as \xNN.
#include <string>
#include <string_view>

namespace engine {

std::string PrintableText(std::string_view text);

}  // namespace engine
