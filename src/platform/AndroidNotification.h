#pragma once
// The local reminders over the plug-in's common client of one runtime. ClearAll initialises the plug-in's
// notifications with the profile's enableAndroidLocalPush flag (false without a data centre) and drops
// every reminder kind. Main loop only.
#include "platform/INotification.h"

namespace engine {
class Runtime;
}

namespace tv {

class AndroidNotification final : public INotification {
 public:
  explicit AndroidNotification(engine::Runtime& runtime) : runtime_(runtime) {}

  // The plug-in takes the whole seconds (truncated) from the device's current local time to the trigger.
  void Register(LocalNotificationType id, const std::string& name, const std::string& title,
                const std::string& content, DateTime triggerTime, bool repeat) override;
  void Unregister(LocalNotificationType id) override;
  void ClearAll() override;
  void Dispose() override {}

 private:
  engine::Runtime& runtime_;
};

}  // namespace tv
