#pragma once
// Base of everything the asset store hands out: a name and an identity no other asset object shares.
#include <cstdint>
#include <string>
#include <utility>

namespace engine {

class Asset {
 public:
  Asset();
  explicit Asset(std::string name);
  virtual ~Asset() = default;
  Asset(const Asset&) = delete;
  Asset& operator=(const Asset&) = delete;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Rises with every asset object made and never repeats within a process; a run-time copy gets its own.
  int64_t InstanceId() const { return instanceId_; }

 private:
  std::string name_;
  int64_t instanceId_;
};

}  // namespace engine
