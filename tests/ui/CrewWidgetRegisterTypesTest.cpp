#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "CrewWidgetTestSupport.h"
#include "engine/assets/ComponentKinds.h"
#include "engine/core/TypeRegistry.h"
#include "platform/UIUserDetailWindow.h"
#include "progression/FunctionManager.h"
#include "ship/UITeamEffectWindow.h"
#include "ui/UIFunction.h"
#include "ui/UIHeadPanel.h"
#include "ui/UIPowerPanel.h"
#include "ui/UIRoleAnim.h"
#include "ui/UIRoleSkillIcon.h"
#include "ui/UIRoleStar.h"
#include "ui/UIRoleTag.h"
#include "ui/UIRoleTagPanel.h"
#include "ui/UIRoomTag.h"
#include "ui/UIRoomTagPanel.h"
#include "ui/UITopBanner.h"
#include "ui/UITouch.h"

namespace ui_window_tests {
namespace {

template <class T>
void ExpectMadeByName(const std::string& name, const std::vector<std::string>& fields) {
  std::unique_ptr<engine::Component> made = engine::TypeRegistry::Global().CreateAs<engine::Component>(name);
  ASSERT_NE(made, nullptr) << name;
  EXPECT_NE(dynamic_cast<T*>(made.get()), nullptr) << name;
  const auto kind = engine::ComponentKinds::Global().FindForClass(std::type_index(typeid(T)));
  ASSERT_NE(kind, nullptr) << name;
  for (const std::string& field : fields)
    EXPECT_NE(kind->fields.Find(field), nullptr) << name << "." << field;
}

using CrewWidgetRegisterTypesTest = CrewWidgetTest;

TEST_F(CrewWidgetRegisterTypesTest, EveryClassIsMadeByNameWithItsFields) {
  ExpectMadeByName<tv::UIRoleAnim>("UIRoleAnim", {"isNext", "idleRate"});
  ExpectMadeByName<tv::UIRoleSkillIcon>("UIRoleSkillIcon", {"txtLevel", "imgIcon", "imgRedPoint"});
  ExpectMadeByName<tv::UIRoleStar>("UIRoleStar", {"stars", "panel"});
  ExpectMadeByName<tv::UIRoleTag>("UIRoleTag", {"txtName", "uiRoomTag"});
  ExpectMadeByName<tv::UIRoomTag>("UIRoomTag", {"imgBg", "imgTag", "activateColor", "inactivateColor"});
  ExpectMadeByName<tv::UIRoleTagPanel>("UIRoleTagPanel", {"uiRoomTag", "tagsPanel"});
  ExpectMadeByName<tv::UIRoomTagPanel>("UIRoomTagPanel", {"uIRoomTag", "tagPanel"});
  ExpectMadeByName<tv::UIPowerPanel>("UIPowerPanel", {"imgBottom", "txtPower"});
  ExpectMadeByName<tv::UIHeadPanel>("UIHeadPanel", {"imgHeadFrame", "imgHead"});
  ExpectMadeByName<tv::UIFunction>("UIFunction", {"eFunction", "objLock", "isLockHideSelf"});
  ExpectMadeByName<tv::UITopBanner>(
      "UITopBanner", {"panelUserInfo", "UITopcurrency", "UITopMaterial", "sanguang", "headPanel",
                      "txtNickname", "txtLvNum", "txtPower", "rectProgress", "objHeadRedDot", "totalWidth"});
  ExpectMadeByName<tv::UITouch>("UITouch", {"m_fDragLimitX", "m_fDragLimitY"});
  ExpectMadeByName<tv::UITeamEffectWindow>("UITeamEffectWindow", {});
  ExpectMadeByName<tv::UIUserDetailWindow>("UIUserDetailWindow", {});
  EXPECT_NE(tv::FrameworkEntry::GetModule<tv::FunctionManager>(), nullptr);
}

}  // namespace
}  // namespace ui_window_tests
