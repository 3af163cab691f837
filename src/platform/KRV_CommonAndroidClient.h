#pragma once
// The common client over the plug-in (AndroidNative), on the "KRV_CommonManager" object: receives
// "OnGetDeviceFinished" there.
#include "engine/core/Behaviour.h"
#include "framework/ClassName.h"
#include "platform/KRV_CommonClient.h"

namespace tv {

class KRV_CommonAndroidClient : public engine::Behaviour, public KRV_CommonClient {
 public:
  TV_CLASS(KRV_CommonAndroidClient, engine::Behaviour);

  KRV_CommonAndroidClient();

  engine::Signal<const DeviceInfo&>& ActionGetDeviceFinished() override { return actionGetDeviceFinished_; }
  void GetDeviceInfo() override;
  void NotificationInit(bool enableOnReceive) override;
  void NotificationRegister(int32_t id, const std::string& name, const std::string& title,
                            const std::string& content, int32_t secondsFromNow, bool repeat) override;
  void NotificationUnregister(int32_t id) override;

  // The receiver of the device information text (see DeviceInfo::FromCallbackText).
  void OnGetDeviceFinished(const std::string& text);

 private:
  engine::Signal<const DeviceInfo&> actionGetDeviceFinished_;
};

}  // namespace tv
