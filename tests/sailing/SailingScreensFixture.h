#pragma once
// The sailing screens as the game opens them: the sailing world (SailingFixture.h) with the engine, UI,
// crew, battle and lobby classes registered, the asset root at the shipped assets/ and the shipped UI
// root instantiated (one frame run).
#include <gtest/gtest.h>

#include <string>

#include "SailingFixture.h"
#include "battle/RegisterTypes.h"
#include "battle/UIBattleLoadWindow.h"
#include "crew/RegisterTypes.h"
#include "crew/UIOldNewRoleWindow.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/render/RegisterRenderTypes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RegisterUiTypes.h"
#include "lobby/RegisterTypes.h"
#include "lobby/UILobbyWindow.h"
#include "progression/UIMonthCardWindow.h"
#include "sailing/UISailingWindow.h"
#include "ship/UIFormationWindow.h"
#include "tests/data/DataTestFixture.h"
#include "tests/support/WindowListSupport.h"
#include "ui/RegisterButtonTypes.h"
#include "ui/RegisterCrewWidgetTypes.h"
#include "ui/RegisterPopupTypes.h"
#include "ui/RegisterRedDotTypes.h"
#include "ui/RegisterRewardWidgetTypes.h"
#include "ui/RegisterTypes.h"
#include "ui/UI.h"

namespace sailing_test {

class SailingScreensTest : public SailingTest {
 protected:
  SailingScreensTest() {
    engine::RegisterEngineTypes();
    engine::RegisterUiTypes();
    engine::RegisterRenderTypes();
    engine::RegisterAnimTypes();
    tv::ui::RegisterTypes();
    tv::ui::RegisterRedDotTypes();
    tv::ui::RegisterPopupTypes();
    tv::ui::RegisterButtonTypes();
    tv::ui::RegisterRewardWidgetTypes();
    tv::ui::RegisterCrewWidgetTypes();
    tv::crew::RegisterTypes();
    tv::battle::RegisterTypes();
    tv::lobby::RegisterTypes();
    runtime().Service<engine::AssetStore>().SetRoot(data_test::SourceDir() / "assets");
    runtime().SetScreenSize({1080, 1920});
    auto root =
        runtime().Service<engine::AssetStore>().Load<engine::ObjectTemplate>("UI/UIRoot.prefab").Result();
    if (root) engine::Instantiate(*root);
    Frames(1);
  }
  ~SailingScreensTest() override {
    tv::UIFormationWindow::showWindowHook = {};
    tv::UIMonthCardWindow::showWindowHook = {};
  }

  tv::UISailingWindow& Sail() {
    auto* window = tv::UI::instance->GetWindow<tv::UISailingWindow>();
    EXPECT_NE(window, nullptr);
    window->ShowWindow();
    return *window;
  }
  // A window without a template of its own yet, listed as the manager lists loaded windows.
  template <class W>
  W& ListWindow() {
    return testing_support::ListBareWindow<W>(runtime());
  }
  static void Click(const engine::Ref<engine::Button>& button) {
    ASSERT_TRUE(button);
    button->onClick.Invoke();
  }
};

}  // namespace sailing_test
