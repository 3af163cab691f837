#include "progression/UIBeginnerGuideWindow.h"

#include "progression/BeginnerAction.h"

namespace tv {

void UIBeginnerGuideWindow::ShowWindow(std::shared_ptr<GuideAction> action, engine::Transform* /*control*/) {
  m_action = action;
  Show();
}

void UIBeginnerGuideWindow::OnPause() {}

void UIBeginnerGuideWindow::OnResume() {}

}  // namespace tv
