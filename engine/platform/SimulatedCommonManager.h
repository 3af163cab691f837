#pragma once
// The desktop stand-in for the plug-in's common manager class. Its handlers run on the plug-in thread and
// answer as the plug-in does, with texts posted for the next frame:
// - "AN_GetDeviceInfo": the eleven fields of the device details to "KRV_CommonManager".OnGetDeviceFinished.
//   engine::Device is main-loop only, so the answer comes from a copy taken at Install (SetDeviceDetails
//   replaces it); an empty deviceId is sent as an empty field.
// - "AN_ChooseImage": "-1|" + the kImagePathOutcome text to "AndroidPictureChoose".OnImagePickedCallback;
//   "0|" when kChooseImageOutcome is "cancel".
// - "AN_GetCutout": the kCutoutOutcome integers ("," between them; [0, 0] when not set), at once.
// - "NotificationInit" (enableOnReceive), "NotificationRegister" (id, name, title, content, seconds from
//   now, repeat), "NotificationUnregister" (id): kept as a table of scheduled reminders, one per id (a new
//   registration of an id replaces the old one and goes last), which tests read; nothing is shown. Bad
//   arguments are refused with a BridgeError, as the plug-in would fail the call.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Device.h"

namespace engine {

class Runtime;

class SimulatedCommonManager {
 public:
  static constexpr const char* kClassName = "com.android.sorvelta.common.CommonManager";
  static constexpr const char* kReceiver = "KRV_CommonManager";
  static constexpr const char* kImageReceiver = "AndroidPictureChoose";
  static constexpr const char* kChooseImageOutcome = "common.chooseImage";
  static constexpr const char* kImagePathOutcome = "common.imagePath";
  static constexpr const char* kCutoutOutcome = "common.cutout";

  // Main loop. Adds or replaces the class's handlers on the runtime's PluginSimulation.
  static std::shared_ptr<SimulatedCommonManager> Install(Runtime& runtime);

  struct Reminder {
    int32_t id = 0;
    std::string name;
    std::string title;
    std::string content;
    int32_t secondsFromNow = 0;  // as given when it was registered
    bool repeat = false;
    bool operator==(const Reminder&) const = default;
  };

  // Any thread.
  void SetDeviceDetails(DeviceDetails details);
  DeviceDetails GetDeviceDetails() const;
  // The scheduled reminders in the order they were registered.
  std::vector<Reminder> Reminders() const;
  // The flag of the last NotificationInit; none before the first.
  std::optional<bool> NotificationInitFlag() const;

 private:
  void Register(Reminder reminder);
  void Unregister(int32_t id);
  void Init(bool enableOnReceive);

  mutable std::mutex mutex_;
  DeviceDetails details_;
  std::vector<Reminder> reminders_;
  std::optional<bool> initFlag_;
};

}  // namespace engine
