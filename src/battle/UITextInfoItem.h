#pragma once
// One pop-up text of the battle HUD (damage and heal numbers, effect names, skill names): Show sets the
// text (and font), shows the content, plays the named clip and hides the content after the given
// seconds. A new text replaces the shown one and restarts the hide, so an earlier pending hide never cuts
// it short. Template fields: objContent, txtInfo, showAnim (paths), showAnimName, waitTime.
#include <memory>
#include <string>

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/FieldList.h"
#include "engine/assets/Font.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UITextInfoItem : public engine::Behaviour {
 public:
  TV_CLASS(UITextInfoItem, engine::Behaviour);
  static engine::FieldList Fields();

  void Show(const std::string& text, const std::string& clipName, float seconds);
  void Show(const std::string& text, const std::shared_ptr<engine::Font>& font, const std::string& clipName,
            float seconds);
  void HideContent();
  bool IsContentShown() const { return objContent && objContent->IsActiveSelf(); }
  std::string Text() const { return txtInfo ? txtInfo->GetText() : ""; }

  engine::Ref<engine::Object> objContent;
  engine::Ref<engine::Text> txtInfo;
  engine::Ref<engine::ClipPlayer> showAnim;
  std::string showAnimName;
  float waitTime = 1;
};

}  // namespace tv
