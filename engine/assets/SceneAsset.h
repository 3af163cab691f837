#pragma once
// A scene by name: "<root>/Scenes/<name>.json" of kind "scene", whose "roots" are objects written inline
// or children naming a template by key (the object forms of ObjectTemplate.h). SceneLoader opens it.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

namespace detail {
struct TemplateEntry;
}

class SceneAsset : public Asset {
 public:
  SceneAsset(std::string name, std::string key, std::vector<detail::TemplateEntry> roots);
  ~SceneAsset() override;

  const std::string& Key() const { return key_; }
  const std::vector<detail::TemplateEntry>& Roots() const { return *roots_; }

 private:
  std::string key_;
  std::unique_ptr<std::vector<detail::TemplateEntry>> roots_;
};

}  // namespace engine
