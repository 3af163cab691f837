/*
 * Turns a local trigger time into a delay in seconds and passes reminders on to the plug-in's
 * client, where Unregister names a kind by the same enum number that Register sent.
 */
#include "platform/AndroidNotification.h"

#include <cstdint>
#include <limits>

#include "data/DataCenter.h"
#include "framework/UtilTime.h"
#include "platform/KRV_CommonManager.h"

namespace tv {

void AndroidNotification::Register(LocalNotificationType id, const std::string& name,
                                   const std::string& title, const std::string& content, DateTime triggerTime,
                                   bool repeat) {
  // Integer division cuts toward zero: 90.9 s ahead gives 90, and a trigger already past gives
  // zero or a negative number.
  const int64_t seconds =
      (triggerTime.Ticks() - UtilTime::DeviceLocalNow(runtime_).Ticks()) / DateTime::kTicksPerSecond;
  // A date-time lies within ten thousand years, which the plug-in's int cannot hold in seconds.
  constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
  // The clamp must come before the cast, which could not hold a larger value; the limit is
  // 2147483647 s, about 68 years either way.
  const auto secondsFromNow = static_cast<int32_t>(seconds > kMax ? kMax : seconds < -kMax ? -kMax : seconds);
  KRV_CommonManager::Client(runtime_).NotificationRegister(static_cast<int32_t>(id), name, title, content,
                                                           secondsFromNow, repeat);
}

void AndroidNotification::Unregister(LocalNotificationType id) {
  KRV_CommonManager::Client(runtime_).NotificationUnregister(static_cast<int32_t>(id));
}

void AndroidNotification::ClearAll() {
  const DataCenter* data = DataCenter::instance;
  KRV_CommonManager::Client(runtime_).NotificationInit(data &&
                                                       data->m_dataCenterUser->enableAndroidLocalPush);
  // A kind added to LocalNotificationType must be listed here too, or this loop does not
  // unregister it.
  for (const LocalNotificationType id :
       {LocalNotificationType::Test, LocalNotificationType::Time12, LocalNotificationType::Time19})
    Unregister(id);
}

}  // namespace tv
