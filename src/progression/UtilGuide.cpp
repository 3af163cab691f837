/*
 * Turns the click path of a guide step into a live control, measures it for the guide's backdrop,
 * and handles taps on it. GetClickTransform finds the control in a window or on the port map and
 * hands it to a callback. GetTarget then converts its centre and size into the backdrop's terms,
 * IsOnTarget tests a tap against that size, and PassClickUnder forwards a click to what lies
 * beneath. Both measuring and testing go through the same screen-to-backdrop helpers, so their
 * units agree.
 */
#include "progression/UtilGuide.h"

#include <utility>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/render/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectMath.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "framework/UtilityAssembly.h"
#include "port/PortManager.h"
#include "port/PortMap.h"
#include "progression/BeginnerManager.h"
#include "ui/UI.h"
#include "ui/UIIgnoreRaycastAll.h"
#include "ui/UtilUI.h"

namespace tv {
namespace {

constexpr std::string_view kUI = "UI";
constexpr std::string_view kPort = "PORT";

// The module when the game knows its class (a world without it has no guide and no port to point into).
template <class T>
std::shared_ptr<T> KnownModule() {
  if (!Utility::Assembly::GetType(FrameworkEntry::ModuleTypeName(T::kClassName))) return nullptr;
  return FrameworkEntry::GetModule<T>();
}

// Only logs. A caller returning through it has run neither callback, which is how a step that is
// not ready differs from one that is resolved.
void Wait(const UtilGuide::ClickPath& click, std::string_view code) {
  if (const std::shared_ptr<BeginnerManager> guide = KnownModule<BeginnerManager>())
    guide->DebugLog("等待控件" + UtilGuide::ClickText(click) + "，code=" + std::string(code));
}

// A step beyond the end of the path reads as empty text instead of an out-of-range access.
std::string_view ChildPath(const UtilGuide::ClickPath& click, size_t index) {
  return index < click.size() ? std::string_view(click[index]) : std::string_view();
}

PortMap* ShownPortMap() {
  const std::shared_ptr<PortManager> port = KnownModule<PortManager>();
  return port ? port->m_portMap.Get() : nullptr;
}

// Overlay canvases take screen points as they are; the others go through their interface camera.
const engine::Projector* OverlayProjector(const engine::RectTransform& backdrop) {
  const engine::Canvas* canvas = engine::Canvas::Of(backdrop.GetObject());
  // A nested canvas is judged by its root, whose render mode and camera decide the conversion.
  const engine::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
  return root && root->GetRenderMode() != engine::RenderMode::Overlay ? root->WorldCamera() : nullptr;
}

engine::Vector2 ToBackdrop(const engine::RectTransform& backdrop, engine::Vector2 screen) {
  engine::Vector2 local;
  engine::RectMath::ScreenPointToLocalPoint(backdrop, screen, OverlayProjector(backdrop), local);
  return local;
}

// Same screen point as ToBackdrop takes, but returned as a world position on the backdrop's plane,
// for placing things there.
engine::Vector3 OnBackdropPlane(const engine::RectTransform& backdrop, engine::Vector2 screen) {
  engine::Vector3 world;
  engine::RectMath::ScreenPointToWorldPoint(backdrop, screen, OverlayProjector(backdrop), world);
  return world;
}

// A rectangle control seen through `camera`: its size in backdrop units from the distance its centre
// moves on the backdrop when its local x grows by 100; the centre's screen point comes back in `screen`.
void MeasureRect(const engine::RectTransform& rect, const engine::Projector* camera,
                 const engine::RectTransform& backdrop, float& width, float& height,
                 engine::Vector2& screen) {
  const engine::Vector3 centre = UtilUI::GetUICenterWorldPosition(rect);
  const engine::Vector3 shifted = UtilUI::GetUICenterWorldPosition(rect, 100.0f);
  screen = engine::RectMath::WorldToScreenPoint(camera, centre);
  const engine::Vector2 first = ToBackdrop(backdrop, screen);
  const engine::Vector2 second = ToBackdrop(backdrop, engine::RectMath::WorldToScreenPoint(camera, shifted));
  // If 100 local units move the centre from x 40 to x 90 on the backdrop, the scale is 0.5 and a
  // 200 by 80 control measures 100 by 40. The height uses the horizontal scale too.
  const float scale = (second.x - first.x) / 100.0f;
  const engine::Rect box = rect.GetRect();
  width = scale * box.width;
  height = scale * box.height;
}

}  // namespace

// Joins the steps with dots: "UI", "A", "B" becomes "UI.A.B", and an empty path gives empty text.
std::string UtilGuide::ClickText(const ClickPath& click) {
  std::string text;
  for (size_t i = 0; i < click.size(); ++i) text += (i == 0 ? "" : ".") + click[i];
  return text;
}

// There are three outcomes: neither callback runs while the control is not ready, success and then
// target run with the control, or both run with a null target when there is nothing to point at.
// Success comes before target in each case, so a caller can rely on that order.
void UtilGuide::GetClickTransform(const ClickPath& click, SuccessCallback success, TargetCallback target) {
  if (click.empty()) {
    success();
    target(nullptr);
    return;
  }
  if (click[0] == kUI) {
    // A window path holds the marker, the window's name and the child path, so a path of one step
    // finds no window and waits.
    UIWindow* window = UI::instance && click.size() > 1 ? UI::instance->FindWindow(click[1]) : nullptr;
    if (!window || !window->IsVisible()) return Wait(click, "001");
    // A control in a moving window is not handed out until the animation ends, since a position
    // measured now would soon be out of date.
    if (window->IsShowAnimationPlaying() || window->IsHideAnimationPlaying()) return Wait(click, "002");
    engine::Transform* control = window->GetTransform().Child(ChildPath(click, 2));
    if (!control || !control->GetObject().IsActiveSelf()) return Wait(click, "003");
    success();
    target(control);
    return;
  }
  if (click[0] == kPort) {
    PortMap* map = ShownPortMap();
    if (!map || !map->GetObject().IsActiveInTree()) return Wait(click, "011");
    engine::Transform* control = map->GetTransform().Child(ChildPath(click, 1));
    if (!control || !control->GetObject().IsActiveSelf()) return Wait(click, "012");
    success();
    // The target callback runs from the map's focus callback, while success has already run. The
    // control is kept by reference and may be gone by then, in which case target is not called at
    // all.
    map->FocusPosition(control->Position(),
                       [kept = engine::Ref<engine::Transform>(control), target = std::move(target)] {
                         if (engine::Transform* arrived = kept.Get()) target(arrived);
                       });
    return;
  }
  // An unknown first step cannot become ready by waiting, so it is logged as an error and resolved
  // without a target.
  Log::Error("新手引导点击配置异常，点击目标未找到，click=" + ClickText(click));
  success();
  target(nullptr);
}

// The outputs are written only where a measurement succeeds. An early return leaves them as they
// were, so the caller must give them starting values.
void UtilGuide::GetTarget(const ClickPath& click, engine::Transform& target,
                          engine::RectTransform* parentRect, float& width, float& height,
                          engine::Vector3& worldPosition) {
  if (!parentRect || click.empty()) return;
  const engine::RectTransform* rect = engine::RectTransform::Of(target.GetObject());
  if (click[0] == kUI) {
    if (!rect) return;
    const engine::Projector* camera = UI::instance ? UI::instance->mUICamera.Get() : nullptr;
    engine::Vector2 screen;
    MeasureRect(*rect, camera, *parentRect, width, height, screen);
    // An interface control's own world centre is used directly; a port control is seen by the
    // map's camera, so its screen point has to be carried over to the backdrop's plane.
    worldPosition = UtilUI::GetUICenterWorldPosition(*rect);
    return;
  }
  if (click[0] != kPort) return;
  PortMap* map = ShownPortMap();
  const engine::Projector* camera = map ? map->GetCamera() : nullptr;
  if (!camera) return;
  if (rect) {
    engine::Vector2 screen;
    MeasureRect(*rect, camera, *parentRect, width, height, screen);
    worldPosition = OnBackdropPlane(*parentRect, screen);
    return;
  }
  // A sprite taking taps through its box collider.
  const engine::BoxCollider* collider = target.GetObject().GetComponent<engine::BoxCollider>();
  const engine::Vector2 offset = collider ? collider->Offset() : engine::Vector2{0, 0};
  const engine::Vector3 point = target.Position() + engine::Vector3{offset.x, offset.y, 0};
  const engine::Vector2 screen = engine::RectMath::WorldToScreenPoint(camera, point);
  worldPosition = OnBackdropPlane(*parentRect, screen);
  // Without a collider there is a position but no size, and width and height keep the caller's
  // values.
  if (!collider) return;
  const engine::Vector2 right =
      engine::RectMath::WorldToScreenPoint(camera, point + engine::Vector3{1, 0, 0});
  // One world unit to the right is measured on the backdrop. If it covers 50 there, a collider of
  // 2 by 1 with a local scale of 1.5 becomes 150 by 75.
  const float unit = ToBackdrop(*parentRect, right).x - ToBackdrop(*parentRect, screen).x;
  const engine::Vector3 scale = target.LocalScale();
  width = unit * collider->Size().x * scale.x;
  height = unit * collider->Size().y * scale.y;
}

bool UtilGuide::IsOnTarget(const engine::RectTransform& backdrop, const engine::Transform& hand, float width,
                           float height, engine::Vector2 screen) {
  engine::Vector2 local;
  if (!engine::RectMath::ScreenPointToLocalPoint(backdrop, screen, OverlayProjector(backdrop), local))
    return false;
  // This position is compared directly with a point in the backdrop's local space, so the hand has
  // to share that space, as a direct child does.
  const engine::Vector3 centre = hand.LocalPosition();
  const float halfWidth = width / 2.0f;
  const float halfHeight = height / 2.0f;
  // The edges count as hits: a width of 100 around x 20 accepts -30 to 70.
  return local.x >= centre.x - halfWidth && local.x <= centre.x + halfWidth &&
         local.y >= centre.y - halfHeight && local.y <= centre.y + halfHeight;
}

bool UtilGuide::PassClickUnder(engine::Runtime& runtime, engine::PointerEvent& event) {
  engine::PointerHit front;
  for (const engine::PointerHit& hit : runtime.Service<engine::EventSystem>().HitsUnder(event.position)) {
    const engine::Object* object = hit.object.Get();
    // The first hit that still exists and does not carry UIIgnoreRaycastAll wins, so marked
    // objects let the click through to what follows them in the list.
    if (object && !object->GetComponent<UIIgnoreRaycastAll>()) {
      front = hit;
      break;
    }
  }
  if (!front.IsValid()) return false;
  // A copy is redirected, leaving the caller's event with its own hit.
  engine::PointerEvent forwarded = event;
  forwarded.currentHit = front;
  engine::EventSystem::SendToNearest<engine::PointerClickHandler>(front.object.Get(), forwarded);
  // True means an object was found under the pointer, whether or not a click handler took the
  // event.
  return true;
}

}  // namespace tv
