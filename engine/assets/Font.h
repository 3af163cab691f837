#pragma once
// A font by name; text metrics are the UI toolkit's.
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

class Font : public Asset {
 public:
  explicit Font(std::string name) : Asset(std::move(name)) {}
};

}  // namespace engine
