#pragma once
// Errors raised by the framework. Misuse (a missing module class, a missing format, a bad helper name)
// raises FrameworkException; a malformed "{n}" format raises FormatException, which is deliberately not a
// FrameworkException so that callers formatting outside text (localisation) can catch it alone.
#include <stdexcept>
#include <string>

namespace tv {

class FrameworkException : public std::runtime_error {
 public:
  explicit FrameworkException(const std::string& message) : std::runtime_error(message) {}
};

class FormatException : public std::runtime_error {
 public:
  explicit FormatException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace tv
