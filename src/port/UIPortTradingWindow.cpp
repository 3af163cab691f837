#include "port/UIPortTradingWindow.h"

namespace tv {

void UIPortTradingWindow::ShowWindow() {
  Show();
}

}  // namespace tv
