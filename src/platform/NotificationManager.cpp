/*
 * Works out when the next 12:00 and 19:00 reminders are due and hands them to the notification
 * plug-in wrapper. UpdateDaily does the date arithmetic for both hours, then replaces the old
 * registration through Unregister and Register. Register is the gate for texts, so an empty one
 * never reaches m_notification.
 */
#include "platform/NotificationManager.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/Runtime.h"
#include "framework/EnumText.h"
#include "framework/Log.h"
#include "framework/UtilTime.h"
#include "platform/AndroidNotification.h"

namespace tv {
namespace {

constexpr int64_t kTicksPerHour = int64_t{3600} * DateTime::kTicksPerSecond;

// "2026-03-11 12:00:00".
std::string DateTimeText(DateTime time) {
  // The text takes 19 characters plus the terminator for a four-digit year; snprintf cuts anything
  // longer instead of overrunning the buffer.
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", time.Year(), time.Month(), time.Day(),
                time.Hour(), time.Minute(), time.Second());
  return text;
}

}  // namespace

// m_notification is declared before runtime_ and so is built first; it takes the parameter because
// the member is not bound yet.
NotificationManager::NotificationManager(engine::Runtime& runtime)
    : m_notification(std::make_unique<AndroidNotification>(runtime)), runtime_(runtime) {}

NotificationManager& NotificationManager::Instance(engine::Runtime& runtime) {
  return runtime.Service<NotificationManager>();
}

void NotificationManager::UpdateWhenReturnGame() {
  ClearAll();
  UpdateTime12();
  UpdateTime19();
}

void NotificationManager::UpdateTime12() {
  UpdateDaily(LocalNotificationType::Time12, 12, "UpdateTime12", "寻宝起航！",
              "船长大人！船员们在海上发现了宝藏！");
}

void NotificationManager::UpdateTime19() {
  UpdateDaily(LocalNotificationType::Time19, 19, "UpdateTime19", "发现大量宝箱！",
              "船长大人！船上的宝箱要装满了！");
}

void NotificationManager::UpdateDaily(LocalNotificationType id, int32_t hour, const char* logName,
                                      const std::string& title, const std::string& content) {
  const DateTime now = UtilTime::ConvertToLocalDateTime(UtilTime::GetLocalTime(runtime_), runtime_);
  // Today at the hour while it is ahead; from that hour on, the same hour tomorrow (24 + hour - now's hour
  // hours on, then cut to the whole hour).
  const int32_t hoursOn = now.Hour() < hour ? hour - now.Hour() : 24 + hour - now.Hour();
  // At 11:30 for hour 12 this adds 1 hour and gives 12:30 today; at 20:15 for hour 19 it adds 23
  // and gives 19:15 tomorrow. At exactly 12:00 it adds 24.
  const DateTime shifted = now.AddTicks(hoursOn * kTicksPerHour);
  const DateTime dateTime = shifted.Date().AddTicks(shifted.Hour() * kTicksPerHour);
  Log::Warning(std::string(logName) + ".dateTime = " + DateTimeText(dateTime));
  // Removed before the check below, so a time that is not ahead leaves no older registration
  // behind.
  Unregister(id);
  if (dateTime > UtilTime::DeviceLocalNow(runtime_)) Register(id, title, content, dateTime, true);
}

void NotificationManager::UpdateTest() {
  const DateTime dateTime = UtilTime::DeviceLocalNow(runtime_).AddSeconds(120);
  Register(LocalNotificationType::Test, "Title", "Content", dateTime, false);
}

void NotificationManager::Register(LocalNotificationType id, const std::string& title,
                                   const std::string& content, DateTime triggerTime, bool repeat) {
  // Content is checked first, so when both texts are empty only the content error is logged.
  if (content.empty()) {
    Log::Error("NotificationManager.type = " + ToText(id) + " content is null");
    return;
  }
  if (title.empty()) {
    Log::Error("NotificationManager.type = " + ToText(id) + " title is null");
    return;
  }
  m_notification->Register(id, kName, title, content, triggerTime, repeat);
}

void NotificationManager::Unregister(LocalNotificationType id) {
  m_notification->Unregister(id);
}

void NotificationManager::ClearAll() {
  m_notification->ClearAll();
}

void NotificationManager::Dispose() {
  m_notification->Dispose();
}

}  // namespace tv
