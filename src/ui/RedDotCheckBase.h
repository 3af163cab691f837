#pragma once
// A count provider of the red-dot tree: asked once per login for the count of the path it was
// registered under (RedDotManager::CheckAll).
#include <cstdint>
#include <string>

namespace tv {

class RedDotCheckBase {
 public:
  virtual ~RedDotCheckBase() = default;

  // The path it was registered under; empty until then.
  std::string mKey;

  virtual int32_t GetCount() = 0;
};

}  // namespace tv
