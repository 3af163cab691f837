#pragma once
// The desktop stand-in for the plug-in's common manager class. Its handlers run on the plug-in thread and
// answer as the plug-in does, with texts posted for the next frame:
// - "AN_GetDeviceInfo": the eleven fields of the device details to "KRV_CommonManager".OnGetDeviceFinished.
//   engine::Device is main-loop only, so the answer comes from a copy taken at Install (SetDeviceDetails
//   replaces it); an empty deviceId is sent as an empty field.
// - "AN_ChooseImage": "-1|" + the kImagePathOutcome text to "AndroidPictureChoose".OnImagePickedCallback;
//   "0|" when kChooseImageOutcome is "cancel".
// - "AN_GetCutout": the kCutoutOutcome integers ("," between them; [0, 0] when not set), at once.
// - "NotificationInit", "NotificationRegister", "NotificationUnregister": only recorded (in the
//   simulation's call record, which stays in memory).
#include <memory>
#include <mutex>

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

  // Any thread.
  void SetDeviceDetails(DeviceDetails details);
  DeviceDetails GetDeviceDetails() const;

 private:
  mutable std::mutex mutex_;
  DeviceDetails details_;
};

}  // namespace engine
