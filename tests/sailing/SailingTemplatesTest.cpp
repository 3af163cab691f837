// The shipped sailing window templates (assets/builtin/UIPrefab/<name>/): each loads at the window
// manager's key without a warning and every reference its screen classes declare points at an object.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "SailingScreensFixture.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "ui/UI.h"
#include "ui/UIAssets.h"
#include "ui/UIWindow.h"

namespace sailing_test {
namespace {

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
std::vector<std::string> UnboundReferences(engine::Component& component) {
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

using SailingTemplatesTest = SailingScreensTest;

TEST_F(SailingTemplatesTest, EveryShippedSailingWindowLoadsAndBindsEveryFieldItsClassesDeclare) {
  struct Case {
    const char* window;
    std::vector<std::string> classes;  // the screen classes whose references the template must fill
  };
  const std::vector<Case> cases = {
      {"UISailingWindow", {"UISailingWindow", "UIBoxFlyRewardItem"}},
      {"UISailingSetWindow", {"UISailingSetWindow", "UISailingSetBoxItem"}},
      {"UISailingLogWindow", {"UISailingLogWindow", "UISailingDateItem", "UISailingLogItem"}},
      {"UIOfflineRewardWindow", {"UIOfflineRewardWindow"}},
      {"UIQuickTreasureHuntWindow", {"UIQuickTreasureHuntWindow"}},
      {"UISailingRewardWindow", {"UISailingRewardWindow"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    log().Clear();
    const std::string key = std::string("UIPrefab/") + c.window + "/" + c.window;
    const auto loaded = tv::UIAssets::FindBuiltinTemplate(runtime(), key);
    ASSERT_NE(loaded, nullptr);
    engine::Object* instance = tv::UIAssets::Local_LoadInstance(loaded.get(), nullptr, false);
    ASSERT_NE(instance, nullptr);
    for (const auto& entry : log().Entries()) EXPECT_LT(entry.level, engine::LogLevel::Warning) << entry.text;

    std::set<std::string> seen;
    for (engine::Behaviour* behaviour :
         instance->FindComponentsBelow<engine::Behaviour>(engine::Inactive::Include)) {
      const std::string name = engine::ClassNameOf(typeid(*behaviour));
      if (std::find(c.classes.begin(), c.classes.end(), name) == c.classes.end()) continue;
      seen.insert(name);
      EXPECT_EQ(UnboundReferences(*behaviour), std::vector<std::string>{})
          << name << " on '" << behaviour->GetObject().Name() << "'";
    }
    EXPECT_EQ(seen, std::set<std::string>(c.classes.begin(), c.classes.end()));
  }
}

}  // namespace
}  // namespace sailing_test
