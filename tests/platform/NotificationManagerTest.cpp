// The two daily reminders against the simulated plug-in on Android, with the device clock in a UTC+8 zone:
// the seconds to the next 12:00 and 19:00, rescheduling that leaves one of each, and the refused texts.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/DataCenter.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/PluginSimulation.h"
#include "engine/platform/SimulatedCommonManager.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/RegisterTypes.h"
#include "platform/NotificationManager.h"

namespace {

using engine::LogLevel;
using Reminder = engine::SimulatedCommonManager::Reminder;

constexpr int32_t kZone = 8 * 3600;
// 2026-03-10 00:00:00 in the zone.
constexpr int64_t kLocalDay = 1'773'100'800;

class NotificationManagerTest : public ::testing::Test {
 protected:
  // runtime_ is built from Options() because its clocks and first scene are set at construction.
  // The platform is set to Android before the simulated plug-in is installed.
  NotificationManagerTest() : runtime_(Options()) {
    tv::framework::RegisterTypes();
    runtime_.SetService(std::shared_ptr<engine::PreferenceStore>(engine::PreferenceStore::InMemory()));
    runtime_.SetPlatform(engine::PlatformKind::Android);
    // Plug-in calls now wait in a queue until a test runs them, which Scheduled() does before it
    // reads the reminders.
    bridge().SetUiThreadMode(engine::UiThreadMode::Manual);
    plugin_ = engine::SimulatedCommonManager::Install(runtime_);
  }
  // Static because the constructor calls it to initialise runtime_, before the members after it
  // exist.
  static engine::RuntimeOptions Options() {
    engine::RuntimeOptions options;
    options.clocks = engine::Clocks::Manual(0, kZone);
    options.firstSceneName = "Test";
    return options;
  }

  engine::AndroidBridge& bridge() { return runtime_.Service<engine::AndroidBridge>(); }
  tv::NotificationManager& manager() { return tv::NotificationManager::Instance(runtime_); }
  // The device clock reads that local time of the day (seconds, fractions allowed).
  void At(double localSecondOfDay) {
    // kLocalDay is the local midnight counted as if the zone were UTC, so the zone's 28,800 s come
    // off to give the true moment: 1,773,100,800 - 28,800 = 1,773,072,000. The cast relies on the
    // manual clocks chosen in Options().
    static_cast<engine::ManualUtcClock&>(*runtime_.GetClocks().utc)
        .SetUnixSeconds(static_cast<double>(kLocalDay - kZone) + localSecondOfDay);
  }
  // Runs the queued plug-in calls first. Read directly, the plug-in would still show the state
  // from before them.
  std::vector<Reminder> Scheduled() {
    bridge().RunPendingUiTasks();
    return plugin_->Reminders();
  }
  // An id other than 2 gives reminder 3. The closing true marks the reminder as repeating, in
  // contrast to the one-off test notification.
  static Reminder Daily(int32_t id, int32_t seconds) {
    return id == 2
               ? Reminder{2,   "Tessily Vale", "寻宝起航！", "船长大人！船员们在海上发现了宝藏！", seconds,
                          true}
               : Reminder{3,   "Tessily Vale", "发现大量宝箱！", "船长大人！船上的宝箱要装满了！", seconds,
                          true};
  }

  // Declared before runtime_, so it captures logging from the runtime's construction on and is
  // destroyed after the runtime.
  engine::LogCapture log_;
  engine::Runtime runtime_;
  std::shared_ptr<engine::SimulatedCommonManager> plugin_;
};

TEST_F(NotificationManagerTest, EachDailyReminderIsScheduledForItsNextLocalHour) {
  // An hour that has just been reached counts as passed: at 12:00:00 the wait is a full 86,400 s
  // and not 0. At 12:59:59 it is 86,400 - 3,599 = 82,801 s. Half a second past 11:59:30 leaves
  // 29.5 s, cut to 29.
  const struct {
    const char* when;
    double localSecond;
    int32_t to12;
    int32_t to19;
  } cases[] = {
      {"11:59:30", 11 * 3600 + 59 * 60 + 30, 30, 7 * 3600 + 30},
      {"11:59:30.5, seconds truncated", 11 * 3600 + 59 * 60 + 30.5, 29, 7 * 3600 + 29},
      {"12:00:00", 12 * 3600, 86'400, 7 * 3600},
      {"12:59:59", 12 * 3600 + 3599, 82'801, 6 * 3600 + 1},
      {"19:00:00", 19 * 3600, 17 * 3600, 86'400},
      {"23:00:00", 23 * 3600, 13 * 3600, 20 * 3600},
      {"00:00:00", 0, 12 * 3600, 19 * 3600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.when);
    At(c.localSecond);
    manager().UpdateWhenReturnGame();
    // The same manager runs through all cases, so two entries also mean that the reminders of the
    // case before were replaced.
    EXPECT_EQ(Scheduled(), (std::vector<Reminder>{Daily(2, c.to12), Daily(3, c.to19)}));
  }
}

TEST_F(NotificationManagerTest, ReschedulingClearsFirstAndLeavesOneOfEachWithThePushFlag) {
  auto* dataCenter = runtime_.CreateObject("DataCenter")->AddComponent<tv::DataCenter>();
  // The plug-in is expected to receive this setting as its init flag, checked below.
  dataCenter->m_dataCenterUser->enableAndroidLocalPush = true;
  At(23 * 3600);
  // Puts a third notification in place first, so that there is something besides the two daily
  // ones for the next call to clear.
  manager().UpdateTest();
  manager().UpdateWhenReturnGame();
  manager().UpdateWhenReturnGame();
  EXPECT_EQ(Scheduled(), (std::vector<Reminder>{Daily(2, 13 * 3600), Daily(3, 20 * 3600)}))
      << "the test notification went with the clearing";
  EXPECT_EQ(plugin_->NotificationInitFlag(), true);
  // Two updates write two lines each and the test notification writes none. At 23:00 on 10 March
  // both hours have passed, so both dates fall on the 11th.
  EXPECT_EQ(
      log_.Texts(LogLevel::Warning),
      (std::vector<std::string>{
          "UpdateTime12.dateTime = 2026-03-11 12:00:00", "UpdateTime19.dateTime = 2026-03-11 19:00:00",
          "UpdateTime12.dateTime = 2026-03-11 12:00:00", "UpdateTime19.dateTime = 2026-03-11 19:00:00"}));
  EXPECT_EQ(&manager(), &tv::NotificationManager::Instance(runtime_)) << "one per runtime";
}

TEST_F(NotificationManagerTest, TheTestNotificationIsOnceAndEmptyTextsAreRefused) {
  At(10 * 3600);
  manager().UpdateTest();
  // Due 120 s after the call and not repeating.
  EXPECT_EQ(Scheduled(), (std::vector<Reminder>{{1, "Tessily Vale", "Title", "Content", 120, false}}));

  manager().ClearAll();
  // Five hours after the clock's 10:00, so the time is valid and a refusal can only come from the
  // texts.
  const tv::DateTime later = tv::DateTime(2026, 3, 10, 15, 0, 0, tv::DateTimeKind::Local);
  manager().Register(tv::LocalNotificationType::Time12, "title", "", later, true);
  manager().Register(tv::LocalNotificationType::Time19, "", "content", later, true);
  manager().Register(tv::LocalNotificationType::Test, "", "", later, true);
  EXPECT_TRUE(Scheduled().empty());
  // One error for each refused call. With both texts empty the content is named, so it is checked
  // before the title.
  EXPECT_EQ(log_.Texts(LogLevel::Error),
            (std::vector<std::string>{"NotificationManager.type = Time12 content is null",
                                      "NotificationManager.type = Time19 title is null",
                                      "NotificationManager.type = Test content is null"}));
}

}  // namespace
