#include "crew/UIRoleCollectWindow.h"

#include <utility>

namespace tv {

engine::FieldList UIRoleCollectWindow::TemplateFields() {
  return engine::FieldsOf<UIRoleCollectWindow>()
      .Extend(UIWindow::TemplateFields())
      .Field("uiRoleCollectFoldPanel", &UIRoleCollectWindow::uiRoleCollectFoldPanel);
}

void UIRoleCollectWindow::ShowWindow(std::function<void()> backAction) {
  backCallBack = std::move(backAction);
  Show();
}

}  // namespace tv
