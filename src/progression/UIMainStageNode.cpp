/*
 * Paints one stage of the strip and reports back to the strip through mDelegate. Nodes are reused,
 * so a fill with a stage and a fill as the coming-soon placeholder can follow each other, and each
 * sets again what the other changed. Sprites, taps and the end of a slide all go through the
 * delegate, so it has to be set before a background is chosen. On the current stage the marker
 * keeps itself going: its completion handler schedules a delayed play, which completes in turn,
 * until the marker is switched off.
 */
#include "progression/UIMainStageNode.h"

#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/tween/UiTween.h"
#include "engine/ui/Button.h"
#include "framework/Log.h"
#include "framework/TransformExtension.h"
#include "progression/MainStageManager.h"
#include "ui/DynamicEffectManager.h"
#include "ui/UIAlertWindow.h"

namespace tv {
namespace {

// The key under which the replay is scheduled, so that cancelling it leaves the node's other
// invokes alone.
constexpr const char* kReplayInvoke = "PlayCurrentAnim";

// A part that is not there is skipped, so callers need no check of their own.
template <class C>
void SetShown(const engine::Ref<C>& part, bool shown) {
  if (C* c = part.Get()) c->GetObject().SetActive(shown);
}

}  // namespace

engine::FieldList UIMainStageNode::Fields() {
  using T = UIMainStageNode;
  return engine::FieldsOf<T>()
      .Field("rootRectTrans", &T::rootRectTrans)
      .Field("imgBg", &T::imgBg)
      .Field("completeNode", &T::completeNode)
      .Field("txtName", &T::txtName)
      .Field("bossNode", &T::bossNode)
      .Field("mCurrentAnim", &T::mCurrentAnim);
}

void UIMainStageNode::Awake() {
  engine::Behaviour::Awake();
  if (auto* button = GetObject().GetComponent<engine::Button>())
    button->onClick.Add(engine::Bind<&UIMainStageNode::OnClickItem>(this));
}

void UIMainStageNode::RefreshShow(const std::shared_ptr<MainStage>& stage, IMainStageFunc* itemDelegate) {
  if (!stage) {
    Log::Error("[主线关卡] 节点没有关卡: " + GetObject().Name());
    return;
  }
  mMainStage = stage;
  // Set before SetBackground below, which gets its sprite from the delegate.
  mDelegate = itemDelegate;
  isComingSoon = false;
  ListenCurrentAnim(true);

  const int32_t current = MainStageManager::GetCurProgress();
  const int32_t index = stage->GetIndex();
  const bool boss = stage->IsBoos();
  // The neighbours of the current stage have backgrounds of their own, whatever their state. With
  // progress 5, index 4 gets kBefore and index 6 gets kAfter, or kBossBeside for a boss; index 5
  // and those further away use the table by state.
  if (current == index + 1)
    SetBackground(boss ? kBossBeside : kBefore);
  else if (index == current + 1)
    SetBackground(boss ? kBossBeside : kAfter);
  else
    SetBackground(STATE_BG_RES_NAMES[static_cast<size_t>(stage->GetState())]);

  const EMainStageState state = stage->GetState();
  if (state == EMainStageState::CommonComplete || state == EMainStageState::BossComplete) {
    SetShown(completeNode, true);
    SetNameY(-26);
    SetShown(bossNode, false);
    ShowCurrentMarker(false);
  } else {
    SetShown(completeNode, false);
    if (stage->IsCurrent()) {
      ShowCurrentMarker(true);
      SetNameY(-42);
      if (engine::UiSkeleton* marker = mCurrentAnim.Get()) {
        marker->GetTransform().SetLocalScale(boss ? engine::Vector3{0.9f, 0.9f, 0.9f}
                                                  : engine::Vector3{1, 1, 1});
        TransformExtension::LocalPositionY(*marker, boss ? -20.0f : 0.0f);
      }
      SetShown(bossNode, boss);
    } else {
      ShowCurrentMarker(false);
      if (boss) {
        SetNameY(-33);
        // A boss that is neither cleared nor current carries its mark only right after the current
        // stage: with progress 5, index 6 shows it and index 7 does not.
        SetShown(bossNode, index == current + 1);
      } else {
        SetShown(bossNode, false);
        SetNameY(0);
      }
    }
  }
  if (engine::Text* name = txtName.Get()) {
    name->SetText(stage->GetName());
    // RefreshComingSoon hides the name, so a reused node has to turn it on again.
    if (!name->GetObject().IsActiveSelf()) name->GetObject().SetActive(true);
  }
}

// Dropping the stage makes a late marker completion do nothing. The delegate is not passed in: the
// caller sets mDelegate first, otherwise the background stays as it was.
void UIMainStageNode::RefreshComingSoon() {
  isComingSoon = true;
  mMainStage.reset();
  SetShown(completeNode, false);
  SetShown(bossNode, false);
  ShowCurrentMarker(false);
  SetShown(txtName, false);
  SetBackground(kComingSoon);
}

void UIMainStageNode::OnClickItem() {
  if (isComingSoon) {
    UIAlertWindow::Open(kComingSoonText);
    return;
  }
  if (!mMainStage) return;
  if (IMainStageFunc* owner = mDelegate.Get()) owner->ClickItem(mMainStage, &GetObject());
}

int32_t UIMainStageNode::GetStageId() const {
  return !isComingSoon && mMainStage ? mMainStage->GetId() : 0;
}

// The strip counts finished moves, so a node without a rect reports at once instead of leaving the
// count short. The reference is resolved again when the tween ends, as the node may be gone by
// then.
void UIMainStageNode::MoveLeftAnim(float targetX) {
  const engine::Ref<UIMainStageNode> self(this);
  const auto finished = [self] {
    if (UIMainStageNode* node = self.Get())
      if (IMainStageFunc* owner = node->mDelegate.Get()) owner->MoveLeftFinished();
  };
  engine::RectTransform* root = Root();
  if (!root) {
    finished();
    return;
  }
  engine::UiTween::AnchorPosX(*root, targetX, kMoveLeftTime).OnComplete(finished);
}

void UIMainStageNode::SetAnchorPosX(float x) {
  if (engine::RectTransform* root = Root()) root->SetAnchoredPosition({x, root->AnchoredPosition().y});
}

float UIMainStageNode::GetAnchorPosX() const {
  const engine::RectTransform* root =
      rootRectTrans ? rootRectTrans.Get() : engine::RectTransform::Of(GetObject());
  return root ? root->AnchoredPosition().x : 0;
}

engine::RectTransform* UIMainStageNode::Root() {
  return rootRectTrans ? rootRectTrans.Get() : engine::RectTransform::Of(GetObject());
}

// Without an image or a delegate the old sprite stays. The size is fitted after the sprite is set,
// because it follows from the new one.
void UIMainStageNode::SetBackground(const char* spriteName) {
  engine::Image* image = imgBg.Get();
  IMainStageFunc* owner = mDelegate.Get();
  if (!image || !owner) return;
  image->SetSprite(owner->GetAtlasSprite(spriteName));
  image->FitNativeSize();
}

void UIMainStageNode::SetNameY(float y) {
  if (engine::Text* name = txtName.Get()) TransformExtension::LocalPositionY(*name, y);
}

void UIMainStageNode::ShowCurrentMarker(bool shown) {
  SetShown(mCurrentAnim, shown);
  // Cancelled when showing too, or a replay left from the last fill would restart the animation in
  // the middle of this play.
  CancelInvokes(kReplayInvoke);
  // A marker woken only now has its animation state from now on.
  ListenCurrentAnim(shown);
  if (shown) PlayCurrentAnim();
}

void UIMainStageNode::PlayCurrentAnim() {
  DynamicEffectManager::Play(mCurrentAnim.Get(), kCurrentAnim, false);
}

// Only the marker animation on a stage that is still current is replayed, since the node may have
// been refilled while it played. Cancelling first keeps at most one replay waiting.
void UIMainStageNode::OnCurrentAnimComplete(engine::TrackEntry& entry) {
  if (entry.Name() != kCurrentAnim || !mMainStage || !mMainStage->IsCurrent()) return;
  CancelInvokes(kReplayInvoke);
  const engine::Ref<UIMainStageNode> self(this);
  Invoke(
      kReplayInvoke,
      [self] {
        if (UIMainStageNode* node = self.Get()) node->PlayCurrentAnim();
      },
      kReplayDelay);
}

// Does nothing while the skeleton has no animation state, which is why ShowCurrentMarker calls it
// again after activating the marker.
void UIMainStageNode::ListenCurrentAnim(bool on) {
  engine::UiSkeleton* marker = mCurrentAnim.Get();
  engine::AnimationState* state = marker ? marker->State() : nullptr;
  if (!state) return;
  const auto handler = engine::Bind<&UIMainStageNode::OnCurrentAnimComplete>(this);
  // Every fill registers; one registration at a time.
  state->OnComplete().Remove(handler);
  if (on) state->OnComplete().Add(handler);
}

}  // namespace tv
