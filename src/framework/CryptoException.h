#pragma once
// The toolbox's own error type, made without a message. Nothing raises it; it exists for callers that
// catch it by name.
#include <stdexcept>

namespace tv {

class CryptoException : public std::runtime_error {
 public:
  CryptoException() : std::runtime_error("") {}
};

}  // namespace tv
