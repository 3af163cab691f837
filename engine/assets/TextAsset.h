#pragma once
// A text file by key: its bytes unchanged, readable as UTF-8 text.
#include <cstdint>
#include <span>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

class TextAsset : public Asset {
 public:
  TextAsset(std::string name, std::string bytes) : Asset(std::move(name)), bytes_(std::move(bytes)) {}

  const std::string& Text() const { return bytes_; }
  std::span<const uint8_t> Bytes() const {
    return {reinterpret_cast<const uint8_t*>(bytes_.data()), bytes_.size()};
  }

 private:
  std::string bytes_;
};

}  // namespace engine
