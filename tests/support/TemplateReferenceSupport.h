#pragma once
// What a shipped template leaves unbound: the reference fields a component's class declares that point at
// nothing after instantiation.
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/ComponentKinds.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Component.h"
#include "ui/UIWindow.h"

namespace testing_support {

// Records the references a copy passes on: a bound reference is mapped, an empty one is not.
class BoundReferences : public engine::FieldCopyContext {
 public:
  engine::Object* Map(engine::Object* original) const override {
    mapped = true;
    return original;
  }
  engine::Component* Map(engine::Component* original) const override {
    mapped = true;
    return original;
  }
  mutable bool mapped = false;
};

// The reference fields of the component's class that point at nothing, UIWindow's own (optional) left out.
inline std::vector<std::string> UnboundReferences(engine::Component& component) {
  const auto kind = engine::ComponentKinds::Global().Find(std::type_index(typeid(component)));
  if (!kind) return {"<no declared fields>"};
  std::set<std::string> windowFields;
  const engine::FieldList windowList = tv::UIWindow::TemplateFields();
  for (const engine::FieldInfo& field : windowList.Fields()) windowFields.insert(field.name);
  std::vector<std::string> unbound;
  for (const engine::FieldInfo& field : kind->fields.Fields()) {
    const bool reference = field.shape.kind == engine::FieldKind::ObjectReference ||
                           field.shape.kind == engine::FieldKind::ComponentReference;
    if (!reference || field.shape.list || windowFields.count(field.name)) continue;
    BoundReferences context;
    field.copy(component, component, context);
    if (!context.mapped) unbound.push_back(field.name);
  }
  return unbound;
}

}  // namespace testing_support
