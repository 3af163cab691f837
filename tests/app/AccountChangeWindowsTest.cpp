// Windows that stand while an account change re-creates the game modules, in the shipped game: they
// must never reach a module the change has freed, and they find the new one when asked again.
#include <gtest/gtest.h>

#include <memory>

#include "StartupTestSupport.h"
#include "engine/ui/Text.h"
#include "framework/FrameworkEntry.h"
#include "framework/GlobalObject.h"
#include "framework/ModuleRef.h"
#include "sailing/SailingManager.h"
#include "sailing/UISailingLogWindow.h"
#include "sailing/UISailingSetWindow.h"
#include "sailing/UISailingWindow.h"
#include "ui/UI.h"

namespace startup_test {
namespace {

class AccountChangeWindowsTest : public StartupTest {
 protected:
  void ToLobby() {
    OpenLogin();
    ASSERT_TRUE(UntilProcedure("ProcedureLobby")) << Procedure() << "\n" << AllLogText();
    ASSERT_TRUE(Frames(2));
  }
  static tv::SailingManager& Sailing() { return *tv::FrameworkEntry::GetModule<tv::SailingManager>(); }
  template <class W>
  static W* Shown() {
    W* window = tv::UI::instance ? tv::UI::instance->FindWindow<W>() : nullptr;
    return window && window->IsVisible() ? window : nullptr;
  }
};

TEST_F(AccountChangeWindowsTest, SailingScreensShownAcrossTheModulesReCreationReachOnlyTheNewModule) {
  ASSERT_NO_FATAL_FAILURE(ToLobby());
  tv::UISailingWindow* sail = Shown<tv::UISailingWindow>();
  ASSERT_NE(sail, nullptr) << "the lobby opens on the Sail tab";
  sail->OnClickSailLog();
  sail->OnClickSetBet();
  ASSERT_TRUE(Frames(1));
  tv::UISailingLogWindow* log = Shown<tv::UISailingLogWindow>();
  tv::UISailingSetWindow* settings = Shown<tv::UISailingSetWindow>();
  ASSERT_NE(log, nullptr);
  ASSERT_NE(settings, nullptr);
  // A handle, not an address: the new module may well be made where the freed one stood.
  const auto before = tv::ModuleRef<tv::SailingManager>::Fetch();

  tv::GlobalObject::instance->ReInitManager();
  ASSERT_FALSE(before) << "the change removes the module";
  tv::SailingManager& after = Sailing();
  after.haveNewLog = 1;
  after.curBoxBet = 1;
  // Frames run the shown windows' updates, then each window is used as a player would.
  ASSERT_TRUE(Frames(3));
  settings->OnClickAddBet();
  settings->OnClickConfirm();
  log->OnClickClose();
  EXPECT_EQ(after.haveNewLog, 0) << "closing the log asks for the module anew";

  after.curBoxBet = 3;
  sail->ShowWindow();
  ASSERT_NE(sail->txtCurrBet.Get(), nullptr);
  EXPECT_EQ(sail->txtCurrBet->GetText(), "x3") << "shown again, the window reads the new module";
  ASSERT_TRUE(Frames(3));
}

}  // namespace
}  // namespace startup_test
