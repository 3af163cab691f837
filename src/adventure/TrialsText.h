#pragma once
// Filling a trial statement from the tables: an empty statement stays empty, and a statement the
// formatter cannot read is logged and shown empty rather than stopping the screen.
#include <string>

#include "framework/FrameworkException.h"
#include "framework/Log.h"
#include "framework/UtilityText.h"

namespace tv::trials_text {

template <class... Args>
std::string Fill(const std::string& statement, const Args&... args) {
  if (statement.empty()) return {};
  try {
    return Utility::Text::Format(statement, args...);
  } catch (const FormatException& e) {
    Log::Error("[试炼] 描述格式有误: " + statement + " (" + e.what() + ")");
    return {};
  }
}

}  // namespace tv::trials_text
