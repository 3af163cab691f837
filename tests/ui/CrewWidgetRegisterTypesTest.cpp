/*
 * Checks that the widget and window classes used by the crew, ship, lobby, unlock and profile
 * screens can be made from their registered names and declare the expected fields. The fixture
 * registers the types while it is being built, so the test body needs no set-up of its own. Class
 * and field names are plain strings here, so renaming one in its registration has to be matched in
 * this list.
 */
#include <gtest/gtest.h>

#include <typeindex>
#include <typeinfo>

#include "CrewWidgetTestSupport.h"
#include "MadeByNameTestSupport.h"
#include "crew/UIRoleSkillIcon.h"
#include "crew/UIRoleTagPanel.h"
#include "engine/assets/ComponentKinds.h"
#include "lobby/UITopBanner.h"
#include "platform/UIUserDetailWindow.h"
#include "progression/FunctionManager.h"
#include "progression/UIFunction.h"
#include "ship/UIPowerPanel.h"
#include "ship/UIRoomTagPanel.h"
#include "ship/UITeamEffectWindow.h"
#include "ui/UIHeadPanel.h"
#include "ui/UIRoleAnim.h"
#include "ui/UIRoleStar.h"
#include "ui/UIRoleTag.h"
#include "ui/UIRoomTag.h"
#include "ui/UITouch.h"

namespace ui_window_tests {
namespace {

using ui_register_tests::ExpectMadeByName;

using CrewWidgetRegisterTypesTest = CrewWidgetTest;

// Each call pairs a C++ type with the name it is registered under and the field names expected of
// it. The compiler cannot tie these strings to the members, so this list is what catches a
// misspelt or dropped one.
TEST_F(CrewWidgetRegisterTypesTest, EveryClassIsMadeByNameWithItsFields) {
  ExpectMadeByName<tv::UIRoleAnim>("UIRoleAnim", {"isNext", "idleRate"});
  ExpectMadeByName<tv::UIRoleSkillIcon>("UIRoleSkillIcon", {"txtLevel", "imgIcon", "imgRedPoint"});
  ExpectMadeByName<tv::UIRoleStar>("UIRoleStar", {"stars", "panel"});
  ExpectMadeByName<tv::UIRoleTag>("UIRoleTag", {"txtName", "uiRoomTag"});
  ExpectMadeByName<tv::UIRoomTag>("UIRoomTag", {"imgBg", "imgTag", "activateColor", "inactivateColor"});
  ExpectMadeByName<tv::UIRoleTagPanel>("UIRoleTagPanel", {"uiRoomTag", "tagsPanel"});
  // Field names are matched as spelled: this panel has "uIRoomTag" where the two role tag classes
  // have "uiRoomTag", so evening out the spelling would break the match.
  ExpectMadeByName<tv::UIRoomTagPanel>("UIRoomTagPanel", {"uIRoomTag", "tagPanel"});
  ExpectMadeByName<tv::UIPowerPanel>("UIPowerPanel", {"imgBottom", "txtPower"});
  ExpectMadeByName<tv::UIHeadPanel>("UIHeadPanel", {"imgHeadFrame", "imgHead"});
  ExpectMadeByName<tv::UIFunction>("UIFunction", {"eFunction", "objLock", "isLockHideSelf"});
  ExpectMadeByName<tv::UITopBanner>(
      "UITopBanner", {"panelUserInfo", "UITopcurrency", "UITopMaterial", "sanguang", "headPanel",
                      "txtNickname", "txtLvNum", "txtPower", "rectProgress", "objHeadRedDot", "totalWidth"});
  ExpectMadeByName<tv::UITouch>("UITouch", {"m_fDragLimitX", "m_fDragLimitY"});
  // An empty list expects no particular field of these two windows, so on its own it would not
  // notice a missing field list. The loop below looks for that list by type.
  ExpectMadeByName<tv::UITeamEffectWindow>("UITeamEffectWindow", {});
  ExpectMadeByName<tv::UIUserDetailWindow>("UIUserDetailWindow", {});
  // The two windows name no fields of their own but still declare a field list.
  for (const std::type_info* type : {&typeid(tv::UITeamEffectWindow), &typeid(tv::UIUserDetailWindow)})
    EXPECT_NE(engine::ComponentKinds::Global().FindForClass(std::type_index(*type)), nullptr) << type->name();
  // The function manager is a framework module, fetched by its type instead of being made by name,
  // so it gets a check of its own.
  EXPECT_NE(tv::FrameworkEntry::GetModule<tv::FunctionManager>(), nullptr);
}

}  // namespace
}  // namespace ui_window_tests
