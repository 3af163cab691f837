/*
 * Takes a window through opening and closing and fits its objects to the screen. Show and Hide
 * each either call their finishing hook directly or lock input and give the animation a closure
 * from Finisher, which unlocks and then calls the hook. The fit walks the transform tree and
 * adjusts each object by its tag, using the ratio and notch insets held by UI::instance.
 */
#include "ui/UIWindow.h"

#include <string>
#include <utility>

#include "engine/assets/ObjectTemplate.h"
#include "engine/core/Object.h"
#include "engine/core/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "ui/Constant.h"
#include "ui/LockWindow.h"
#include "ui/UI.h"
#include "ui/UIAssets.h"

namespace tv {

engine::FieldList UIWindow::Fields() {
  return engine::FieldsOf<UIWindow>()
      .Field("windowLayer", &UIWindow::windowLayer, TemplateEnumNames<EUIWindowLayer>())
      .Field("showBG", &UIWindow::showBG)
      .Field("IsEscClose", &UIWindow::IsEscClose)
      .Field("IsCulling", &UIWindow::IsCulling)
      .Field("isSprite", &UIWindow::isSprite)
      .Field("windowAnimation", &UIWindow::windowAnimation)
      .Field("SafeArea", &UIWindow::SafeArea);
}

void UIWindow::Awake() {
  if (showBG) {
    const auto background = UIAssets::LoadBuiltinTemplate(GetRuntime(), kBackgroundPath);
    if (engine::Object* instance = UIAssets::Local_LoadInstance(background.get(), &GetObject(), false)) {
      mBG = instance;
      instance->GetTransform().MoveToFirst();
    }
  }
  isAdaptive = false;
  // A value set from the template wins; the look-ups here and on the next line are only fallbacks.
  if (!SafeArea) SafeArea = GetTransform().Child("SafeArea");
  if (!windowAnimation) windowAnimation = GetComponent<WindowAnimation>();
}

// ---------------------------------------------------------------- the protocol

WindowAnimation::Completion UIWindow::Finisher(UIWindow& window, void (UIWindow::*hook)()) {
  // The name is copied now because a destroyed window could not be asked for it later, and Unlock
  // needs the same name that Lock was given.
  return [self = engine::Ref<UIWindow>(&window), name = window.GetObject().Name(), hook] {
    if (LockWindow* lock = LockWindow::instance) lock->Unlock(name);
    if (UIWindow* alive = self.Get(); alive && !alive->IsDestroyPending()) (alive->*hook)();
  };
}

void UIWindow::Show() {
  // Taken before any hook or manager call, so that the checks below can tell whether this window
  // was removed on the way.
  const engine::Ref<UIWindow> self(this);
  if (IsHideAnimationPlaying()) {
    if (WindowAnimation* animation = windowAnimation.Get()) animation->StopHideAnimation();
    // Finishing the close ran the hide hooks, which may have removed this window.
    if (!self || IsDestroyPending()) return;
  }
  GetObject().SetActive(true);
  AllAdaptive();
  OnShowEffectObject();
  if (UI* ui = UI::instance) {
    ui->MoveToTop(this);
    ui->SortDepth(this);
  }
  // Hooks and manager calls have run since the last check, so the window is tested again before
  // its members are used.
  if (!self || IsDestroyPending()) return;

  WindowAnimation* animation = windowAnimation.Get();
  if (!animation || !animation->IsHaveAnimation()) {
    OnShowFinished();
    return;
  }
  // Leaves before Lock: the running animation already has its completion pending, and a repeated
  // Show must not take the lock a second time. Hide does the same.
  if (animation->IsShowAnimationPlaying()) return;
  if (LockWindow* lock = LockWindow::instance) lock->Lock(GetObject().Name());
  animation->PlayShowAnimation(Finisher(*this, &UIWindow::OnShowFinished));
}

void UIWindow::Hide() {
  WindowAnimation* animation = windowAnimation.Get();
  if ((isAccountReloading && isAccountReloading()) || !animation || !animation->IsHaveHideAnimation()) {
    OnHideFinished();
    return;
  }
  if (animation->IsHideAnimationPlaying()) return;
  if (LockWindow* lock = LockWindow::instance) lock->Lock(GetObject().Name());
  animation->PlayHideAnimation(Finisher(*this, &UIWindow::OnHideFinished));
}

void UIWindow::OnHideFinished() {
  GetObject().SetActive(false);
  // Called after the deactivation, so the manager already finds this window invisible when it
  // handles the effects.
  if (UI* ui = UI::instance) ui->HandleShowEffectObject(this);
}

bool UIWindow::IsShowAnimationPlaying() const {
  const WindowAnimation* animation = windowAnimation.Get();
  return animation && animation->IsShowAnimationPlaying();
}

bool UIWindow::IsHideAnimationPlaying() const {
  const WindowAnimation* animation = windowAnimation.Get();
  return animation && animation->IsHideAnimationPlaying();
}

std::shared_ptr<engine::Sprite> UIWindow::GetSprite(std::string_view spriteName,
                                                    ESpriteAtlasType type) const {
  if (type == ESpriteAtlasType::Window && spriteAtlas) return spriteAtlas->GetSprite(spriteName);
  const UI* ui = UI::instance;
  return ui ? ui->GetSprite(spriteName, type) : nullptr;
}

bool UIWindow::IsVisible() const {
  return GetObject().IsActiveSelf();
}

void UIWindow::HandleShowEffect() {
  if (UI* ui = UI::instance) ui->HandleShowEffectObject(this);
}

// ---------------------------------------------------------------- screen fit

void UIWindow::AllAdaptive() {
  if (isAdaptive) return;
  // FixOne multiplies the current values, so a second pass would compound: a ratio of 0.8 applied
  // twice gives 0.64. UI::instance must exist by the first call, because FixOne does nothing
  // without it and this flag blocks a later pass.
  isAdaptive = true;
  engine::Transform* root = SafeArea.Get();
  UIAdaptive(root ? *root : GetTransform());
}

void UIWindow::UIAdaptive(engine::Transform& transform) {
  FixOne(transform);
  for (size_t i = 0; i < transform.ChildCount(); ++i) UIAdaptive(*transform.GetChild(i));
}

void UIWindow::FixOne(engine::Transform& transform) {
  UI* ui = UI::instance;
  if (!ui) return;
  const std::string& tag = transform.GetObject().Tag();
  const float r = ui->mOffRatioY;
  const engine::Vector3 scale = transform.LocalScale();
  if (tag == Constant::FIX_SCALE) {
    // Only shrinks: a ratio of 0.8 turns scale 1 into 0.8, while 1.2 leaves it alone. The X and Y
    // variants follow the same rule on a single axis.
    if (r < 1.0f) transform.SetLocalScale(scale * r);
  } else if (tag == Constant::FIX_SCALE_X) {
    if (r < 1.0f) transform.SetLocalScale({scale.x * r, scale.y, scale.z});
  } else if (tag == Constant::FIX_SCALE_Y) {
    if (r < 1.0f) transform.SetLocalScale({scale.x, scale.y * r, scale.z});
  } else if (tag == Constant::UNLIMIT_FIX_SCALE_Y) {
    // The one scale tag without the limit: a ratio of 1.2 also enlarges y.
    transform.SetLocalScale({scale.x, scale.y * r, scale.z});
  } else if (tag == Constant::FIX_SCALE_AND_HEIGHT) {
    // The height follows the ratio both ways, the scale only downwards. For a rect 1000 high,
    // ratio 0.8 sets the size delta's y to 800 and also scales by 0.8; ratio 1.2 sets 1200 and
    // keeps the scale.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform))
      rect->SetSizeDelta({rect->SizeDelta().x, rect->GetRect().height * r});
    if (r < 1.0f) transform.SetLocalScale(scale * r);
  } else if (tag == Constant::FIX_EXPAND) {
    const engine::Vector2Int screen = GetRuntime().ScreenSize();
    const auto w = static_cast<float>(screen.x);
    const auto h = static_cast<float>(screen.y);
    // The two factors are reciprocals and both equal 1 when the height is twice the width. A 1200
    // × 2000 screen gives 2 × 1200 / 2000 = 1.2 for a ratio below 1, otherwise 0.5 × 2000 / 1200,
    // about 0.83.
    transform.SetLocalScale(scale * (r < 1.0f ? 2.0f * w / h : 0.5f * h / w));
  } else {
    const bool top = tag == Constant::FIX_TOP || tag == Constant::FIX_TOP_AND_BOTTOM;
    const bool bottom = tag == Constant::FIX_BOTTOM || tag == Constant::FIX_TOP_AND_BOTTOM;
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform);
    // Objects without a fitting tag end here unchanged, as do tagged ones whose transform is not a
    // RectTransform.
    if ((!top && !bottom) || !rect) return;
    // Needs at least two entries: index 0 is the top inset, index 1 the bottom one.
    const std::vector<int32_t>& insets = ui->GetNotchHeight();
    // Equal vertical anchors mean a fixed height, so the whole rect is moved. A vertically
    // stretched rect has only the edge at the notch pulled in: with a top inset of 60, an
    // OffsetMax y of 0 becomes -60.
    const bool pinned = rect->AnchorMin().y == rect->AnchorMax().y;
    if (top) {
      const auto inset = static_cast<float>(insets[0]);
      if (pinned)
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, rect->AnchoredPosition().y - inset});
      else
        rect->SetOffsetMax({rect->OffsetMax().x, rect->OffsetMax().y - inset});
    }
    // Not an else branch, since FIX_TOP_AND_BOTTOM needs both steps. A pinned rect then moves by
    // the difference: insets of 60 and 20 leave it 40 lower.
    if (bottom) {
      const auto inset = static_cast<float>(insets[1]);
      if (pinned)
        rect->SetAnchoredPosition({rect->AnchoredPosition().x, rect->AnchoredPosition().y + inset});
      else
        rect->SetOffsetMin({rect->OffsetMin().x, rect->OffsetMin().y + inset});
    }
  }
}

}  // namespace tv
