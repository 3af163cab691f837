#pragma once
// The engine's exception for misuse of its own services (bad arguments, wrong types).
#include <stdexcept>
#include <string>

namespace engine {

class EngineError : public std::runtime_error {
 public:
  explicit EngineError(const std::string& message) : std::runtime_error(message) {}
};

// Raised when a created instance is not of the asked base type.
class TypeError : public EngineError {
 public:
  explicit TypeError(const std::string& message) : EngineError(message) {}
};

}  // namespace engine
