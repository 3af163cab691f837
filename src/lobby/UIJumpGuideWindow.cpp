#include "lobby/UIJumpGuideWindow.h"

#include <cmath>
#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMath.h"
#include "platform/UIUserLevelUpWindow.h"
#include "progression/BeginnerManager.h"
#include "progression/UtilGuide.h"
#include "ui/UI.h"
#include "ui/UIIgnoreRaycastAll.h"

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

  engine::PointerHit front;
  for (const engine::PointerHit& hit :
       GetRuntime().Service<engine::EventSystem>().HitsUnder(event.position)) {
    const engine::Object* object = hit.object.Get();
    if (object && !object->GetComponent<UIIgnoreRaycastAll>()) {
      front = hit;
      break;
    }
  }
  if (!front.IsValid()) return;

  const engine::Ref<UIJumpGuideWindow> self(this);
  engine::PointerEvent forwarded = event;
  forwarded.currentHit = front;
  m_forwarding = true;
  engine::EventSystem::SendToNearest<engine::PointerClickHandler>(front.object.Get(), forwarded);
  if (!self) return;
  m_forwarding = false;

  if (IsPointOnTarget(event))
    Next();
  else
    Hide();
}

bool UIJumpGuideWindow::IsPointOnTarget(const engine::PointerEvent& event) const {
  if (!transImgBg || !transHandAni) return false;
  // Overlay canvases take screen points as they are; the others go through their interface camera.
  const engine::Canvas* canvas = engine::Canvas::Of(transImgBg->GetObject());
  const engine::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
  const engine::Projector* projector =
      root && root->GetRenderMode() != engine::RenderMode::Overlay ? root->WorldCamera() : nullptr;
  engine::Vector2 local;
  if (!engine::RectMath::ScreenPointToLocalPoint(*transImgBg, event.position, projector, local)) return false;
  const engine::Vector3 hand = transHandAni->LocalPosition();
  const float halfWidth = m_clickRectWidth / 2.0f;
  const float halfHeight = m_clickRectHeight / 2.0f;
  return local.x >= hand.x - halfWidth && local.x <= hand.x + halfWidth && local.y >= hand.y - halfHeight &&
         local.y <= hand.y + halfHeight;
}

}  // namespace tv
