#pragma once
// The typing text of the story window's dialogue box: on each line the show animation (preset 0) plays
// at `speed`; after every end of an animation the extra animation named by msgAnim (when set) plays
// again, so it repeats until the next line. msgAnim is kept across lines and stories until a line names
// another. Needs a Text and a TextAnimation on its own object.
//
// Template fields: speed, msgAnim.
#include <functional>
#include <string>

#include "engine/anim/TextAnimation.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UIDialogueItem : public engine::Behaviour {
 public:
  TV_CLASS(UIDialogueItem, engine::Behaviour);
  static engine::FieldList Fields();

  // Stops every running text animation, plays the show animation and listens for the ends.
  void PlayShowAnim();
  // The show animation's length at `speed`; 0 without one.
  double ShowAnimTime() const;

  float speed = 1;
  std::string msgAnim;
  engine::Ref<engine::Text> txtDialogue;
  engine::Ref<engine::TextAnimation> txtAnim;
  std::function<void()> mCallBack;  // empty: none

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnAnimEnd(int32_t index);
  void Listen(bool on);

  bool isListening = false;
};

}  // namespace tv
