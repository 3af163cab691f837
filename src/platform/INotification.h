#pragma once
// The local reminders as the game schedules them: an id per kind (LocalNotificationType), registered with
// a trigger time in the device's local time. DefaultNotification does nothing, for platforms without
// reminders.
#include <cstdint>
#include <string>

#include "framework/DateTime.h"
#include "framework/EnumNames.h"

namespace tv {

// The id passed to the plug-in.
enum class LocalNotificationType : int32_t { Test = 1, Time12 = 2, Time19 = 3 };

template <>
struct EnumNames<LocalNotificationType> {
  using E = LocalNotificationType;
  static constexpr EnumMember<E> members[] = {
      {"Test", E::Test}, {"Time12", E::Time12}, {"Time19", E::Time19}};
};

class INotification {
 public:
  virtual ~INotification() = default;

  virtual void Register(LocalNotificationType id, const std::string& name, const std::string& title,
                        const std::string& content, DateTime triggerTime, bool repeat) = 0;
  virtual void Unregister(LocalNotificationType id) = 0;
  virtual void ClearAll() = 0;
  virtual void Dispose() = 0;
};

class DefaultNotification final : public INotification {
 public:
  void Register(LocalNotificationType, const std::string&, const std::string&, const std::string&, DateTime,
                bool) override {}
  void Unregister(LocalNotificationType) override {}
  void ClearAll() override {}
  void Dispose() override {}
};

}  // namespace tv
