#include "ship/UIBoatChatWindow.h"

#include "port/Role.h"

namespace tv {

engine::FieldList UIBoatChatWindow::Fields() {
  return engine::FieldsOf<UIBoatChatWindow>()
      .Extend(UIWindow::Fields())
      .Field("chatContent", &UIBoatChatWindow::chatContent)
      .Field("chatText", &UIBoatChatWindow::chatText);
}

void UIBoatChatWindow::SetContent(engine::Object* go, Role* newOwner, const std::string& content) {
  if (GetOwner()) return;
  owner = newOwner;
  targetGo = go;
  if (engine::Text* text = chatText.Get()) text->SetText(content);
  if (engine::Object* bubble = chatContent.Get()) bubble->SetActive(true);
}

void UIBoatChatWindow::HideChat(const Role* role) {
  const Role* holder = GetOwner();
  if (!holder || holder != role) return;
  if (engine::Object* bubble = chatContent.Get()) bubble->SetActive(false);
  targetGo.Reset();
  owner.Reset();
}

void UIBoatChatWindow::SetOwner(Role* newOwner) {
  owner = newOwner;
}

Role* UIBoatChatWindow::GetOwner() const {
  return owner.Get();
}

}  // namespace tv
