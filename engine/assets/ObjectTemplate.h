#pragma once
// An object template (prefab): a tree of objects with their components and field values, read from a
// descriptor of kind "template" and built into the scene by Instantiate.
//
//   {"kind": "template", "root": <object>}
//   <object>: {"name": "Panel", "tag": "Untagged", "layer": "UI", "active": true,
//              "transform": {"type": "Transform", "fields": {"position": [0, 1, 0], "rotation": [0, 0, 90],
//                                                            "scale": [1, 1, 1]}},
//              "components": [{"type": "Image", "enabled": true, "fields": {...}}],
//              "children": [<object>, {"template": "Prefabs/Cell.prefab", "name": "Cell1", "active": false,
//                                      "transform": {"fields": {...}}}]}
//
// Everything but "root" has a default. A child naming another template takes that template's tree; its
// name, active flag and transform fields override the other template's root. Missing assets and unknown
// types, fields and layers are logged (one warning each, naming the template) and left out; the rest is
// built.
#include <memory>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

namespace detail {
struct TemplateNode;
}

class ObjectTemplate : public Asset {
 public:
  ObjectTemplate(std::string name, std::string key, std::unique_ptr<detail::TemplateNode> root);
  ~ObjectTemplate() override;

  const std::string& Key() const { return key_; }
  const std::string& RootName() const;
  const detail::TemplateNode& Root() const { return *root_; }

 private:
  std::string key_;
  std::unique_ptr<detail::TemplateNode> root_;
};

}  // namespace engine
