/*
 * Drives the guide as a small state machine polled by Update: while the current step has no
 * answer, each frame asks UtilGuide for its target, and OnTarget places the frame and hand when
 * one comes. A click is first passed on and then judged against the hand's rectangle, which leads
 * to Next or to hiding the window. m_request rises with each step change and restart, and ties an
 * answer to its step.
 */
#include "lobby/UIJumpGuideWindow.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "platform/UIUserLevelUpWindow.h"
#include "progression/BeginnerManager.h"
#include "progression/UtilGuide.h"
#include "ui/UI.h"

namespace tv {

engine::FieldList UIJumpGuideWindow::Fields() {
  return engine::FieldsOf<UIJumpGuideWindow>()
      .Extend(UIWindow::Fields())
      .Field("transImgBg", &UIJumpGuideWindow::transImgBg)
      .Field("transHandAni", &UIJumpGuideWindow::transHandAni);
}

void UIJumpGuideWindow::ShowWindow(std::vector<ClickPath> clicks) {
  m_clicks = std::move(clicks);
  m_index = 0;
  m_success = false;
  ++m_request;
  SetFrameShown(false);
  m_clickTransform = {};
  Show();
}

void UIJumpGuideWindow::Next() {
  m_success = false;
  // The index may run past the last step; closing is left to the next Update, so with two clicks
  // an index of 2 hides the window there.
  ++m_index;
  ++m_request;
  SetFrameShown(false);
  m_clickTransform = {};
}

void UIJumpGuideWindow::SetFrameShown(bool shown) {
  if (transImgBg) transImgBg->GetObject().SetActive(shown);
}

void UIJumpGuideWindow::Update() {
  UIWindow::Update();
  const bool levelUpShown = UI::instance && UI::instance->IsWindowVisible<UIUserLevelUpWindow>();
  if (levelUpShown || BeginnerManager::IsGuiding() || m_index < 0 ||
      static_cast<size_t>(m_index) >= m_clicks.size()) {
    Hide();
    return;
  }
  if (m_success) return;

  const engine::Ref<UIJumpGuideWindow> self(this);
  const uint64_t request = m_request;
  // A copy, so the path stays intact if a callback run inside the call leads to ShowWindow
  // replacing m_clicks.
  const ClickPath click = m_clicks[static_cast<size_t>(m_index)];
  UtilGuide::GetClickTransform(
      click,
      [self, request] {
        if (UIJumpGuideWindow* guide = self.Get(); guide && guide->m_request == request)
          guide->m_success = true;
      },
      [self, request](engine::Transform* target) {
        if (UIJumpGuideWindow* guide = self.Get(); guide && guide->m_request == request)
          guide->OnTarget(target);
      });
}

void UIJumpGuideWindow::OnTarget(engine::Transform* target) {
  // A step without a target is skipped and does not end the guide.
  if (!target) {
    Next();
    return;
  }
  m_clickTransform = target;
  SetFrameShown(true);
  if (m_index < 0 || static_cast<size_t>(m_index) >= m_clicks.size()) return;
  engine::Vector3 world = transHandAni ? transHandAni->Position() : engine::Vector3{};
  UtilGuide::GetTarget(m_clicks[static_cast<size_t>(m_index)], *target, transImgBg.Get(), m_clickRectWidth,
                       m_clickRectHeight, world);
  if (transHandAni) transHandAni->SetPosition({world.x, world.y, transHandAni->Position().z});
}

void UIJumpGuideWindow::OnPointerClick(engine::PointerEvent& event) {
  if (m_forwarding) return;
  if (!m_clickTransform) {
    Hide();
    return;
  }

  const engine::Ref<UIJumpGuideWindow> self(this);
  m_forwarding = true;
  const bool passed = UtilGuide::PassClickUnder(GetRuntime(), event);
  // The forwarded click can run code that destroys this window, so the reference is tested before
  // any member is touched.
  if (!self) return;
  m_forwarding = false;
  if (!passed) return;

  if (IsPointOnTarget(event))
    Next();
  else
    Hide();
}

bool UIJumpGuideWindow::IsPointOnTarget(const engine::PointerEvent& event) const {
  return transImgBg && transHandAni &&
         UtilGuide::IsOnTarget(*transImgBg, *transHandAni, m_clickRectWidth, m_clickRectHeight,
                               event.position);
}

}  // namespace tv
