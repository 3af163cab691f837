// The folder's registration: every class data names can be made by name, and the template fields of
// each, inherited ones included.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <typeindex>

#include "engine/assets/ComponentKinds.h"
#include "engine/core/TypeRegistry.h"
#include "support/RegistryTestSupport.h"
#include "ui/RegisterTypes.h"
#include "ui/UIWindow.h"
#include "ui/WindowAnimationFade.h"

namespace {

// Works on a registry of its own, so the result doesn't hang on what else the process has
// registered. The helper hands back the names it went through; a listed name that is absent fails
// with its own text, while a registered name that the list lacks passes the loop.
TEST(UiRegisterTypesTest, EveryRegisteredNameCreatesItsClass) {
  engine::TypeRegistry registry;
  tv::ui::RegisterTypes(registry);
  const std::set<std::string> names = testing_support::ExpectEachNameCreatesItsClass(registry);
  for (const char* name :
       {"UI", "UIWindow", "LockWindow", "WindowAnimation", "WindowAnimationMove", "WindowAnimationPopupBelow",
        "WindowAnimationScale", "WindowAnimationTime", "WindowAnimationFade", "ButtonAnim", "ButtonSound",
        "CustomButton", "RepeatButton", "UIAlertWindow", "UILitAlertWindow", "UILitAlertItem",
        "UIItemDetailsWindow", "UIItemDetailsAccessItem", "UIIgnoreRaycastAll"})
    EXPECT_EQ(names.count(name), 1u) << name;
  // Being creatable is not enough: the entry must also answer for its base, so that a fade counts
  // as a WindowAnimation.
  EXPECT_TRUE(registry.Find("WindowAnimationFade")->IsA(typeid(tv::WindowAnimation)));
}

TEST(UiRegisterTypesTest, TemplateFieldsAreDeclaredOnceAndInherited) {
  tv::ui::RegisterTypes();
  // The checks read the global kinds, so the registration without an argument has to run first.
  const engine::ComponentKinds& kinds = engine::ComponentKinds::Global();
  const auto window = kinds.Find(typeid(tv::UIWindow));
  ASSERT_NE(window, nullptr);
  for (const char* field :
       {"windowLayer", "showBG", "IsEscClose", "IsCulling", "isSprite", "windowAnimation", "SafeArea"})
    EXPECT_NE(window->fields.Find(field), nullptr) << field;
  EXPECT_EQ(window->fields.Find("isLayerTop"), nullptr) << "run-time state is not template data";
  // The field is asked of the derived class, so this fails if inherited fields don't reach it.
  const auto fade = kinds.FindForClass(typeid(tv::WindowAnimationFade));
  ASSERT_NE(fade, nullptr);
  EXPECT_NE(fade->fields.Find("duration"), nullptr) << "a fade takes the timed animation's fields";
}

}  // namespace
