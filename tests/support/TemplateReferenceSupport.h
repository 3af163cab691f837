#pragma once
// What a shipped window template leaves unbound: the reference fields of a component's class that point
// at nothing once the template is instantiated (UIWindow's own, which are optional, left out), and the
// check the template tests share.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/ComponentKinds.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "ui/UIAssets.h"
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

inline std::vector<std::string> UnboundReferences(engine::Component& component) {
  const auto kind = engine::ComponentKinds::Global().Find(std::type_index(typeid(component)));
  if (!kind) return {"<no declared fields>"};
  std::set<std::string> windowFields;
  const engine::FieldList windowList = tv::UIWindow::Fields();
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

// The window's template at "UIPrefab/<name>/<name>" loads and instantiates without a warning, and every
// reference of the listed classes (each present below the window) points at an object.
inline void ExpectWindowTemplateBindsItsClasses(engine::Runtime& runtime, engine::LogCapture& log,
                                                const std::string& window,
                                                const std::vector<std::string>& classes) {
  SCOPED_TRACE(window);
  log.Clear();
  const auto loaded = tv::UIAssets::FindBuiltinTemplate(runtime, "UIPrefab/" + window + "/" + window);
  ASSERT_NE(loaded, nullptr);
  engine::Object* instance = tv::UIAssets::Local_LoadInstance(loaded.get(), nullptr, false);
  ASSERT_NE(instance, nullptr);
  for (const auto& entry : log.Entries()) EXPECT_LT(entry.level, engine::LogLevel::Warning) << entry.text;

  std::set<std::string> seen;
  for (engine::Behaviour* behaviour :
       instance->FindComponentsBelow<engine::Behaviour>(engine::Inactive::Include)) {
    const std::string name = engine::ClassNameOf(typeid(*behaviour));
    if (std::find(classes.begin(), classes.end(), name) == classes.end()) continue;
    seen.insert(name);
    EXPECT_EQ(UnboundReferences(*behaviour), std::vector<std::string>{})
        << name << " on '" << behaviour->GetObject().Name() << "'";
  }
  EXPECT_EQ(seen, std::set<std::string>(classes.begin(), classes.end()));
}

}  // namespace testing_support
