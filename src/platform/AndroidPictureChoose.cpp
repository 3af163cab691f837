/*
 * Passes the pick request out through AndroidNative and raises the plug-in's later text answer as
 * a signal.
 */
#include "platform/AndroidPictureChoose.h"

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "framework/AndroidNative.h"

namespace tv {

AndroidPictureChoose::AndroidPictureChoose() {
  OnMessage("OnImagePickedCallback", [this](const std::string& text) { OnImagePickedCallback(text); });
}

void AndroidPictureChoose::Awake() {
  SingletonGameObject<AndroidPictureChoose>::Awake();
  // Only an object without a parent is handed to the runtime to keep.
  if (!GetObject().Parent()) GetRuntime().KeepAcrossScenes(&GetObject());
}

void AndroidPictureChoose::ChooseImage() {
  AndroidNative::ChooseImage();
}

void AndroidPictureChoose::OnImagePickedCallback(const std::string& text) {
  // The result is a temporary, so a listener that needs it later must copy it.
  OnImagePicked.Invoke(AndroidImagePickResult::FromCallbackText(text));
}

}  // namespace tv
