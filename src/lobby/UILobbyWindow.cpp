#include "lobby/UILobbyWindow.h"

namespace tv {

engine::FieldList UILobbyWindow::TemplateFields() {
  return engine::FieldsOf<UILobbyWindow>()
      .Extend(UIWindow::TemplateFields())
      .Field("objBottomBtns", &UILobbyWindow::objBottomBtns)
      .Field("btnAdventure", &UILobbyWindow::btnAdventure)
      .Field("btnCrew", &UILobbyWindow::btnCrew)
      .Field("btnSail", &UILobbyWindow::btnSail)
      .Field("btnTown", &UILobbyWindow::btnTown);
}

void UILobbyWindow::Hide() {
  curLobbyBtn = ELobbyBtnType::None;
  UIWindow::Hide();
}

void UILobbyWindow::ShowWindow(ELobbyBtnType lobbyBtnType) {
  const engine::Ref<UILobbyWindow> self(this);
  Show();
  // Finishing a closing under way runs hide hooks, which may have removed the window.
  if (!self || IsDestroyPending()) return;
  if (lobbyBtnType != ELobbyBtnType::None) curLobbyBtn = lobbyBtnType;
}

void UILobbyWindow::SetBottomBtns(bool show) {
  if (objBottomBtns) objBottomBtns->SetActive(show);
}

}  // namespace tv
