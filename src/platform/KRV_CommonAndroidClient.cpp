/*
 * Passes device and notification calls on to AndroidNative. GetDeviceInfo returns nothing itself:
 * its answer is a text sent to the handler registered in the constructor, which parses it and
 * raises the event.
 */
#include "platform/KRV_CommonAndroidClient.h"

#include "framework/AndroidNative.h"

namespace tv {

KRV_CommonAndroidClient::KRV_CommonAndroidClient() {
  OnMessage("OnGetDeviceFinished", [this](const std::string& text) { OnGetDeviceFinished(text); });
}

void KRV_CommonAndroidClient::GetDeviceInfo() {
  AndroidNative::GetDeviceInfo();
}

void KRV_CommonAndroidClient::NotificationInit(bool enableOnReceive) {
  AndroidNative::NotificationInit(enableOnReceive);
}

void KRV_CommonAndroidClient::NotificationRegister(int32_t id, const std::string& name,
                                                   const std::string& title, const std::string& content,
                                                   int32_t secondsFromNow, bool repeat) {
  AndroidNative::NotificationRegister(id, name, title, content, secondsFromNow, repeat);
}

void KRV_CommonAndroidClient::NotificationUnregister(int32_t id) {
  AndroidNative::NotificationUnregister(id);
}

void KRV_CommonAndroidClient::OnGetDeviceFinished(const std::string& text) {
  // The DeviceInfo is a temporary that is gone after this statement, so a handler that needs it
  // later must copy it.
  actionGetDeviceFinished_.Invoke(DeviceInfo::FromCallbackText(text));
}

}  // namespace tv
