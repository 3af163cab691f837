#include "ship/UIBoatWindow.h"

#include <utility>

namespace tv {

engine::FieldList UIBoatWindow::Fields() {
  using W = UIBoatWindow;
  return engine::FieldsOf<W>().Extend(UIWindow::Fields());
}

void UIBoatWindow::ShowWindow(BackAction callBack) {
  backCallBack = std::move(callBack);
  Show();
}

void UIBoatWindow::OnClickBack() {
  if (backCallBack) backCallBack();
  Hide();
}

void UIBoatWindow::Hide() {
  UIWindow::Hide();
  backCallBack = nullptr;
}

}  // namespace tv
