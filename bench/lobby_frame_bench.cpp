// One lobby frame of a new player's first session, reached the way the game reaches it: the shipped
// Login scene boots through the real start-up against the local game server's answers in-process (every
// module of the boot's list created), a captain is named, the stories that follow (the main line's
// first) are skipped, the first box is opened through the sailing window (which sets the ship making
// boxes), and the port is visited once (its map made and its actors brought in). Then, back to back at
// 60 frames a second, the cost of one Runtime::Step is timed, reported beside the 16.7 ms frame budget
// (the aim: at most 1 % of it), with the longest step seen.
//
// The lobby shows one tab at a time: on the sailing tab the ship scene is shown and its crew walk their
// rooms while the port map is hidden; on the town tab the port map is shown and its actors walk while the
// ship is hidden. Each tab is measured; the sailing module produces on both. The beginner guide is
// switched off with the testers' switch, as the console's session scripts do, so that its overlay does not
// hold the lobby at the first step. The server's answers to what the frames send (saves, heartbeats) are
// not timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

#include "BootWorld.h"
#include "adventure/UIStoryWindow.h"
#include "app/GameTypes.h"
#include "data/PlayerPrefsUtil.h"
#include "engine/ui/Button.h"
#include "framework/FrameworkEntry.h"
#include "framework/GlobalObject.h"
#include "lobby/LobbyPopupLogic.h"
#include "lobby/UILobbyWindow.h"
#include "platform/UICreateRoleWindow.h"
#include "port/AIManager.h"
#include "port/PortManager.h"
#include "port/PortMap.h"
#include "progression/BeginnerManager.h"
#include "sailing/SailingManager.h"
#include "sailing/UISailingWindow.h"
#include "ship/BoatManager.h"
#include "ui/UI.h"

namespace {

using bench_support::BootWorld;
using Clock = std::chrono::steady_clock;
constexpr double kBudgetMicros = 1e6 / 60;
constexpr uint64_t kSeed = 7;
// Frames the boot and each screen of the way get before the session gives up.
constexpr int kBootFrames = 2000;
constexpr int kScreenFrames = 1200;
// Frames on a tab before it is measured: past the entries, into the steady walks.
constexpr int kSettleFrames = 600;

template <class W>
W* Shown() {
  W* window = tv::UI::instance ? tv::UI::instance->FindWindow<W>() : nullptr;
  return window && window->IsVisible() ? window : nullptr;
}

// A tap on the button, as the event system delivers it.
bool Tap(engine::Button* button) {
  if (!button) return false;
  button->onClick.Invoke();
  return true;
}

class FirstSession {
 public:
  FirstSession() : world_(server_, kSeed) {}

  // Plays the way to the lobby with a named captain whose ship makes boxes, the port visited once, and
  // leaves the lobby on the tab. Empty when it got there, else what stopped it.
  std::string PlayTo(tv::ELobbyBtnType tab) {
    if (!world_.OpenLogin()) return "the Login scene did not open";
    if (!world_.FramesUntil(BootWorld::InLobby, kBootFrames)) return "the lobby was not reached";
    tv::FrameworkEntry::GetModule<tv::BeginnerManager>()->SetForbidden(true);

    tv::UICreateRoleWindow* create = nullptr;
    if (!world_.FramesUntil([&] { return (create = Shown<tv::UICreateRoleWindow>()) != nullptr; },
                            kScreenFrames))
      return "the captain window did not show";
    create->m_sName = "OldSalt";
    create->OnClickConfirm();
    // The pop-ups that follow the naming run out; a story among them (the main line's first) is skipped.
    const auto popupsDone = [] { return tv::LobbyPopupLogic::m_isDone; };
    for (int stories = 0; stories < 3 && !popupsDone(); ++stories) {
      tv::UIStoryWindow* story = nullptr;
      if (!world_.FramesUntil([&] { return popupsDone() || (story = Shown<tv::UIStoryWindow>()) != nullptr; },
                              kScreenFrames) ||
          !story)
        break;
      Tap(story->btnSkip.Get());
      if (!world_.FramesUntil([] { return Shown<tv::UIStoryWindow>() == nullptr; }, kScreenFrames))
        return "the story did not close";
    }
    if (!popupsDone()) return "the lobby's pop-ups did not end";
    tv::UISailingWindow* sailing = Shown<tv::UISailingWindow>();
    if (!sailing || !Tap(sailing->btnBox.Get())) return "the sailing window's box did not show";
    if (!world_.FramesUntil(
            [] { return tv::PlayerPrefsUtil::GetInt(tv::PlayerPrefsUtil::StartCreateBox) == 1; },
            kScreenFrames))
      return "the first box did not open";
    Frames(kSettleFrames);

    for (const tv::ELobbyBtnType visit : {tv::ELobbyBtnType::Town, tab}) {
      tv::UILobbyWindow* lobby = Shown<tv::UILobbyWindow>();
      if (!lobby || !Tap(lobby->ListBtn(visit))) return "the lobby's tab button did not show";
      Frames(kSettleFrames);
    }
    if (!Sailing().isCanCreateBox) return "the ship is not making boxes";
    tv::PortMap* port = tv::FrameworkEntry::GetModule<tv::PortManager>()->GetPortMap();
    if (ShipShown() != (tab == tv::ELobbyBtnType::Sail)) return "the ship scene is not as the tab has it";
    if (!port) return "the port map was not made";
    if (port->IsActive() != (tab == tv::ELobbyBtnType::Town)) return "the port map is not as the tab has it";
    return {};
  }

  // One frame with the step alone timed; returns the step's time.
  double TimedFrame() {
    world_.RunPendingUiTasks();
    const Clock::time_point start = Clock::now();
    world_.runtime().Step(bench_support::kFrameSeconds);
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    world_.Serve();
    return seconds;
  }

  static bool ShipShown() {
    const tv::BoatManager* ship = tv::BoatManager::instance;
    return ship && tv::BoatManager::ShownBoat() && ship->boatContent &&
           ship->boatContent->GetObject().IsActiveInTree();
  }
  // The actors walking in the scene the tab shows.
  static size_t Actors(tv::ELobbyBtnType tab) {
    if (tab == tv::ELobbyBtnType::Town) {
      const tv::PortMap* port = tv::FrameworkEntry::GetModule<tv::PortManager>()->GetPortMap();
      const tv::AIManager* actors = port ? port->aIManager.Get() : nullptr;
      return actors ? actors->aiPortRoleList.size() + actors->aiRoleList.size() : 0;
    }
    const tv::AIManager* actors = tv::BoatManager::ShipActors();
    return actors ? actors->aiRoleList.size() : 0;
  }
  const bench_support::QuietLog& log() const { return quiet_; }
  static tv::SailingManager& Sailing() { return *tv::FrameworkEntry::GetModule<tv::SailingManager>(); }

 private:
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world_.Frame();
  }

  const bench_support::QuietLog quiet_;
  tv::devserver::InProcessServer server_{bench_support::kCipher, bench_support::kTesterCode};
  BootWorld world_;
};

void LobbyFrame(benchmark::State& state, tv::ELobbyBtnType tab) {
  tv::app::RegisterGameTypes();
  FirstSession session;
  if (const std::string problem = session.PlayTo(tab); !problem.empty())
    return state.SkipWithError(problem.c_str());
  const int32_t boxesBefore = FirstSession::Sailing().GetCurTotalBoxNum();
  double total = 0;
  double longest = 0;
  for (auto _ : state) {
    const double seconds = session.TimedFrame();
    state.SetIterationTime(seconds);
    total += seconds;
    longest = std::max(longest, seconds);
  }
  const double mean = total / static_cast<double>(state.iterations()) * 1e6;
  state.counters["budget_us"] = kBudgetMicros;
  state.counters["of_budget_%"] = 100 * mean / kBudgetMicros;
  state.counters["longest_us"] = longest * 1e6;
  state.counters["modules"] = static_cast<double>(tv::GlobalObject::instance->m_ManagerTypeNames.size());
  state.counters["actors"] = static_cast<double>(FirstSession::Actors(tab));
  // The boxes the ship made meanwhile (a cycle's worth of game time runs for every few thousand frames).
  state.counters["boxes_made"] = FirstSession::Sailing().GetCurTotalBoxNum() - boxesBefore;
  // The session's log, from the boot on: a clean way shows none.
  state.counters["errors"] = static_cast<double>(session.log().Errors());
  state.counters["warnings"] = static_cast<double>(session.log().Warnings());
}

void BM_LobbyFrameOnTheSailingTab(benchmark::State& state) {
  LobbyFrame(state, tv::ELobbyBtnType::Sail);
}
BENCHMARK(BM_LobbyFrameOnTheSailingTab)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_LobbyFrameOnTheTownTab(benchmark::State& state) {
  LobbyFrame(state, tv::ELobbyBtnType::Town);
}
BENCHMARK(BM_LobbyFrameOnTheTownTab)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
