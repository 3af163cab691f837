/*
 * Runs one pop-up text: both Show forms end in the same path, which sets the text, starts the clip
 * and schedules HideContent.
 */
#include "battle/UITextInfoItem.h"

namespace tv {

namespace {
constexpr const char* kHideInvoke = "HideContent";
}

engine::FieldList UITextInfoItem::Fields() {
  using C = UITextInfoItem;
  return engine::FieldsOf<C>()
      .Field("objContent", &C::objContent)
      .Field("txtInfo", &C::txtInfo)
      .Field("showAnim", &C::showAnim)
      .Field("showAnimName", &C::showAnimName)
      .Field("waitTime", &C::waitTime);
}

void UITextInfoItem::Show(const std::string& text, const std::string& clipName, float seconds) {
  if (engine::Text* label = txtInfo.Get()) label->SetText(text);
  showAnimName = clipName;
  waitTime = seconds;
  if (engine::Object* content = objContent.Get()) content->SetActive(true);
  if (engine::ClipPlayer* player = showAnim.Get()) player->Play(clipName);
  // Has to come before the new Invoke: both hides share one name, so cancelling afterwards would
  // drop the new one too.
  CancelInvokes(kHideInvoke);
  const engine::Ref<UITextInfoItem> self(this);
  Invoke(
      kHideInvoke,
      [self] {
        if (UITextInfoItem* item = self.Get()) item->HideContent();
      },
      seconds);
}

void UITextInfoItem::Show(const std::string& text, const std::shared_ptr<engine::Font>& font,
                          const std::string& clipName, float seconds) {
  // The font stays on the label, so a later Show without a font uses this one again.
  if (engine::Text* label = txtInfo.Get()) label->SetFont(font);
  Show(text, clipName, seconds);
}

void UITextInfoItem::HideContent() {
  if (engine::Object* content = objContent.Get()) content->SetActive(false);
}

}  // namespace tv
