#pragma once
// Inside of templates and scenes (engine/assets only): the read tree, and the builder that turns it into
// objects.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ComponentKinds.h"
#include "engine/assets/FieldList.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Ref.h"

namespace engine {

class Object;
class Runtime;
struct TypeInfo;

namespace detail {

struct TemplateValue {
  const FieldInfo* field;
  FieldValue value;
};

struct TemplateComponent {
  std::string typeName;
  std::shared_ptr<const ComponentKind> kind;  // engine kind, or the declared fields; may be null
  const TypeInfo* registryType = nullptr;     // set when the TypeRegistry makes it
  std::optional<bool> enabled;
  std::vector<TemplateValue> values;
};

struct TemplateEntry;

struct TemplateNode {
  std::string name = "New Object";
  std::string tag = "Untagged";
  int32_t layer = 0;
  bool active = true;
  std::shared_ptr<const ComponentKind> transformKind;  // the plain transform's kind unless replaced
  std::vector<TemplateValue> transformValues;
  std::vector<TemplateComponent> components;
  std::vector<TemplateEntry> children;
};

// A child or scene root: an object written inline, or another template with overrides of its root.
struct TemplateEntry {
  std::unique_ptr<TemplateNode> node;
  std::shared_ptr<const ObjectTemplate> nested;
  std::optional<std::string> name;
  std::optional<bool> active;
  std::vector<TemplateValue> transformValues;

  const TemplateNode& Node() const { return node ? *node : nested->Root(); }
  const std::string& Name() const { return name ? *name : Node().name; }
};

// Builds trees inactive, then applies their field values and wakes them in one go, so references
// resolve against finished trees and Awake sees every value.
class TemplateBuilder {
 public:
  explicit TemplateBuilder(Runtime& runtime) : runtime_(runtime) {}

  Object* AddRoot(const TemplateNode& node, const std::string& key, Object* parent);
  Object* AddRoot(const TemplateEntry& entry, const std::string& key, Object* parent);
  // Applies the values, then activates each root that is authored active (Awake and OnEnable run).
  std::vector<Ref<Object>> Wake();

 private:
  struct Pending {
    Component* target;
    const TemplateValue* value;
    Object* base;
    const std::string* key;
  };
  Object* BuildNode(const TemplateNode& node, const std::string& key, Object* parent, Object* base,
                    const TemplateEntry* overrides, bool isRoot);

  Runtime& runtime_;
  std::vector<Pending> pending_;
  std::vector<std::pair<Object*, bool>> roots_;
};

}  // namespace detail
}  // namespace engine
