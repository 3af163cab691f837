/*
 * Draws one point box from its config row and decides what a tap on it does. RefreshShow stores
 * the window and the row, then draws the threshold, the reward strip and the box, and leaves the
 * strip hidden. Claimed and claimable are not kept here: RefreshBox and OnClickItem each ask the
 * RegularTaskManager afresh, so the box's look changes only when it is refreshed, while a tap goes
 * by the state of that moment.
 */
#include "progression/UIRegularTaskPointItem.h"

#include <string>
#include <utility>

#include "crew/CrewUi.h"
#include "engine/core/Delegate.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/UiTween.h"
#include "engine/ui/Button.h"
#include "framework/Log.h"
#include "framework/ModuleRef.h"
#include "framework/Util.h"
#include "progression/RegularTaskManager.h"
#include "progression/TaskScreenUi.h"
#include "progression/UIRegularTaskWindow.h"
#include "ui/DynamicEffectManager.h"
#include "ui/UIEntryList.h"

namespace tv {
namespace {

// Added to the laid-out width of the tiles to size the strip's background: tiles 240 wide give a
// background of 290.
constexpr float kBottomPadding = 50.0f;

}  // namespace

engine::FieldList UIRegularTaskPointItem::Fields() {
  using C = UIRegularTaskPointItem;
  return engine::FieldsOf<C>()
      .Field("imgBox", &C::imgBox)
      .Field("panelLight", &C::panelLight)
      .Field("txtNeedPoint", &C::txtNeedPoint)
      .Field("panelDetailReward", &C::panelDetailReward)
      .Field("imgBottom", &C::imgBottom)
      .Field("detailRewardParent", &C::detailRewardParent)
      .Field("uIRegularTaskPointDetailItem", &C::uIRegularTaskPointDetailItem)
      .Field("boxSkeleton", &C::boxSkeleton)
      .Field("anim", &C::anim)
      .Field("imgBottomLight", &C::imgBottomLight);
}

void UIRegularTaskPointItem::Awake() {
  if (auto* button = GetObject().GetComponent<engine::Button>())
    button->onClick.Add(engine::Bind<&UIRegularTaskPointItem::OnClickItem>(this));
}

void UIRegularTaskPointItem::RefreshShow(UIRegularTaskWindow* window,
                                         std::shared_ptr<const ConfigRegularTaskPoint> row) {
  // The window is stored before RefreshBox runs, because the box takes its sprites from it.
  win = engine::Ref<UIRegularTaskWindow>(window);
  configRegularTaskTotal = std::move(row);
  CrewUi::SetText(txtNeedPoint, std::to_string(GetNeedPoint()));
  RefreshDetail();
  RefreshBox();
  // Every refresh ends with the strip hidden, so a redraw while it is on show closes it early.
  HideDetail();
}

void UIRegularTaskPointItem::RefreshDetail() {
  size_t shown = 0;
  if (configRegularTaskTotal) {
    engine::RectTransform* parent = detailRewardParent.Get();
    TaskScreenUi::ForEachReward(configRegularTaskTotal->reward,
                                "regular_task_total " + std::to_string(configRegularTaskTotal->taskId),
                                [&](int32_t id, int32_t count) {
                                  UIRegularTaskPointDetailItem* tile = TaskScreenUi::TakeEntry(
                                      items, shown, uIRegularTaskPointDetailItem, parent,
                                      "UIRegularTaskPointItem", "uIRegularTaskPointDetailItem");
                                  if (!tile) return;
                                  ++shown;
                                  tile->RefreshShow(id, count);
                                });
  }
  // Outside the row check, so a box without a row hides the tiles left from an earlier one.
  UIEntryList::HideFrom(items, shown);
  if (engine::RectTransform* parent = detailRewardParent.Get()) {
    // The layout must be brought up to date before its width is read; otherwise the background
    // would be sized from the layout before these tiles changed.
    Util::ForceRefresh(*parent);
    TaskScreenUi::SetWidth(imgBottom, parent->GetRect().width + kBottomPadding);
  }
}

void UIRegularTaskPointItem::RefreshBox() {
  // The closed idle pose and a stopped clip are the starting point for each state, so a box that
  // was shaking comes to rest once it is claimed. Only the claimable branch below starts motion
  // again.
  DynamicEffectManager::Play(boxSkeleton.Get(), "idle_close", true);
  if (engine::ClipPlayer* player = anim.Get()) player->Stop();
  const ModuleRef<RegularTaskManager> manager = ModuleRef<RegularTaskManager>::Fetch();
  const ConfigRegularTaskPoint* row = configRegularTaskTotal.get();
  const UIRegularTaskWindow* window = win.Get();
  const auto setBox = [&](const char* sprite) {
    // Without a window the image keeps the sprite it has.
    if (engine::Image* box = imgBox.Get(); box && window)
      box->SetSprite(window->GetSprite(sprite, ESpriteAtlasType::Window));
  };
  // Claimed is settled first and returns, so the claimable test below only runs for boxes not yet
  // claimed. A missing row or manager falls through to the closed, unlit look.
  if (row && manager && manager->IsPointRewardGet(*row)) {
    setBox("adventure_img_box02");
    CrewUi::SetActive(panelLight, false);
    CrewUi::SetActive(imgBottomLight, false);
    return;
  }
  CrewUi::SetActive(imgBottomLight, true);
  setBox("adventure_img_box01");
  if (row && manager && manager->IsPointRewardCanGet(*row)) {
    DynamicEffectManager::Play(boxSkeleton.Get(), "idle_close_shake", true);
    // The clip is taken by position, not by a fixed name, so the first clip on the player is the
    // one that runs.
    if (engine::ClipPlayer* player = anim.Get(); player && !player->Clips().empty())
      player->Play(player->Clips().front().name);
    CrewUi::SetActive(panelLight, true);
  } else {
    CrewUi::SetActive(panelLight, false);
  }
}

void UIRegularTaskPointItem::OnClickItem() {
  const ModuleRef<RegularTaskManager> manager = ModuleRef<RegularTaskManager>::Fetch();
  if (!configRegularTaskTotal || !manager) return;
  if (manager->IsPointRewardGet(*configRegularTaskTotal)) {
    Log::Error("已经领取过奖励");
    return;
  }
  // Below the threshold a tap only previews the rewards; the claim at the end is reached by boxes
  // that are neither claimed nor short of points.
  if (!manager->IsPointRewardCanGet(*configRegularTaskTotal)) {
    ShowDetail();
    return;
  }
  manager->GetPointReward(*configRegularTaskTotal);
}

void UIRegularTaskPointItem::ShowDetail() {
  if (engine::CanvasGroup* group = panelDetailReward.Get()) engine::UiTween::Fade(*group, 1, kDetailFadeTime);
  // The delay counts from the tap and not from the end of the fade: with 0.3 to fade in and 1.5
  // until hiding, the strip is fully visible for about 1.2.
  Invoke(
      "HideDetail", [this] { HideDetail(); }, kDetailShowTime);
}

void UIRegularTaskPointItem::HideDetail() {
  if (engine::CanvasGroup* group = panelDetailReward.Get()) {
    // The fade has to be killed before the alpha is set, or a fade still running would raise it
    // again on its next step.
    engine::TweenManager::Of(group->GetRuntime()).KillFor(*group);
    group->SetAlpha(0);
  }
}

}  // namespace tv
