#pragma once
// A scene: a name and its root objects in order. The runtime holds the active scene and the set of
// objects kept across scene switches.
#include <string>
#include <vector>

namespace engine {

class Object;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& Name() const { return name_; }
  const std::vector<Object*>& Roots() const { return roots_; }

 private:
  friend class Runtime;
  friend class Object;
  friend class Transform;
  std::string name_;
  std::vector<Object*> roots_;
};

}  // namespace engine
