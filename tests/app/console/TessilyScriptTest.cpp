// `tessily run --script` end to end, with a temporary data folder and the embedded local game server on a
// free port: a new account creates its captain through the console; a second run finds the same user
// and the saved captain; an action's answer comes once what it set going has run, with its toasts; a
// stop signal ends a long wait through the game's quit.
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScriptRunSupport.h"

namespace {

using namespace script_run;

// The sample world parameter's value (a row "name<TAB>value" of the shipped table).
std::string WorldParam(const std::string& name) {
  const char* source = std::getenv("TV_SOURCE_DIR");
  std::ifstream table(fs::path(source && *source ? source : ".") / "assets" / "Config" / "world_param.txt");
  std::string line;
  while (std::getline(table, line))
    if (line.starts_with(name + "\t")) return line.substr(name.size() + 1);
  return "";
}

// The count that an "id,count;id,count" text gives the id.
std::string CountOf(const std::string& entries, const std::string& id) {
  std::istringstream list(entries);
  std::string entry;
  while (std::getline(list, entry, ';'))
    if (entry.starts_with(id + ",")) return entry.substr(id.size() + 1);
  return "0";
}

// The frames an action's answer says it ran, or -1.
long long FramesRun(const std::string& answer) {
  const size_t open = answer.find(" (");
  return open == std::string::npos ? -1 : std::atoll(answer.c_str() + open + 2);
}

class TessilyScriptTest : public ScriptRunTest {
 protected:
  // Runs the script with its output on a pipe, and sends the signal once the output holds `cue`.
  RunResult SignalWhen(const std::string& name, const std::string& script, const std::string& cue,
                       int signal) {
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0) return {};
    const std::string command = Command(name, script);
    const pid_t child = ::fork();
    if (child == 0) {
      ::dup2(pipeEnds[1], STDOUT_FILENO);
      ::close(pipeEnds[0]);
      ::close(pipeEnds[1]);
      ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      ::_exit(127);
    }
    ::close(pipeEnds[1]);
    RunResult run;
    bool signalled = false;
    bool closed = false;
    // Generous bounds on a machine under load; a run that stays silent that long is killed and fails.
    for (int idle = 0; idle < 120 && !closed;) {
      pollfd readable{pipeEnds[0], POLLIN, 0};
      if (::poll(&readable, 1, 1000) == 0) {
        ++idle;
        continue;
      }
      char buffer[4096];
      const ssize_t got = ::read(pipeEnds[0], buffer, sizeof buffer);
      closed = got <= 0;
      if (closed) break;
      run.out.append(buffer, static_cast<size_t>(got));
      if (!signalled && run.out.find(cue) != std::string::npos) {
        ::kill(child, signal);
        signalled = true;
      }
    }
    ::close(pipeEnds[0]);
    if (!closed) ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (closed) run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }
  static std::string UserId(const std::string& out) {
    const std::string marker = "tessily: lobby reached: user ";
    const size_t at = out.find(marker);
    if (at == std::string::npos) return "";
    return out.substr(at + marker.size(), out.find(',', at) - at - marker.size());
  }
};

TEST_F(TessilyScriptTest, ANewAccountNamesItsCaptainAndTheNextRunFindsTheSameUser) {
  const RunResult first = RunScript("first",
                                    "# a new account: the captain window over the lobby\n"
                                    "screen\n" +
                                        kNameCaptain + "screen\nstatus\n" + kFirstStory + "quit\n");
  ASSERT_EQ(first.exitCode, 0) << first.out << ReadFile(folder_ / "first.err");
  EXPECT_NE(first.out.find(", new account\n"), std::string::npos) << first.out;
  const std::string user = UserId(first.out);
  ASSERT_FALSE(user.empty());

  const std::string before = Answer(first.out, "screen");
  const size_t captain = before.find("UICreateRoleWindow (");
  const size_t lobby = before.find("UILobbyWindow (");
  ASSERT_NE(captain, std::string::npos) << before;
  ASSERT_NE(lobby, std::string::npos) << before;
  EXPECT_LT(captain, lobby) << "the captain window lies over the lobby";
  EXPECT_NE(before.find("input inputField \""), std::string::npos) << before;

  EXPECT_NE(Answer(first.out, "type UICreateRoleWindow/inputField OldSalt").find("now reads \"OldSalt\""),
            std::string::npos)
      << first.out;
  EXPECT_EQ(Answer(first.out, "tap UICreateRoleWindow/btnConfirm")
                .rfind("tapped UICreateRoleWindow/Panel/btnConfirm", 0),
            0u)
      << first.out;
  const std::string after = Answer(first.out, "screen", first.out.find("> tap"));
  EXPECT_EQ(after.find("UICreateRoleWindow"), std::string::npos) << after;
  EXPECT_NE(after.find("UILobbyWindow ("), std::string::npos) << after;

  const std::string status = Answer(first.out, "status");
  const std::string startingItems = WorldParam("player_init_prop");
  ASSERT_FALSE(startingItems.empty());
  std::string crew = WorldParam("player_init_role");
  const size_t crewCount = crew.empty() ? 0 : std::count(crew.begin(), crew.end(), ',') + 1;
  EXPECT_NE(status.find("user id: " + user + "\n"), std::string::npos) << status;
  EXPECT_NE(status.find("captain: OldSalt\n"), std::string::npos) << status;
  EXPECT_NE(status.find("gold: " + CountOf(startingItems, "1") + "\n"), std::string::npos) << status;
  EXPECT_NE(status.find("diamonds: " + CountOf(startingItems, "2") + "\n"), std::string::npos) << status;
  EXPECT_NE(status.find("crew: " + std::to_string(crewCount) + "\n"), std::string::npos) << status;
  EXPECT_NE(status.find("procedure: ProcedureLobby\n"), std::string::npos) << status;
  EXPECT_NE(first.out.find("> quit\nquit\n"), std::string::npos);

  const RunResult second = RunScript("second", "screen\nstatus\n");
  ASSERT_EQ(second.exitCode, 0) << second.out << ReadFile(folder_ / "second.err");
  EXPECT_NE(second.out.find(", same account\n"), std::string::npos) << second.out;
  EXPECT_EQ(UserId(second.out), user);
  const std::string again = Answer(second.out, "screen");
  EXPECT_EQ(again.find("UICreateRoleWindow"), std::string::npos) << again;
  EXPECT_NE(again.find("UILobbyWindow ("), std::string::npos) << again;
  EXPECT_NE(Answer(second.out, "status").find("captain: OldSalt\n"), std::string::npos) << second.out;
}

// The first main task starts the story of case set 90001 over the lobby; tapped through, it pays its gold,
// and the task's progress is the captain's level. A second run finds the story told.
TEST_F(TessilyScriptTest, ANewCaptainsFirstStoryPaysItsGoldOnceAndTheMainTaskShowsItsProgress) {
  const RunResult first =
      RunScript("story", kNameCaptain + "status\nscreen\n" + kFirstStory + "screen\nstatus\n");
  ASSERT_EQ(first.exitCode, 0) << first.out << ReadFile(folder_ / "story.err");
  const std::string story = Answer(first.out, "screen");
  EXPECT_NE(story.find("UIStoryWindow ("), std::string::npos) << story;
  EXPECT_NE(story.find("\"欢迎来到港口，船长！\""), std::string::npos) << story;
  const size_t tapped = first.out.find("> tap UIStoryWindow/btnSkip\n");
  ASSERT_NE(tapped, std::string::npos);
  EXPECT_EQ(Answer(first.out, "screen", tapped).find("UIStoryWindow"), std::string::npos) << first.out;
  const long long gold = Number(Answer(first.out, "status"), "gold");
  const std::string after = Answer(first.out, "status", tapped);
  EXPECT_EQ(Number(after, "gold"), gold + 100) << after;
  EXPECT_NE(after.find("main task: 10010 1/2\n"), std::string::npos) << after;

  const RunResult second = RunScript("story-again", "wait 1\nscreen\nstatus\n");
  ASSERT_EQ(second.exitCode, 0) << second.out << ReadFile(folder_ / "story-again.err");
  EXPECT_EQ(Answer(second.out, "screen").find("UIStoryWindow"), std::string::npos) << second.out;
  const std::string again = Answer(second.out, "status");
  EXPECT_EQ(Number(again, "gold"), gold + 100) << again;
  EXPECT_NE(again.find("main task: 10010 1/2\n"), std::string::npos) << again;
}

// The login's pop-up queue on a new account: the captain window, then at once the first main task's story
// (a new account has no offline time to reward), and the lobby's badges counted once: the free shop box is
// due and the running season's pass has its first level to claim.
TEST_F(TessilyScriptTest, ANewAccountGoesFromTheCaptainToTheStoryWithTheShopBoxAndPassBadgesLit) {
  const RunResult run = RunScript("queue", "screen\n" + kNameCaptain + "screen\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << ReadFile(folder_ / "queue.err");
  const std::string captain = Answer(run.out, "screen");
  EXPECT_NE(captain.find("UICreateRoleWindow ("), std::string::npos) << captain;
  const size_t named = run.out.find("> tap UICreateRoleWindow/btnConfirm\n");
  ASSERT_NE(named, std::string::npos);
  const std::string story = Answer(run.out, "screen", named);
  EXPECT_NE(story.find("UIStoryWindow ("), std::string::npos) << story;
  EXPECT_EQ(story.find("UIOfflineRewardWindow"), std::string::npos) << story;
  for (const char* badge : {"\n  Shop/box 1\n", "\n  BattlePass 1\n"})
    EXPECT_NE(story.find(badge), std::string::npos) << badge << story;
}

TEST_F(TessilyScriptTest, AnActionAnswersWithWhatItSetGoingAndTheToastsItRaised) {
  const RunResult run = RunScript("box",
                                  kGuideOff +
                                      "type inputField OldSalt\n"
                                      "tap btnConfirm\n" +
                                      kFirstStory +
                                      "status\n"
                                      "tap btnBox\n"
                                      "status\n"
                                      "screen\n"
                                      "tap \"倍率\"\n"
                                      "tap UISailingSetWindow/btnAddBet\n",
                                  7);
  ASSERT_EQ(run.exitCode, 0) << run.out << ReadFile(folder_ / "box.err");
  EXPECT_NE(Answer(run.out, "type inputField OldSalt").find("now reads \"OldSalt\""), std::string::npos)
      << "the field by the name the screen shows";

  // The box's reward comes 1 to 2 s after the tap; the sailing window's box countdown runs on meanwhile.
  const std::string tap = Answer(run.out, "tap btnBox");
  EXPECT_TRUE(tap.starts_with("tapped UISailingWindow/Content/boxContent/btnBox (")) << tap;
  EXPECT_GT(FramesRun(tap), 60) << tap;
  EXPECT_LT(FramesRun(tap), 600) << "idle before the 10 s limit: " << tap;
  const long long before = Number(Answer(run.out, "status"), "gold");
  const long long after = Number(Answer(run.out, "status", run.out.find("> tap btnBox")), "gold");
  ASSERT_GT(after, before) << "the first box of seed 7 holds gold\n" << run.out;
  const std::string screen = Answer(run.out, "screen");
  EXPECT_NE(screen.find("\"" + std::to_string(after - before) + "\"\n"), std::string::npos)
      << "the reward row shows the gold\n"
      << screen;

  EXPECT_NE(
      Answer(run.out, "tap UISailingSetWindow/btnAddBet").find("toast \"提示\": \"已达到当前最大倍率！\"\n"),
      std::string::npos)
      << run.out;
}

// A save upload whose every try the server drops is parked under the time-out alert until the player
// retries or gives up: the game waits for the player then, as it does for a pop-up, so the console is idle.
TEST_F(TessilyScriptTest, AnUploadParkedUnderItsTimeOutAlertWaitsForThePlayerAndTheRetrySendsIt) {
  const RunResult run = RunScript("parked", "server fault 69x3:reset\n" + kNameCaptain +
                                                "wait --until-idle\n"
                                                "screen\n"
                                                "tap UIAlertWindow/Panel/BtnConfirm\n"
                                                "wait --until-idle\n"
                                                "server saves\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << ReadFile(folder_ / "parked.err");
  const std::string confirm = Answer(run.out, "tap UICreateRoleWindow/btnConfirm");
  EXPECT_LT(FramesRun(confirm), 600) << "idle before the 10 s limit: " << confirm;
  const std::string idle = Answer(run.out, "wait --until-idle");
  EXPECT_TRUE(idle.starts_with("idle after ")) << idle;
  EXPECT_NE(Answer(run.out, "screen").find("\"网络连接超时，请稍后再试\""), std::string::npos) << run.out;
  EXPECT_NE(Answer(run.out, "server saves").find("the server holds the device's version of every record\n"),
            std::string::npos)
      << run.out;
}

// The starting crew sit aboard, the captain first, so the adventure's compass spins; the starting items
// pay the spin.
TEST_F(TessilyScriptTest, ANewCaptainsCrewSitAboardAndTheCompassSpinsToTheFirstCase) {
  const RunResult first = RunScript("ship", kNewCaptain + "status\n" + kOpenFirstChapter +
                                                "log 2000\n"
                                                "tap UIRudderWindow/btnCompess\n"
                                                "wait 10\n"
                                                "screen\n"
                                                "log 2000\n");
  ASSERT_EQ(first.exitCode, 0) << first.out << ReadFile(folder_ / "ship.err");
  EXPECT_NE(Answer(first.out, "status").find("ship: level 1, seats 2/3, captain 10001\n"), std::string::npos)
      << first.out;

  const size_t spin = first.out.find("> tap UIRudderWindow/btnCompess\n");
  ASSERT_NE(spin, std::string::npos);
  const std::string tap = Answer(first.out, "tap UIRudderWindow/btnCompess");
  EXPECT_TRUE(tap.starts_with("tapped UIRudderWindow/Content/rudder/btnCompess (")) << tap;
  EXPECT_EQ(tap.find("toast"), std::string::npos) << "no \"道具不足\": " << tap;
  const std::string screen = Answer(first.out, "screen", spin);
  EXPECT_EQ(screen.find("UIAlertWindow ("), std::string::npos) << screen;
  EXPECT_NE(screen.find("UIStoryWindow ("), std::string::npos) << "case 11001 tells its story\n" << screen;
  EXPECT_NE(screen.find("\"这座岛上似乎藏着宝藏。\""), std::string::npos) << screen;

  // What the log gained from the tap to the story: no error.
  const auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
  };
  const std::vector<std::string> before = lines(Answer(first.out, "log 2000"));
  const std::vector<std::string> after = lines(Answer(first.out, "log 2000", spin));
  ASSERT_LT(before.size(), 2000u) << "the log kept every line so far";
  ASSERT_GT(after.size(), before.size());
  for (size_t i = before.size(); i < after.size(); ++i)
    EXPECT_FALSE(after[i].starts_with("[error]")) << after[i];

  const RunResult second = RunScript("ship-again", "status\n");
  ASSERT_EQ(second.exitCode, 0) << second.out << ReadFile(folder_ / "ship-again.err");
  EXPECT_NE(Answer(second.out, "status").find("ship: level 1, seats 2/3, captain 10001\n"), std::string::npos)
      << second.out;
}

// A new captain has cleared no main stage, so the hall's island contest (feature 4, "28,2" in the sample
// feature table) stays locked: its attempts show without their badge, and a tap only toasts the notice.
TEST_F(TessilyScriptTest, TheLockedIslandContestInTheAdventureHallToastsItsUnlockNotice) {
  const RunResult run = RunScript("contest", kNewCaptain +
                                                 "status\n"
                                                 "tap btnAdventure\n"
                                                 "wait 1\n"
                                                 "screen\n"
                                                 "log 2000\n"
                                                 "tap 岛屿争夺\n"
                                                 "wait 1\n"
                                                 "screen\n"
                                                 "log 2000\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << ReadFile(folder_ / "contest.err");
  EXPECT_NE(Answer(run.out, "status").find("main stage completed: -1\n"), std::string::npos) << run.out;

  const std::string hall = Answer(run.out, "screen");
  ASSERT_NE(hall.find("UIAdventureHallWindow ("), std::string::npos) << hall;
  const size_t entry = hall.find("button \"岛屿争夺\"");
  ASSERT_NE(entry, std::string::npos) << hall;
  EXPECT_NE(hall.find("\"3/3\"", entry), std::string::npos) << "attempts are left\n" << hall;
  EXPECT_EQ(hall.find("Adventure/AdventureHallItem_1 "), std::string::npos) << "no badge while locked\n"
                                                                            << hall;

  const std::string tap = Answer(run.out, "tap 岛屿争夺");
  EXPECT_TRUE(
      tap.starts_with("tapped UIAdventureHallWindow/root/copyScroll/Viewport/Content/dungeonRoot/"
                      "UIAdventureChapterItem1 ("))
      << tap;
  EXPECT_NE(tap.find("toast \"提示\": \"通关主线关卡2后解锁\"\n"), std::string::npos) << tap;
  const size_t tapped = run.out.find("> tap 岛屿争夺\n");
  const std::string after = Answer(run.out, "screen", tapped);
  EXPECT_NE(after.find("UIAdventureHallWindow ("), std::string::npos) << "the hall stays\n" << after;
  EXPECT_EQ(after.find("UIDungeonChoiceWindow ("), std::string::npos) << "no dungeon list opens\n" << after;

  const std::string log = Answer(run.out, "log 2000", tapped);
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) EXPECT_FALSE(line.starts_with("[error]")) << line;
}

TEST_F(TessilyScriptTest, TheSailTabsShipHasItsCrewChatInTheBubbleAndTheAdventureHallHidesIt) {
  std::string script = kNewCaptain;
  constexpr int kSteps = 12;  // 5 s each: a minute of game time at most
  for (int i = 0; i < kSteps; ++i) script += "wait 5\nscreen\n";
  script += "tap btnAdventure\nwait 1\nscreen\nlog 2000\n";
  const RunResult run = RunScript("chat", script);
  ASSERT_EQ(run.exitCode, 0) << run.out << ReadFile(folder_ / "chat.err");

  // The sample's lines of chat type 1.
  const std::vector<std::string> lines = {"\"今天天气真好！\"", "\"加油，伙伴们！\"", "\"我的胡子又长了。\"",
                                          "\"有橘子吃吗？\""};
  const auto bubble = [](const std::string& screen) {
    const size_t at = screen.find("UIBoatChatWindow (");
    if (at == std::string::npos) return std::string();
    const size_t end = screen.find("\n", screen.find("\n", at) + 1);
    return screen.substr(at, end - at);
  };
  bool said = false;
  size_t from = 0;
  for (int i = 0; i < kSteps && !said; ++i) {
    from = run.out.find("> screen\n", from) + 1;
    const std::string shown = bubble(Answer(run.out, "screen", from - 1));
    for (const std::string& line : lines) said = said || shown.find(line) != std::string::npos;
  }
  EXPECT_TRUE(said) << "a crew member spoke within a minute\n" << run.out;

  const size_t hall = run.out.find("> tap btnAdventure\n");
  ASSERT_NE(hall, std::string::npos);
  const std::string screen = Answer(run.out, "screen", hall);
  EXPECT_NE(screen.find("UIAdventureHallWindow ("), std::string::npos) << screen;
  EXPECT_EQ(screen.find("UIBoatChatWindow ("), std::string::npos) << "the hall hides the bubble\n" << screen;
  const std::string log = Answer(run.out, "log 2000");
  for (const char* part : {"Boat/", "atlas", "figure", "layer", "sorting"})
    EXPECT_EQ(log.find(part), std::string::npos) << part << "\n" << log;
}

TEST_F(TessilyScriptTest,
       TheTownTabShowsThePortWhoseCameraDragsAndFocusesWhoseMuseumIsComingSoonAndWhoseBakeryOpensItsMenu) {
  const RunResult run = RunScript("port", kNewCaptain +
                                              "tap UILobbyWindow/objBottomBtns/btnTown\n"
                                              "screen\n"
                                              "drag PORT/ViewRect 600 0\n"
                                              "screen\n"
                                              "tap PORT/ViewRect/Buildings/Museum\n"
                                              "screen\n"
                                              "tap PORT/ViewRect/Buildings/Bakery\n"
                                              "screen\n"
                                              "back\n"
                                              "tap PORT/ViewRect/Specials/Ship\n"
                                              "tap UILobbyWindow/objBottomBtns/btnSail\n"
                                              "screen\n"
                                              "log 2000\n"
                                              "tap PORT/ViewRect/Buildings/Museum\n");
  // The last command fails: the map is hidden.
  ASSERT_EQ(run.exitCode, 1) << run.out << ReadFile(folder_ / "port.err");
  EXPECT_NE(run.out.find("no port map is shown for \"PORT/ViewRect/Buildings/Museum\""), std::string::npos)
      << run.out;
  const auto screenAfter = [&](const std::string& command) {
    return Answer(run.out, "screen", run.out.find("> " + command + "\n"));
  };

  const std::string town = screenAfter("tap UILobbyWindow/objBottomBtns/btnTown");
  EXPECT_NE(town.find("port map (camera x -17.00)\n"), std::string::npos) << town;
  for (const char* building : {"Lobby", "Shipyard", "Dormitory", "Bakery", "Bank", "Museum", "Trading"})
    EXPECT_NE(town.find("  building " + std::string(building) + " Lv.1, overlay "), std::string::npos)
        << building << "\n"
        << town;
  EXPECT_NE(town.find("  ship Ship1\n"), std::string::npos) << town;

  // Pulled past the left end, the camera glides back to rest on the view's edge (-20 + 5 × 1080 / 1920).
  EXPECT_NE(screenAfter("drag PORT/ViewRect 600 0").find("port map (camera x -17.19)\n"), std::string::npos)
      << run.out;

  EXPECT_NE(Answer(run.out, "tap PORT/ViewRect/Buildings/Museum").find("toast \"提示\": \"敬请期待\""),
            std::string::npos)
      << run.out;
  // The shipyard's feature is locked until captain level 3, so the ship only says so.
  EXPECT_NE(
      Answer(run.out, "tap PORT/ViewRect/Specials/Ship").find("toast \"提示\": \"船长等级达到3级后解锁\""),
      std::string::npos)
      << run.out;
  EXPECT_NE(screenAfter("tap PORT/ViewRect/Buildings/Museum").find("port map (camera x 9.00)\n"),
            std::string::npos)
      << "brought into view first\n"
      << run.out;

  const std::string menu = screenAfter("tap PORT/ViewRect/Buildings/Bakery");
  EXPECT_NE(menu.find("UIPortBuildingMenuWindow ("), std::string::npos) << "the ring menu\n" << menu;
  EXPECT_NE(menu.find("port map (camera x -1.00)\n"), std::string::npos) << menu;

  EXPECT_EQ(screenAfter("tap UILobbyWindow/objBottomBtns/btnSail").find("port map"), std::string::npos)
      << "the Sail tab hides the map\n"
      << run.out;
  const std::string log = Answer(run.out, "log 2000");
  // No template of the port, its pictures or its characters' figures is missing.
  for (const char* part : {"资源加载失败：Port/", "资源加载失败：npc/", "建筑资源未找到", "建筑图片未找到",
                           "港口", "未找到对应的人物模型"})
    EXPECT_EQ(log.find(part), std::string::npos) << part << "\n" << log;
}

TEST_F(TessilyScriptTest,
       APortBuildingsMenuLeadsToItsInformationAndTheTownHallsUpgradeNamesTheCaptainsLevel) {
  const RunResult run = RunScript("buildings", kNewCaptain +
                                                   "tap UILobbyWindow/objBottomBtns/btnTown\n"
                                                   "tap PORT/ViewRect/Buildings/Bakery\n"
                                                   "screen\n"
                                                   "tap UIPortBuildingMenuWindow/panelMenu/btnDetail\n"
                                                   "screen\n"
                                                   "tap UIPortBuildingInfoWindow/Panel/btnClose\n"
                                                   "screen\n"
                                                   "tap PORT/ViewRect/Buildings/Bakery\n"
                                                   "tap UIPortBuildingMenuWindow/panelMenu/btnDispatch\n"
                                                   "screen\n"
                                                   "tap UIFormationRoomWindow/btnClose\n"
                                                   "tap PORT/ViewRect/Buildings/Bakery\n"
                                                   "tap UIPortBuildingMenuWindow/panelMenu/btnPayOutput\n"
                                                   "screen\n"
                                                   "tap UIPayOutputWindow/btnClose\n"
                                                   "tap PORT/ViewRect/Buildings/Lobby\n"
                                                   "tap UIPortBuildingMenuWindow/panelMenu/btnUpgrade\n"
                                                   "screen\n"
                                                   "log 2000\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << ReadFile(folder_ / "buildings.err");
  const auto screenAfter = [&](const std::string& command) {
    return Answer(run.out, "screen", run.out.find("> " + command + "\n"));
  };
  const std::string menu = screenAfter("tap PORT/ViewRect/Buildings/Bakery");
  EXPECT_NE(menu.find("UIPortBuildingMenuWindow ("), std::string::npos) << menu;
  const std::string info = screenAfter("tap UIPortBuildingMenuWindow/panelMenu/btnDetail");
  EXPECT_NE(info.find("UIPortBuildingInfoWindow ("), std::string::npos) << info;
  EXPECT_EQ(info.find("UIPortBuildingMenuWindow ("), std::string::npos) << "the menu hides\n" << info;
  EXPECT_EQ(screenAfter("tap UIPortBuildingInfoWindow/Panel/btnClose").find("UIPortBuildingInfoWindow ("),
            std::string::npos)
      << run.out;
  // The crew assignment window in its building form, and quick production.
  const std::string dispatch = screenAfter("tap UIPortBuildingMenuWindow/panelMenu/btnDispatch");
  EXPECT_NE(dispatch.find("UIFormationRoomWindow ("), std::string::npos) << dispatch;
  EXPECT_NE(dispatch.find("\"面包房1级  Lv.1\""), std::string::npos) << dispatch;
  EXPECT_NE(dispatch.find("button \"一键派遣\""), std::string::npos) << dispatch;
  const std::string payOutput = screenAfter("tap UIPortBuildingMenuWindow/panelMenu/btnPayOutput");
  EXPECT_NE(payOutput.find("UIPayOutputWindow ("), std::string::npos) << payOutput;
  EXPECT_NE(payOutput.find("\"快速生产\""), std::string::npos) << payOutput;
  EXPECT_EQ(payOutput.find("UIFormationRoomWindow ("), std::string::npos) << "closed\n" << payOutput;
  const std::string upgrade = screenAfter("tap UIPortBuildingMenuWindow/panelMenu/btnUpgrade");
  EXPECT_NE(upgrade.find("UIPortBuildingUpgradeWindow ("), std::string::npos) << upgrade;
  EXPECT_NE(upgrade.find("需要：船长等级2"), std::string::npos) << upgrade;
  const std::string log = Answer(run.out, "log 2000");
  for (const char* part :
       {"UIPrefab/UIPortBuilding", "UIPrefab/UIPayOutput", "leads to no object", "不满足升级条件"})
    EXPECT_EQ(log.find(part), std::string::npos) << part << "\n" << log;
}

// The formation screen from both of its doors. From the Sail tab's team button: the quick formation, the
// captain room's crew assignment (the captain tapped out of the room and back in), the shipyard and back,
// then confirm back to the lobby with its tab bar. From the trials screen's formation button: confirm
// back to the hall and the screen.
TEST_F(TessilyScriptTest, TheFormationScreenOpensFromTheSailTabAndTheTrialsAndClosesBackWhereItCameFrom) {
  const std::string cell =
      "tap UIFormationRoomWindow/Content/panelRole/scroll/Viewport/Content/ItemPrototype[1]\n";
  const RunResult run =
      RunScript("formation", kNewCaptain +
                                 "status\n"
                                 "tap UISailingWindow/Content/btnTeam\n"
                                 "screen\n"
                                 "tap UIFormationWindow/Content/panelBottom/btnFormate\n"
                                 "status\n"
                                 "tap UIFormationWindow/Content/uiBoatInfoPanel/rooms/room0\n"
                                 "screen\n" +
                                 cell + "status\n" + cell +
                                 "status\n"
                                 "tap UIFormationRoomWindow/Content/btnConfirm\n"
                                 "screen\n"
                                 "tap UIFormationWindow/Content/panelBottom/btnBoat\n"
                                 "screen\n"
                                 "tap UIBoatWindow/btnBack\n"
                                 "screen\n"
                                 "tap UIFormationWindow/Content/panelBottom/btnConfirm\n"
                                 "screen\n"
                                 "tap btnAdventure\n"
                                 "wait 1\n"
                                 "tap UIAdventureHallWindow/root/copyScroll/Viewport/Content/adventureRoot\n"
                                 "wait 1\n"
                                 "tap UITrialsWindow/btn_formation\n"
                                 "screen\n"
                                 "tap UIFormationWindow/Content/panelBottom/btnConfirm\n"
                                 "wait 1\n"
                                 "screen\n"
                                 "log 2000\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << ReadFile(folder_ / "formation.err");
  const auto count = [](const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
  };
  // The part of a screen that one window shows, up to the next window.
  const auto part = [](const std::string& screen, const std::string& window) {
    const size_t at = screen.find(window + " (");
    if (at == std::string::npos) return std::string();
    const size_t end = screen.find(" layer)\n", screen.find('\n', at) + 1);
    return screen.substr(at, end == std::string::npos ? std::string::npos : end - at);
  };
  // The screen and the ship line that follow the command's n-th echo (1 = first).
  const auto after = [&run](const std::string& command, int n, const std::string& what) {
    size_t at = 0;
    for (int i = 0; i < n && at != std::string::npos; ++i) at = run.out.find("> " + command + "\n", at + 1);
    if (at == std::string::npos) return std::string();
    const std::string answer = Answer(run.out, what, at);
    if (what == "screen") return answer;
    const size_t ship = answer.find("ship: ");
    return ship == std::string::npos ? std::string() : answer.substr(ship, answer.find('\n', ship) - ship);
  };
  const std::string btnConfirm = "tap UIFormationWindow/Content/panelBottom/btnConfirm";

  EXPECT_NE(Answer(run.out, "status").find("ship: level 1, seats 2/3, captain 10001\n"), std::string::npos)
      << run.out;
  const std::string formation = after("tap UISailingWindow/Content/btnTeam", 1, "screen");
  const std::string markers = part(formation, "UIFormationWindow");
  ASSERT_FALSE(markers.empty()) << formation;
  EXPECT_EQ(count(markers, "button \"Lv.") + count(markers, "button \"船只等级"), 4u)
      << "stage 1: four rooms\n"
      << markers;
  EXPECT_EQ(part(formation, "UILobbyWindow").find("button btnSail"), std::string::npos)
      << "the tab bar is hidden\n"
      << formation;

  // The captain's cell out of the captain room and back in: the ship line follows each tap.
  const std::string quick = after("tap UIFormationWindow/Content/panelBottom/btnFormate", 1, "status");
  ASSERT_TRUE(quick.starts_with("ship: level 1, seats 2/3, captain 1000")) << run.out;
  EXPECT_NE(after("tap UIFormationWindow/Content/uiBoatInfoPanel/rooms/room0", 1, "screen")
                .find("UIFormationRoomWindow ("),
            std::string::npos)
      << run.out;
  const std::string tap = cell.substr(0, cell.size() - 1);
  EXPECT_EQ(after(tap, 1, "status"), "ship: level 1, seats 1/3, captain none") << run.out;
  EXPECT_EQ(after(tap, 2, "status"), quick) << run.out;
  const std::string back = after("tap UIFormationRoomWindow/Content/btnConfirm", 1, "screen");
  EXPECT_EQ(back.find("UIFormationRoomWindow ("), std::string::npos) << back;
  EXPECT_NE(part(back, "UIFormationWindow").find("button \"确定\""), std::string::npos) << back;

  EXPECT_NE(after("tap UIFormationWindow/Content/panelBottom/btnBoat", 1, "screen").find("UIBoatWindow ("),
            std::string::npos)
      << run.out;
  const std::string shipyardBack = after("tap UIBoatWindow/btnBack", 1, "screen");
  EXPECT_EQ(shipyardBack.find("UIBoatWindow ("), std::string::npos) << shipyardBack;
  EXPECT_NE(part(shipyardBack, "UIFormationWindow").find("button \"确定\""), std::string::npos)
      << shipyardBack;

  const std::string lobby = after(btnConfirm, 1, "screen");
  EXPECT_EQ(lobby.find("UIFormationWindow ("), std::string::npos) << lobby;
  EXPECT_NE(part(lobby, "UILobbyWindow").find("button btnSail"), std::string::npos) << "the bar is back\n"
                                                                                    << lobby;

  EXPECT_NE(after("tap UITrialsWindow/btn_formation", 1, "screen").find("UIFormationWindow ("),
            std::string::npos)
      << run.out;
  const std::string hall = after(btnConfirm, 2, "screen");
  EXPECT_EQ(hall.find("UIFormationWindow ("), std::string::npos) << hall;
  EXPECT_NE(hall.find("UITrialsWindow ("), std::string::npos) << hall;
  EXPECT_NE(hall.find("UIAdventureHallWindow ("), std::string::npos) << hall;

  const std::string log = Answer(run.out, "log 2000");
  EXPECT_EQ(log.find("警告：UI界面预制体加载失败"), std::string::npos) << log;
  EXPECT_EQ(log.find("公共图集加载失败"), std::string::npos) << log;
}

// The lobby played from a new account: its four tabs with the screens and panels each shows, the crew list
// and a crew member's details, the check-in paid once, the daily box task claimed, and a reward tile's
// item sources: a locked feature's note, then the sailing jump with its guide. No line of the whole run
// says an asset, a sprite or a cue is missing.
TEST_F(TessilyScriptTest, TheLobbysTabsCheckInDailyTaskAndItemSourcesPlayWithoutAMissingAsset) {
  const RunResult run =
      RunScript("lobby", kNewCaptain +
                             "screen\n"
                             "tap btnCrew\n"
                             "screen\n"
                             "tap \"UIRoleMainWindow/Content/panelRole/Scroll "
                             "View/Viewport/Content/UIRoleMainItem0/content/btnItem\"\n"
                             "screen\n"
                             "tap UIRoleDetailWindow/btnBack\n"
                             "tap UIRoleMainWindow/btnBack\n"
                             "tap btnTown\n"
                             "screen\n"
                             "tap btnAdventure\n"
                             "screen\n"
                             "tap btnSail\n"
                             "screen\n"
                             // Three boxes for the daily box task: two held, the third within a minute,
                             // whose window closes itself.
                             "tap btnBox\n"
                             "tap btnBox\n"
                             "back\n"
                             "wait 60\n"
                             "tap btnBox\n"
                             "wait 4\n"
                             "status\n"
                             "tap \"七日签到\"\n"
                             "tap UISevenCheckInWindow/Panel/btn_checkin\n"
                             "status\n"
                             "wait 5\n"
                             "tap UISevenCheckInWindow/Panel/btn_checkin\n"
                             "status\n"
                             "tap UISevenCheckInWindow/Panel/btn_close\n"
                             // The daily-task entry from the Town tab, where no sailing window covers it.
                             "tap UILobbyWindow/objBottomBtns/btnTown\n"
                             "tap UILobbyWindow/btnRegularTask\n"
                             "tap 可领取\n"
                             "status\n"
                             "wait 4\n"
                             "tap \"300\"\n"
                             "screen\n"
                             "tap \"前往银行\"\n"
                             "tap UILobbyWindow/btnRegularTask\n"
                             "tap \"300\"\n"
                             "tap \"前往出航\"\n"
                             "screen\n"
                             "log 5000\n");
  ASSERT_EQ(run.exitCode, 0) << run.out << ReadFile(folder_ / "lobby.err");
  const auto after = [&](const std::string& command, const std::string& reading = "screen", size_t nth = 1) {
    size_t at = 0;
    for (size_t i = 0; i < nth; ++i) at = run.out.find("> " + command + "\n", i ? at + 1 : 0);
    return Answer(run.out, reading, at);
  };
  const auto has = [](const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
  };
  const auto window = [](const std::string& screen, const std::string& name) {
    return screen.find(name + " (") != std::string::npos;
  };

  // Sail, the start tab: the banner with the captain, the side panel, the main task, the sailing window.
  const std::string sail = after("wait 1");
  EXPECT_TRUE(window(sail, "UISailingWindow")) << sail;
  for (const char* part :
       {"\"OldSalt\"", "button \"七日签到\"", "button \"每日任务\"", "button \"初到港口\""})
    EXPECT_TRUE(has(sail, part)) << part << "\n" << sail;
  EXPECT_FALSE(has(sail, "\"材料\"")) << sail;

  // Crew: the list, the banner with its currencies only, no panels; then the first card's details.
  const std::string crew = after("tap btnCrew");
  EXPECT_TRUE(window(crew, "UIRoleMainWindow")) << crew;
  EXPECT_FALSE(window(crew, "UISailingWindow")) << crew;
  for (const char* part : {"\"OldSalt\"", "button \"七日签到\"", "button \"初到港口\""})
    EXPECT_FALSE(has(crew, part)) << part << "\n" << crew;
  EXPECT_TRUE(has(crew, "\"货币\"")) << crew;
  EXPECT_TRUE(window(after("tap \"UIRoleMainWindow/Content/panelRole/Scroll View/Viewport/Content/"
                           "UIRoleMainItem0/content/btnItem\""),
                     "UIRoleDetailWindow"));

  // Town: the port with the materials in the banner and the panels back, without the sailing window.
  const std::string town = after("tap btnTown");
  EXPECT_TRUE(has(town, "port map (")) << town;
  for (const char* part : {"\"材料\"", "button \"七日签到\"", "button \"初到港口\""})
    EXPECT_TRUE(has(town, part)) << part << "\n" << town;
  EXPECT_FALSE(window(town, "UISailingWindow")) << town;
  EXPECT_FALSE(window(town, "UIRoleMainWindow")) << town;

  // Adventure: the hall, no panels; Sail again: the sailing window.
  const std::string hall = after("tap btnAdventure");
  EXPECT_TRUE(window(hall, "UIAdventureHallWindow")) << hall;
  EXPECT_FALSE(window(hall, "UISailingWindow")) << hall;
  EXPECT_FALSE(has(hall, "button \"七日签到\"")) << hall;
  EXPECT_FALSE(has(hall, "port map (")) << hall;
  const std::string back = after("tap btnSail");
  EXPECT_TRUE(window(back, "UISailingWindow")) << back;
  EXPECT_FALSE(window(back, "UIAdventureHallWindow")) << back;

  // The check-in pays the first day once; the claimed box task pays its gold.
  const long long gold = Number(after("tap btnBox", "status", 3), "gold");
  ASSERT_GE(gold, 0) << run.out;
  const std::string checkIn = "tap UISevenCheckInWindow/Panel/btn_checkin";
  EXPECT_GT(Number(after(checkIn, "status"), "gold"), gold) << run.out;
  EXPECT_EQ(Number(after(checkIn, "status", 2), "gold"), Number(after(checkIn, "status"), "gold"))
      << "a second tap gives nothing\n"
      << run.out;
  EXPECT_EQ(Number(after("tap 可领取", "status"), "gold"), Number(after(checkIn, "status"), "gold") + 500)
      << run.out;

  // A reward tile's details list the gold's sources; the bank's needs the locked port and toasts its
  // note; the sailing one switches to the Sail tab and points at the box.
  const std::string details = after("tap \"300\"");
  EXPECT_TRUE(window(details, "UIItemDetailsWindow")) << details;
  EXPECT_TRUE(has(details, "button \"前往出航\"") && has(details, "button \"前往银行\"")) << details;
  EXPECT_TRUE(has(Answer(run.out, "tap \"前往银行\""), "toast \"提示\": \"船长等级达到2级后解锁\""))
      << run.out;
  const std::string jumped = after("tap \"前往出航\"");
  EXPECT_TRUE(window(jumped, "UISailingWindow")) << jumped;
  EXPECT_TRUE(window(jumped, "UIJumpGuideWindow")) << jumped;
  EXPECT_FALSE(window(jumped, "UIRegularTaskWindow")) << jumped;
  EXPECT_FALSE(has(jumped, "port map (")) << jumped;

  for (const char* missing : kMissingAssetLines)
    EXPECT_FALSE(has(run.out, missing)) << missing << "\n" << run.out;
}

TEST_F(TessilyScriptTest, AStopSignalEndsAWaitThroughTheGamesQuit) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    // Frames run back to back, so an hour may pass before the signal lands: several hours, then.
    const RunResult run =
        SignalWhen("stop", "wait 3600\nwait 3600\nwait 3600\nwait 3600\nstatus\n", "> wait 3600\n", signal);
    EXPECT_EQ(run.exitCode, 128 + signal) << run.out << ReadFile(folder_ / "stop.err");
    // The signal is sent once the wait's echo shows; on a loaded machine it may land before the wait has
    // begun, and then the command does not start at all.
    const std::string answer = Answer(run.out, "wait 3600", run.out.rfind("> wait 3600\n"));
    if (!answer.starts_with("stop requested: ")) {
      EXPECT_TRUE(answer.starts_with("waited ")) << run.out;
      EXPECT_NE(answer.find(" of 3600 s ("), std::string::npos) << run.out;
    }
    EXPECT_TRUE(run.out.ends_with(std::string("stop requested: the game has quit\ntessily: stopped by ") +
                                  (signal == SIGTERM ? "SIGTERM" : "SIGINT") + "\n"))
        << run.out;
    EXPECT_EQ(run.out.find("> status"), std::string::npos);
  }
}

TEST_F(TessilyScriptTest, AFailingCommandEndsTheRunWithExitCodeOne) {
  const RunResult run = RunScript("failing", "tap NoSuchButton\nstatus\n");
  EXPECT_EQ(run.exitCode, 1) << run.out;
  EXPECT_NE(run.out.find("> tap NoSuchButton\nnothing shown matches \"NoSuchButton\"\n"), std::string::npos)
      << run.out;
  EXPECT_EQ(run.out.find("> status"), std::string::npos) << "nothing runs after the failure";
}

}  // namespace
