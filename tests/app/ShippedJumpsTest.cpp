// Every jump of the shipped jump table, and every item source the item table names, leads a player of the
// shipped game to a window: taken from the lobby as the item popup takes it (JumpManager::JumpByAccess
// with the item), with every feature open, it opens a window or switches the lobby's tab, and every window
// it opens is a registered window with a shipped template (the window manager logs one it cannot make);
// the jump guide it shows points at objects of those windows' templates.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "StartupTestSupport.h"
#include "data/ConfigTables.h"
#include "framework/FrameworkEntry.h"
#include "lobby/JumpManager.h"
#include "lobby/UIJumpGuideWindow.h"
#include "lobby/UILobbyWindow.h"
#include "port/PortManager.h"
#include "port/PortMap.h"
#include "progression/FunctionManager.h"
#include "tests/app/ShippedWorldSupport.h"
#include "tests/app/console/ScriptRunSupport.h"
#include "ui/UI.h"

namespace startup_test {
namespace {

using tv::ELobbyBtnType;

// What the player sees: the lobby's tab and the windows shown over it, by name. The lowest layer holds
// the tabs' own screens, which the tab stands for, and what comes and goes there by itself (the crew's
// chatter on the ship).
struct Screen {
  ELobbyBtnType tab = ELobbyBtnType::None;
  std::set<std::string> windows;
  bool operator==(const Screen&) const = default;
};

std::string Text(const Screen& screen) {
  std::ostringstream out;
  out << "tab " << static_cast<int>(screen.tab) << ":";
  for (const std::string& window : screen.windows) out << " " << window;
  return out.str();
}

class ShippedJumpsTest : public StartupTest {
 protected:
  void SetUp() override {
    OpenLogin();
    ASSERT_TRUE(UntilProcedure("ProcedureLobby")) << Procedure() << "\n" << AllLogText();
    ASSERT_TRUE(Frames(2));
    tv::FrameworkEntry::GetModule<tv::FunctionManager>()->UnlockAllFunction();
    templates.emplace(runtime());
    ASSERT_NE(Lobby(), nullptr);
    for (const auto& [layer, list] : tv::UI::instance->mWindowDic)
      for (const auto& window : list)
        if (window && window->IsVisible()) lobbyWindows.insert(window->windowName);
  }

  static tv::UILobbyWindow* Lobby() { return tv::UI::instance->FindWindow<tv::UILobbyWindow>(); }

  static Screen Shown() {
    Screen screen;
    screen.tab = Lobby()->curLobbyBtn;
    for (const auto& [layer, list] : tv::UI::instance->mWindowDic)
      for (const auto& window : list)
        if (layer != tv::EUIWindowLayer::Lowest && window && window->IsVisible())
          screen.windows.insert(window->windowName);
    return screen;
  }

  // The lobby on the tab with nothing over it but what the lobby showed when it opened.
  Screen Start(ELobbyBtnType tab) {
    for (const auto& [layer, list] : tv::UI::instance->mWindowDic)
      for (const auto& window : list)
        if (window && window->IsVisible() && !lobbyWindows.count(window->windowName)) window->Hide();
    Lobby()->ChangeMenuWindow(tab);
    Settle();
    return Shown();
  }

  // Where the jump takes the player (the screen it ends on), tried from the Crew tab, then from the Town
  // tab when it changed nothing from the first; empty when it changes nothing from either.
  std::string Leads(const tv::ConfigJump& jump, int32_t propId) {
    std::string seen;
    for (const ELobbyBtnType tab : {ELobbyBtnType::Crew, ELobbyBtnType::Town}) {
      const Screen start = Start(tab);
      log().Clear();
      tv::JumpManager::JumpByAccess(jump, propId);
      Settle();
      for (const engine::LogEntry& entry : log().Entries())
        for (const char* missing : kMissingLines)
          if (entry.text.find(missing) != std::string::npos) ADD_FAILURE() << entry.text;
      const Screen end = Shown();
      if (auto* guide = tv::UI::instance->FindWindow<tv::UIJumpGuideWindow>(); guide && guide->IsVisible()) {
        for (const std::vector<std::string>& click : guide->m_clicks)
          EXPECT_EQ(templates->ClickProblem(click), "") << "the jump guide's path";
      }
      if (!(end == start)) return Text(end);
      seen += "\n  stays on " + Text(start);
    }
    ADD_FAILURE() << "the jump leaves the player where they were:" << seen;
    return "";
  }

  // What the game logs for a window it cannot make, and for a missing asset.
  static inline const std::vector<const char*> kMissingLines =
      script_run::MissingAssetLinesAnd({"警告：UI界面预制体加载失败"});

  // Frames until the screen has stood still for a few frames with no window opening or closing and the
  // port camera at rest (a port jump opens its building's menu once the camera has arrived).
  void Settle() {
    Screen last = Shown();
    for (int still = 0, frame = 0; still < 3 && frame < 600; ++frame) {
      ASSERT_TRUE(Frame());
      const Screen now = Shown();
      still = now == last && !Moving() ? still + 1 : 0;
      last = now;
    }
  }
  static bool Moving() {
    for (const auto& [layer, list] : tv::UI::instance->mWindowDic)
      for (const auto& window : list)
        if (window && (window->IsShowAnimationPlaying() || window->IsHideAnimationPlaying())) return true;
    const tv::PortMap* map = tv::FrameworkEntry::GetModule<tv::PortManager>()->m_portMap.Get();
    return map && map->IsFocusing();
  }

  std::set<std::string> lobbyWindows;
  std::optional<shipped_test::ShippedTemplates> templates;
};

TEST_F(ShippedJumpsTest, EveryJumpAndItemSourceLeadsToAWindowThatExists) {
  const tv::ConfigTables& tables = *tv::ConfigTables::Current();
  std::vector<std::pair<int32_t, int32_t>> sources;  // jump, item
  for (const auto& [id, jump] : tables.jumpList.m_dic()) sources.emplace_back(id, 0);
  for (const auto& prop : tables.propList.values())
    for (const int32_t jump : prop->getJumpId.value_or(std::vector<int32_t>{}))
      sources.emplace_back(jump, prop->propId);
  for (const auto& [jumpId, propId] : sources) {
    SCOPED_TRACE("jump " + std::to_string(jumpId) + " of item " + std::to_string(propId));
    const auto jump = tables.jumpList.GetJump(jumpId);
    ASSERT_NE(jump, nullptr);
    EXPECT_NE(Leads(*jump, propId), "");
  }
}

}  // namespace
}  // namespace startup_test
