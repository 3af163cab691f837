/*
 * Forwards requests by method name to static methods of the Java class in CLASS_NAME. The names
 * are plain strings the compiler cannot check: the notification calls have no AN_ prefix, the
 * others do.
 */
#include "framework/AndroidNative.h"

namespace tv {

void AndroidNative::GetDeviceInfo() {
  AN_ProxyPool::CallStatic(CLASS_NAME, "AN_GetDeviceInfo");
}

void AndroidNative::NotificationInit(bool enableOnReceive) {
  AN_ProxyPool::CallStatic(CLASS_NAME, "NotificationInit", enableOnReceive);
}

void AndroidNative::NotificationRegister(int32_t id, const std::string& name, const std::string& title,
                                         const std::string& content, int32_t secondsFromNow, bool repeat) {
  AN_ProxyPool::CallStatic(CLASS_NAME, "NotificationRegister", id, name, title, content, secondsFromNow,
                           repeat);
}

void AndroidNative::NotificationUnregister(int32_t id) {
  AN_ProxyPool::CallStatic(CLASS_NAME, "NotificationUnregister", id);
}

void AndroidNative::ChooseImage() {
  AN_ProxyPool::CallStatic(CLASS_NAME, "AN_ChooseImage");
}

std::optional<std::vector<int32_t>> AndroidNative::GetCutout() {
  // The optional is part of the requested type, so a missing array is an answer, distinct from a
  // raised bridge error.
  return CallActivityFunction<std::optional<std::vector<int32_t>>>("AN_GetCutout");
}

}  // namespace tv
