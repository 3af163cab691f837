#pragma once
// The image picker: asks the plug-in to let the player choose an image, and receives the answer
// ("OnImagePickedCallback") on its object, which must be named kReceiverName for the plug-in to find it.
// A scene-level single service kept across scene changes. Nothing in the game picks images yet.
#include <string>

#include "engine/core/Signal.h"
#include "framework/ClassName.h"
#include "framework/SingletonGameObject.h"
#include "platform/AndroidActivityResult.h"

namespace tv {

class AndroidPictureChoose : public SingletonGameObject<AndroidPictureChoose> {
 public:
  TV_CLASS(AndroidPictureChoose, engine::Behaviour);

  static constexpr const char* kReceiverName = "AndroidPictureChoose";

  AndroidPictureChoose();

  void ChooseImage();
  // Raises OnImagePicked with the result (see AndroidImagePickResult::FromCallbackText).
  void OnImagePickedCallback(const std::string& text);

  engine::Signal<const AndroidImagePickResult&> OnImagePicked;

 protected:
  void Awake() override;
};

}  // namespace tv
