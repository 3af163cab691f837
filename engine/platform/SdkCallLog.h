#pragma once
// The record the SDK stand-ins keep of every call, in order. With TESSILY_SDK_LOG naming a folder, each
// call is also appended as one JSON line {"call": name, "args": {...}} to a file of that folder (made 0600,
// as the calls carry user ids); the variable is read at every call.
#include <string>
#include <vector>

namespace engine {

struct SdkCall {
  std::string name;
  std::string arguments;  // a JSON object
  bool operator==(const SdkCall&) const = default;
};

class SdkCallLog {
 public:
  explicit SdkCallLog(std::string fileName) : fileName_(std::move(fileName)) {}

  void Record(std::string name, std::string arguments);
  const std::vector<SdkCall>& Calls() const { return calls_; }
  void Clear() { calls_.clear(); }

 private:
  void Append(const SdkCall& call);

  std::string fileName_;
  std::vector<SdkCall> calls_;
  bool warned_ = false;  // one warning per log when the file cannot be written
};

}  // namespace engine
