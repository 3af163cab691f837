// The daily and weekly tasks: period start-over, claims (saved before their grants, refused a second
// time), activity points, the red dot and the save record.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/DataCenterUser.h"
#include "framework/LobbyEventArgs.h"
#include "framework/UtilTime.h"
#include "progression/RegularTaskManager.h"
#include "progression/RegularTaskSave.h"
#include "tests/progression/RegularTaskFixture.h"
#include "ui/RedDotComponent.h"
#include "ui/RedDotManager.h"
#include "ui/RedDotNode.h"

namespace progression_test {
namespace {

using Strings = std::vector<std::string>;
using tv::ETaskType;
using tv::UtilTime;

constexpr int32_t kDay = data_test::kDay;  // Tuesday 2026-03-10 00:00 UTC
// Monday 2026-03-09 00:00 UTC, the start of the week that contains kDay. The weekly cases are
// measured from it.
constexpr int32_t kMonday = kDay - 86400;

// Runs the task manager over two small tables and notes each task event as text. The base class is
// told to watch the RegularTask record, so Stored and Version speak of that one.
class RegularTaskTest : public TaskLinesTest {
 protected:
  RegularTaskTest() : TaskLinesTest(tv::EGameSaveType::RegularTask) {
    // The thousands digit of a task id equals its taskType, which task() relies on. The second
    // number of a condition is the target: 1001 with "40,2" needs progress 2, 1002 with "40,1"
    // needs 1. Item 1005 in a reward is activity points, so claiming 1004 adds 10 to the daily
    // centre.
    world.Fill(
        config.regularTaskList,
        testing_support::Table({"taskId\ttaskType\tname\tnote\tcondition\treward\tjump",
                                "1001\t1\ta\t登录两次\t40,2\t2,50\t", "1002\t1\tb\t登录\t40,1\t2,30\t",
                                "1003\t1\tc\t等级2\t24,2\t1,100\t", "1004\t1\td\t登录\t40,1\t1,10;1005,10\t",
                                "2001\t2\te\t登录\t40,1\t1005,20\t", "2002\t2\tf\t等级2\t24,2\t2,5\t"}));
    world.Fill(config.regularTaskTotalList,
               testing_support::Table({"taskId\ttaskType\tpoint\treward", "301\t1\t20\t1,500",
                                       "302\t1\t50\t2,10", "303\t1\t100\t2,20", "401\t2\t20\t1,1"}));
    // The tables are filled first because loading builds the centres from their rows: stored tasks
    // without a row are dropped, and rows without a stored task start at 0.
    tv::RegularTaskSave::self.Load();
    manager().Init();
    // The recorder is a second follower beside the manager's own. It writes each event as
    // "(state,taskId)", so a test can compare order and content in one go.
    tv::EventComponent::instance->Subscribe(
        tv::RegularTaskEventArgs::EventId,
        engine::Delegate<void(const std::any&, const std::shared_ptr<tv::GameEventArgs>&)>::FromFunction(
            [this](const std::any&, const std::shared_ptr<tv::GameEventArgs>& e) {
              const auto& args = static_cast<const tv::RegularTaskEventArgs&>(*e);
              events.push_back("(" + std::to_string(args.state) + "," + std::to_string(args.taskId) + ")");
            }),
        false);
    // Tests that count errors or search the log then see only what they caused themselves.
    world.log().Clear();
  }

  tv::RegularTaskManager& manager() { return Module<tv::RegularTaskManager>(); }
  // Fresh centres over an empty record.
  void Fresh() {
    data.saves.Store(tv::EGameSaveType::RegularTask, "{}");
    tv::RegularTaskSave::self.Load();
  }
  tv::RegularTaskCenter& center(int32_t kind) { return *manager().GetCenter(kind); }
  // Integer division picks the centre: 2001 / 1000 is 2. Point row ids such as 301 would give 0,
  // so they go through pointRow instead. An unknown task id throws and fails the test.
  tv::RegularTask& task(int32_t id) { return *center(id / 1000).tasks.at(id); }
  const tv::ConfigRegularTaskPoint& pointRow(int32_t id) {
    for (const auto& row : config.regularTaskTotalList.values())
      if (row->taskId == id) return *row;
    throw std::out_of_range("no point row");
  }
  // The events delivered since the last look.
  Strings Delivered() {
    // Events are queued until the framework updates. Handing the list over and leaving it empty
    // keeps later looks from seeing the same event twice.
    tv::FrameworkEntry::Update(0, 0);
    return std::exchange(events, {});
  }

  Strings events;
};

TEST_F(RegularTaskTest, ATaskEventStartsAStalePeriodOverBeforeItCountsAndStampsTheCentre) {
  struct Case {
    const char* name;
    int32_t kind;
    int32_t stamp;
    int32_t now;
    bool kept;
  };
  // Days turn at UTC midnight and weeks on Monday. The daily stamp at kDay - 1 is six seconds old
  // yet stale, while the weekly one holds through Sunday's last second, kMonday + 7 * 86400 - 1,
  // and lapses one second later.
  for (const Case c :
       {Case{"daily stamped 23:59:59 yesterday", 1, kDay - 1, kDay + 5, false},
        Case{"daily stamped at today's start", 1, kDay, kDay + 86399, true},
        Case{"weekly stamped on Sunday, Monday", 2, kMonday - 43200, kMonday + 5, false},
        Case{"weekly stamped on Monday, next Sunday", 2, kMonday, kMonday + 7 * 86400 - 1, true},
        Case{"weekly stamped on Monday, next Monday", 2, kMonday, kMonday + 7 * 86400, false}}) {
    Fresh();
    SetNow(c.stamp);
    tv::RegularTaskCenter& tasks = center(c.kind);
    tasks.m_iLastUpdateTime = c.stamp;
    tasks.point = 7;
    tasks.donePointTasks = {301};
    const int32_t first = c.kind * 1000 + 1;
    tasks.tasks.at(first)->m_iIsGet = 1;
    if (c.kind == 1) task(1001).m_iProgress = 1;
    SetNow(c.now);
    // Validity must be asked before the event, because the event stamps the centre with the
    // current time and the old period can no longer be told from it.
    EXPECT_EQ(tasks.IsDataValid(), c.kept) << c.name;
    manager().UpdateProgress(ETaskType::LoginDays, {1});
    EXPECT_EQ(tasks.m_iLastUpdateTime, c.now) << c.name;
    EXPECT_EQ(tasks.point, c.kept ? 7 : 0) << c.name;
    EXPECT_EQ(tasks.donePointTasks.size(), c.kept ? 1u : 0u) << c.name;
    EXPECT_EQ(tasks.tasks.at(first)->IsGet(), c.kept) << c.name;
    // A kept period goes from 1 to 2. A stale one is cleared to 0 and then counts the login,
    // giving 1; clearing after counting would leave 0.
    if (c.kind == 1)
      EXPECT_EQ(task(1001).m_iProgress, c.kept ? 2 : 1) << c.name << ": the event counts after";
  }
  // A call no task takes still stamps, and the refresh moments close the periods.
  SetNow(kDay + 100);
  manager().UpdateProgress(ETaskType::ClearDungeon, {});
  EXPECT_EQ(center(1).m_iLastUpdateTime, kDay + 100);
  // The daily period ends at the next midnight and the weekly one at the next Monday, six days
  // after kDay.
  EXPECT_EQ(center(1).GetRefreshTime(), kDay + 86400);
  EXPECT_EQ(center(2).GetRefreshTime(), kMonday + 7 * 86400);
}

TEST_F(RegularTaskTest, ClearDataNeitherStampsSavesNorAnnounces) {
  // The stamp is deliberately an old one, so a ClearData that wrote the current time would show.
  // Stamping is left to UpdateProgress.
  center(1).m_iLastUpdateTime = kDay - 5;
  center(1).point = 30;
  task(1002).m_iProgress = 1;
  const int64_t version = Version();
  center(1).ClearData();
  EXPECT_EQ(center(1).m_iLastUpdateTime, kDay - 5);
  EXPECT_EQ(center(1).point, 0);
  EXPECT_EQ(task(1002).m_iProgress, 0);
  EXPECT_EQ(Version(), version);
  EXPECT_EQ(Delivered(), Strings{});
}

TEST_F(RegularTaskTest, EveryClaimIsSavedBeforeItsRewardIsShownAndClaimAllShowsOneMergedList) {
  struct Case {
    const char* name;
    int32_t progress1001;
    int32_t point;
    std::function<void()> claim;
    // Refers to the fixture's own list, earned or fly, depending on which display the claim uses.
    // The loop may clear those lists between cases, and the reference stays good.
    std::vector<Shown>& shown;
    std::string rewards;
    Strings storedParts;
  };
  // The lambdas look up tasks and centres when they run, after Fresh has loaded the record again.
  // Single claims open the earned display, whose text ends in "@" and the source number; claim-all
  // uses the flying one, which has no source. Its 50 and 30 of item 2 must arrive merged as
  // "2,80".
  const std::vector<Case> cases{
      {"one task",
       0,
       0,
       [&] { task(1002).GetReward(); },
       earned,
       "2,30@1",
       {R"("1002":{"progress":1,"isGet":1})"}},
      {"a point reward",
       0,
       20,
       [&] { manager().GetPointReward(pointRow(301)); },
       earned,
       "1,500@1",
       {R"("donePointTasks":"[301]")"}},
      {"claim-all of [2, 50] and [2, 30]",
       2,
       0,
       [&] { center(1).ClaimAll(true); },
       fly,
       "2,80",
       {R"("1001":{"progress":2,"isGet":1})", R"("1002":{"progress":1,"isGet":1})"}}};
  for (const Case& c : cases) {
    Fresh();
    fly.clear();
    earned.clear();
    task(1001).m_iProgress = c.progress1001;
    task(1002).m_iProgress = 1;
    center(1).point = c.point;
    c.claim();
    // A missing display must stop the test here, since the checks below read the first entry.
    ASSERT_EQ(c.shown.size(), 1u) << c.name;
    EXPECT_EQ(c.shown[0].rewards, c.rewards) << c.name;
    // The stored text was copied at the moment of display, so finding the claimed mark in it
    // proves that the save came first.
    for (const std::string& part : c.storedParts)
      EXPECT_NE(c.shown[0].stored.find(part), std::string::npos) << c.name << ": " << c.shown[0].stored;
  }
}

TEST_F(RegularTaskTest, AClaimAnnouncesItsPointsBeforeItself) {
  task(1004).m_iProgress = 1;
  task(1004).GetReward();
  // The 10 points inside 1004's reward are granted during the claim and announced as (1,0), ahead
  // of the task's own (2,1004).
  EXPECT_EQ(Delivered(), (Strings{"(1,0)", "(2,1004)"}));
  EXPECT_EQ(center(1).point, 10);
  manager().GetPointReward(pointRow(301));  // 10 below 20: the caller checks, the claim goes through
  EXPECT_EQ(Delivered(), (Strings{"(1,301)"}));
  task(1002).m_iProgress = 1;
  // Only 1002 is left to take: 301 is already claimed and 10 points do not reach 302. Claim-all
  // sends a single (3,0) in place of an event for each task.
  center(1).ClaimAll(false);
  EXPECT_EQ(Delivered(), (Strings{"(3,0)"}));
}

TEST_F(RegularTaskTest, ASecondOrUnreadyClaimDoesNothing) {
  task(1002).m_iProgress = 1;
  task(1002).GetReward();
  // The centre has no points here, yet the claim goes through, since GetPointReward does not test
  // the threshold. That makes 301 a claimed row for the cases below.
  manager().GetPointReward(pointRow(301));
  struct Case {
    const char* name;
    std::function<void()> claim;
  };
  for (const Case& c : {Case{"a claimed task", [&] { task(1002).GetReward(); }},
                        Case{"an unfinished task", [&] { task(1001).GetReward(); }},
                        Case{"a claimed point reward", [&] { manager().GetPointReward(pointRow(301)); }},
                        Case{"claim-all with nothing claimable", [&] { center(1).ClaimAll(false); }}}) {
    // Empties the queue of events from the claims above, so the check after the attempt sees only
    // what the attempt sent.
    Delivered();
    ExpectNoClaim(c.name, c.claim);
    EXPECT_EQ(Delivered(), Strings{}) << c.name;
  }
  // The first claim of 1002 gave 30 of item 2. A repeated grant would make it 60.
  EXPECT_EQ(data.props().GetPropCount(2), 30);
}

TEST_F(RegularTaskTest, ClaimableRewardsTakePointRowsFirstThenFinishedTasksMergedById) {
  EXPECT_FALSE(center(1).GetClaimableRewards(true).has_value());
  center(1).point = 50;
  task(1002).m_iProgress = 1;
  EXPECT_TRUE(center(1).HaveClaimableReward(false));
  // Despite its name this call also claims: it marks what it returns. With 50 points, rows 301 and
  // 302 give {1, 500} and {2, 10}, then task 1002 adds 30 to item 2 for {2, 40}. Row 303 needs 100
  // and stays out.
  const tv::IntRows rewards = center(1).GetClaimableRewards(true);
  ASSERT_TRUE(rewards.has_value());
  EXPECT_EQ(*rewards, (std::vector<tv::IntArray>{std::vector<int32_t>{1, 500}, std::vector<int32_t>{2, 40}}));
  EXPECT_EQ(center(1).donePointTasks, (std::vector<int32_t>{301, 302}));
  EXPECT_TRUE(task(1002).IsGet());
  EXPECT_FALSE(center(1).HaveClaimableReward(true));
  EXPECT_TRUE(manager().IsPointRewardGet(pointRow(302)));
  EXPECT_FALSE(manager().IsPointRewardCanGet(pointRow(303)));
}

TEST_F(RegularTaskTest, DailyPointsFromAnyGrantReachTheDailyCentreOnly) {
  task(2001).m_iProgress = 1;
  task(2001).GetReward();
  // Item 1005 goes to the daily centre whichever task grants it, so weekly 2001 moves centre 1
  // from 0 to 20 and leaves its own centre at 0.
  EXPECT_EQ(center(1).point, 20) << "a weekly task's points";
  EXPECT_EQ(center(2).point, 0);
  data.center().AddEntity(tv::IntRows(std::vector<tv::IntArray>{std::vector<int32_t>{1005, 20}}),
                          tv::PropSource::RegularTask);
  EXPECT_EQ(center(1).point, 40) << "a grant through the data centre";
  // With no centres left, the points have nowhere to go, and AddDailyPoint must log the lost
  // amount instead of failing. center() cannot be used after this.
  manager().dicTaskCenters = {};
  manager().AddDailyPoint(5);
  EXPECT_TRUE(world.Logged(engine::LogLevel::Error, "5点活跃度未计入"));
}

TEST_F(RegularTaskTest, TheRedDotFollowsTheDailyCentreAloneAndIsRecheckedInADaysFirstSecond) {
  tv::Register<tv::RedDotManager>();
  tv::RedDotComponent* redDots = world.Make<tv::RedDotComponent>("RedDot");
  const std::shared_ptr<tv::RedDotNode> node = redDots->AddListen("Regulartask");
  // Level 2 meets the "24,2" condition of both 1003 and 2002. The event carries no arguments, so
  // the level is read from the player's data.
  data.user().m_iLevel = 2;
  manager().UpdateProgress(ETaskType::UserReachLevel, {});  // announces 1003 and 2002, both finished now
  // Written straight to the field, so no event follows from it. The announcement already queued is
  // delivered afterwards and finds only the weekly 2002 claimable.
  task(1003).m_iIsGet = 1;
  Delivered();
  EXPECT_EQ(node->GetCount(), 0) << "the weekly 2002 does not count";
  // 1003 is claimable again but nothing has announced it, so the node keeps its old 0 until
  // something makes it count anew.
  task(1003).m_iIsGet = 0;
  SetNow(kDay + 1);
  tv::FrameworkEntry::Update(0, 0);
  EXPECT_EQ(node->GetCount(), 0) << "past the first second nothing re-checks";
  // The next midnight exactly. An update within this second counts again without an event and
  // finds 1003.
  SetNow(kDay + 86400);
  tv::FrameworkEntry::Update(0, 0);
  EXPECT_EQ(node->GetCount(), 1);
  task(1003).GetReward();
  Delivered();
  EXPECT_EQ(node->GetCount(), 0);
}

TEST_F(RegularTaskTest, ASecondInitFollowsTheEventsOnceAndShutdownStopsFollowing) {
  tv::EventComponent& bus = *tv::EventComponent::instance;
  const int32_t followers = bus.Count(tv::RegularTaskEventArgs::EventId);
  // The fixture's constructor has already called Init once, so this is the repeat.
  manager().Init();
  EXPECT_EQ(bus.Count(tv::RegularTaskEventArgs::EventId), followers);
  manager().Shutdown();
  // One follower goes, the manager's; the fixture's recorder stays subscribed.
  EXPECT_EQ(bus.Count(tv::RegularTaskEventArgs::EventId), followers - 1);
}

TEST_F(RegularTaskTest, TheRecordWritesEveryCentreAndReadsBackTheSameText) {
  // The update time is kDay + 100. The claimed point rows are stored as a string holding a list,
  // not as a list, and the weekly centre is written even though all its values are zero. The text
  // must match exactly, so field order counts too.
  const std::string stored =
      R"({"taskCenters":{"1":{"updateTime":1773100900,"donePointTasks":"[301,302]","point":60,"tasks":{)"
      R"("1001":{"progress":2,"isGet":1},"1002":{"progress":0,"isGet":0},"1003":{"progress":0,"isGet":0},)"
      R"("1004":{"progress":1,"isGet":0}}},"2":{"updateTime":0,"donePointTasks":"[]","point":0,"tasks":{)"
      R"("2001":{"progress":0,"isGet":0},"2002":{"progress":0,"isGet":0}}}}})";
  data.saves.Store(tv::EGameSaveType::RegularTask, stored);
  tv::RegularTaskSave::self.Load();
  EXPECT_EQ(tv::RegularTaskSave::ToJson(), stored);
  // Kinds and tasks the tables no longer hold are dropped; a task new to the table starts at 0.
  data.saves.Store(tv::EGameSaveType::RegularTask,
                   R"({"taskCenters":{"3":{"point":9},"x":{},"1":{"point":5,"tasks":{"9999":{"progress":4},)"
                   R"("1001":{"progress":1}}}}})");
  tv::RegularTaskSave::self.Load();
  // Kinds "3" and "x" have no rows and vanish, while the weekly centre exists although the text
  // leaves it out. The final check shows that dropping entries is not logged as an error.
  ASSERT_EQ(manager().dicTaskCenters.size(), 2u);
  EXPECT_EQ(center(1).point, 5);
  EXPECT_EQ(task(1001).m_iProgress, 1);
  EXPECT_EQ(task(1004).m_iProgress, 0);
  EXPECT_EQ(world.Errors(), 0u);
}

TEST_F(RegularTaskTest, AnUnreadableRecordAppliesNothingAndABadListReadsEmpty) {
  struct Case {
    const char* text;
    const char* logged;
    int32_t point;
  };
  // The third text has a valid point of 5, but its tasks are a list instead of an object, so the
  // whole record is refused and the point stays 0. In the fourth only the inner list is bad: it
  // reads as empty, 301 included, and the point of 5 is still applied.
  for (const Case c :
       {Case{"not json", "存档数据无法解析", 0}, Case{R"({"taskCenters":[1]})", "存档数据无法解析", 0},
        Case{R"({"taskCenters":{"1":{"point":5,"tasks":[]}}})", "存档数据无法解析", 0},
        Case{R"({"taskCenters":{"1":{"point":5,"donePointTasks":"[301,\"x\"]"}}})", "donePointTasks", 5}}) {
    // Clearing for each case lets the count of exactly one error belong to this text alone.
    world.log().Clear();
    data.saves.Store(tv::EGameSaveType::RegularTask, c.text);
    tv::RegularTaskSave::self.Load();
    EXPECT_EQ(world.Errors(), 1u) << c.text;
    EXPECT_TRUE(world.Logged(engine::LogLevel::Error, c.logged)) << c.text;
    EXPECT_EQ(center(1).point, c.point) << c.text;
    EXPECT_TRUE(center(1).donePointTasks.empty()) << c.text;
    EXPECT_EQ(data.saves.Stored(tv::EGameSaveType::RegularTask), c.text) << "nothing is overwritten on load";
  }
}

}  // namespace
}  // namespace progression_test
