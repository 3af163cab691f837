/*
 * Lays out a window of stages around the current one and moves it on after a win. RefreshList
 * fills pooled nodes and passes itself as their delegate, so taps come back through ClickItem and
 * open the details window, which gets the same delegate. A won battle arrives in BattleResult,
 * which schedules SlideLeft; each node then reports to MoveLeftFinished, and the last report lays
 * the row out anew. isAnim blocks taps during that slide, while isPlayingShowAnim covers the
 * separate slide of the whole panel on show.
 */
#include "progression/UIMainStageWindow.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/tween/UiTween.h"
#include "framework/EventComponent.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "framework/ShipEventArgs.h"
#include "lobby/UILobbyWindow.h"
#include "progression/MainStageManager.h"
#include "progression/UIMainStageDetailsWindow.h"
#include "progression/UIMainStageNode.h"
#include "sailing/SailingTilePool.h"
#include "ui/UI.h"

namespace tv {
namespace {

constexpr const char* kSlideInvoke = "SlideLeft";

}  // namespace

engine::FieldList UIMainStageWindow::Fields() {
  using T = UIMainStageWindow;
  return engine::FieldsOf<T>()
      .Extend(UIWindow::Fields())
      .Field("listContent", &T::listContent)
      .Field("stageNodeClone", &T::stageNodeClone)
      .Field("transContent", &T::transContent);
}

void UIMainStageWindow::Show() {
  engine::RectTransform* panel = transContent.Get();
  if (panel) {
    // A show during the slide keeps the resting place read before it.
    if (!isPlayingShowAnim) transContentPosY = panel->AnchoredPosition().y;
    panel->SetAnchoredPosition({panel->AnchoredPosition().x, transContentPosY + kShowOffsetY});
  }
  UIWindow::Show();
  RefreshList();
  Subscribe(true);
  if (!panel) {
    isPlayingShowAnim = false;
    return;
  }
  isPlayingShowAnim = true;
  const engine::Ref<UIMainStageWindow> self(this);
  engine::UiTween::AnchorPosY(*panel, transContentPosY, UILobbyWindow::SHOWANIM_TIME)
      .SetDelay(UILobbyWindow::SHOWANIM_DELAY)
      .SetEase(UILobbyWindow::SHOWANIM_EASE)
      .OnComplete([self] {
        if (UIMainStageWindow* window = self.Get()) window->isPlayingShowAnim = false;
      });
}

void UIMainStageWindow::Hide() {
  UIWindow::Hide();
  Subscribe(false);
}

bool UIMainStageWindow::IsShowAnimationPlaying() const {
  return isPlayingShowAnim;
}

void UIMainStageWindow::HandleChallenge(const std::shared_ptr<MainStage>& stage,
                                        engine::Object* clickObject) {
  // Taps are dropped during the slide, since the nodes are about to be refilled with other stages.
  if (isAnim) return;
  if (!stage) {
    Log::Error("[主线关卡] 没有要打开的关卡");
    return;
  }
  UIMainStageDetailsWindow* details =
      UI::instance ? UI::instance->GetWindow<UIMainStageDetailsWindow>() : nullptr;
  if (!details) {
    Log::Error("[主线关卡] 没有关卡详情界面");
    return;
  }
  details->ShowWindow(stage, this, clickObject);
}

void UIMainStageWindow::ClickItem(const std::shared_ptr<MainStage>& stage, engine::Object* clickObject) {
  HandleChallenge(stage, clickObject);
}

void UIMainStageWindow::RefreshList() {
  const auto manager = FrameworkEntry::GetModule<MainStageManager>();
  const std::vector<std::shared_ptr<MainStage>>& stages = manager->GetAllMainStages();
  const int32_t current = MainStageManager::GetCurProgress();
  const int32_t count = static_cast<int32_t>(stages.size());
  // The current stage is kept at X 538. With progress 0 the row starts at 226 + 156 * 2 = 538, and
  // with progress 1 at 382, which puts index 1 at 538. From progress 2 on, two earlier stages lead
  // the row from 226, so the current one in the third place is again at 226 + 312 = 538.
  int32_t first = 0;
  int32_t end = current + MAX_SHOW + 1;
  int32_t firstX = START_POS + SPACE * (2 - current);
  if (current >= 2) {
    first = current - 2;
    end = current + MAX_SHOW - 1;
    firstX = START_POS;
  }
  UIMainStageNode* prototype = stageNodeClone.Get();
  engine::Transform* parent = listContent.Get();
  if (!prototype || !parent) {
    Log::Error("[主线关卡] 关卡条缺少节点模板或节点父级");
    return;
  }
  size_t used = 0;
  // Index count, one past the last stage, stands for the coming-soon node. With 10 stages and
  // progress 9 the loop runs from 7 to 10, and 10 is that node.
  for (int32_t i = first; i < std::min(count + 1, end); ++i) {
    const size_t k = used;
    UIMainStageNode* node = sailing_tiles::PooledTile(mStageList, k, prototype, &parent->GetObject());
    // The place is not used up, so the next stage takes it and the row has no gap.
    if (!node) continue;
    ++used;
    node->GetObject().SetName("UIMainStageNode_" + std::to_string(k));
    node->SetAnchorPosX(static_cast<float>(firstX + static_cast<int32_t>(k) * SPACE));
    // Active first: a new copy wakes its marker skeleton, whose animation state the fill listens to.
    node->GetObject().SetActive(true);
    if (i < count) {
      node->RefreshShow(stages[static_cast<size_t>(i)], this);
    } else {
      // RefreshComingSoon takes no delegate but needs one for its background.
      node->mDelegate = this;
      node->RefreshComingSoon();
    }
  }
  // Nodes beyond this fill stay in the list, hidden, for later fills.
  sailing_tiles::HideSpareTiles(mStageList, used);
}

void UIMainStageWindow::BattleResult(const std::shared_ptr<MainStage>& stage, int32_t result) {
  // The count starts from zero here, before the slide is scheduled; SlideLeft does not reset it.
  mFinishedCount = 0;
  if (result != static_cast<int32_t>(EBattleResponse::Success)) return;
  if (stage) stage->UpdateState();
  const auto manager = FrameworkEntry::GetModule<MainStageManager>();
  // Progress is used here as the index of the stage that is now current; past the last stage there
  // may be none.
  if (const std::shared_ptr<MainStage> next =
          manager->GetMainStageByIndex(MainStageManager::GetCurProgress()))
    next->UpdateState();
  CancelInvokes(kSlideInvoke);
  const engine::Ref<UIMainStageWindow> self(this);
  Invoke(
      kSlideInvoke,
      [self] {
        if (UIMainStageWindow* window = self.Get()) window->SlideLeft();
      },
      kSlideDelay);
}

void UIMainStageWindow::SlideLeft() {
  const auto manager = FrameworkEntry::GetModule<MainStageManager>();
  const int32_t count = static_cast<int32_t>(manager->GetAllMainStages().size());
  if (manager->GetStageIsComplete(count - 1) || mStageList.empty()) {
    RefreshList();
    return;
  }
  const int32_t current = MainStageManager::GetCurProgress();
  // Each node's target is one place left of where the last fill put it, with progress already
  // moved on by the win. At progress 1, base is 226 + 312 = 538 and the first node goes from 538
  // to 382. At progress 3, base is 226, so the first node goes to 70 and the second to 226, just
  // where the next RefreshList starts its row.
  int32_t base = START_POS;
  if (current <= 2) base += SPACE * (3 - current);
  // Set before the loop, because a node that cannot slide reports at once. If the last report came
  // inside the loop, setting the flag afterwards would block taps for good.
  isAnim = true;
  // Every node moves, hidden ones too, so the count of finished moves reaches the number of nodes.
  for (size_t k = 0; k < mStageList.size(); ++k)
    if (UIMainStageNode* node = mStageList[k].Get())
      node->MoveLeftAnim(static_cast<float>(base + SPACE * (static_cast<int32_t>(k) - 1)));
    else
      MoveLeftFinished();
}

void UIMainStageWindow::MoveLeftFinished() {
  ++mFinishedCount;
  if (mFinishedCount < static_cast<int32_t>(mStageList.size())) return;
  // The row jumps back to its fixed places with the stages moved on by one, so the nodes look as
  // if they had stayed where they slid to.
  RefreshList();
  isAnim = false;
}

std::shared_ptr<engine::Sprite> UIMainStageWindow::GetAtlasSprite(std::string_view spriteName) const {
  if (spriteAtlas)
    if (auto sprite = spriteAtlas->GetSprite(spriteName)) return sprite;
  if (const UI* ui = UI::instance) {
    // Looked up quietly: only a sprite the last atlas lacks as well is an error.
    const auto grid = ui->dicCommonAtlas.find(ESpriteAtlasType::Common_Grid);
    if (grid != ui->dicCommonAtlas.end() && grid->second)
      if (auto sprite = grid->second->GetSprite(spriteName)) return sprite;
  }
  return GetSprite(spriteName, ESpriteAtlasType::Common_Normal);
}

// The handler is bound the same way for both calls, so that Unsubscribe can find what Subscribe
// added.
void UIMainStageWindow::Subscribe(bool on) {
  EventComponent* events = EventComponent::instance;
  if (!events) return;
  const GameEventHandler handler = engine::Bind<&UIMainStageWindow::OnRoleFormation>(this);
  if (on)
    events->Subscribe(RoleFormationEventArgs::EventId, handler, true);
  else
    events->Unsubscribe(RoleFormationEventArgs::EventId, handler);
}

void UIMainStageWindow::OnRoleFormation(const std::any& /*sender*/, const std::shared_ptr<GameEventArgs>& e) {
  const auto* formation = dynamic_cast<const RoleFormationEventArgs*>(e.get());
  if (!formation) return;
  // Switches the object itself and does not go through Hide, so the subscription stays and a later
  // event with another state brings the strip back.
  GetObject().SetActive(formation->formationState != 1);
}

}  // namespace tv
