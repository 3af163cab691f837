#pragma once
// The two daily local reminders, at the next 12:00 and 19:00 of the device's local time, each repeating
// every day, all under the name kName. UpdateWhenReturnGame clears and schedules them again; the game
// calls it on every lobby entry and every return from the background, so each is scheduled once at a
// time. One per runtime (Instance), over an AndroidNotification; off Android its plug-in calls do nothing.
// Main loop only.
#include <memory>
#include <string>

#include "platform/INotification.h"

namespace engine {
class Runtime;
}

namespace tv {

class NotificationManager {
 public:
  static constexpr const char* kName = "Tessily Vale";

  explicit NotificationManager(engine::Runtime& runtime);

  static NotificationManager& Instance(engine::Runtime& runtime);

  // ClearAll, UpdateTime12, UpdateTime19.
  void UpdateWhenReturnGame();
  // The daily reminder at the next 12:00 (19:00) local: unregistered, then registered again when that
  // time lies after now.
  void UpdateTime12();
  void UpdateTime19();
  // A one-off notification 120 s ahead.
  void UpdateTest();

  // Refuses an empty content or title with an error log; otherwise registers under kName.
  void Register(LocalNotificationType id, const std::string& title, const std::string& content,
                DateTime triggerTime, bool repeat);
  void Unregister(LocalNotificationType id);
  void ClearAll();
  void Dispose();

  std::unique_ptr<INotification> m_notification;

 private:
  // hour: the reminder's; the next one is today at that hour while the hour is ahead, else tomorrow.
  void UpdateDaily(LocalNotificationType id, int32_t hour, const char* logName, const std::string& title,
                   const std::string& content);

  engine::Runtime& runtime_;
};

}  // namespace tv
