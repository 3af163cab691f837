/*
 * Fills a pooled list of reward tiles and ties the confirm button to the length of that list.
 * ShowWindow takes over the callback and reuses tiles from earlier shows, then shows the button at
 * once or leaves that to a scroll tween. Awake wires the button to Hide, which fires the stored
 * callback at most once per show.
 */
#include "sailing/UISailingRewardWindow.h"

#include <utility>

#include "engine/assets/Instantiate.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/tween/UiTween.h"
#include "sailing/SailingTilePool.h"

namespace tv {

engine::FieldList UISailingRewardWindow::Fields() {
  using W = UISailingRewardWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("rewardItem", &W::rewardItem)
      .Field("transItemFather", &W::transItemFather)
      .Field("scrollbar", &W::scrollbar)
      .Field("btnConfirm", &W::btnConfirm);
}

void UISailingRewardWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* confirm = btnConfirm.Get())
    confirm->onClick.Add(engine::Bind<&UISailingRewardWindow::Hide>(this));
}

void UISailingRewardWindow::ShowWindow(const std::vector<RewardEntry>& reward, std::function<void()> cb) {
  Show();
  closeCallBack = std::move(cb);
  engine::Object* parent = transItemFather ? &transItemFather->GetObject() : &GetObject();
  for (size_t i = 0; i < reward.size(); ++i) {
    UIRewardItem* tile = sailing_tiles::PooledTile<UIRewardItem>(listRewardItem, i, rewardItem.Get(), parent);
    if (!tile) continue;
    tile->GetObject().SetActive(true);
    // Short entries are padded with 0: {5} gives id 5 and count 0, an empty entry gives 0 and 0.
    tile->Refresh(reward[i].empty() ? 0 : reward[i][0], reward[i].size() >= 2 ? reward[i][1] : 0,
                  static_cast<int32_t>(i), UIRewardItem::kDefaultLineNum);
  }
  sailing_tiles::HideSpareTiles(listRewardItem, reward.size());

  engine::Button* confirm = btnConfirm.Get();
  if (reward.size() <= kScreenCount) {
    if (confirm) confirm->GetObject().SetActive(true);
    return;
  }
  if (confirm) confirm->GetObject().SetActive(false);
  if (engine::Scrollbar* bar = scrollbar.Get()) {
    bar->SetValue(1);
    // The tween outlives this call, so its lambda holds a Ref and looks the button up again at the
    // end.
    const engine::Ref<engine::Button> confirmRef(confirm);
    engine::UiTween::ScrollbarValue(*bar, 0, 1).OnComplete([confirmRef] {
      if (engine::Button* button = confirmRef.Get()) button->GetObject().SetActive(true);
    });
  } else if (confirm) {
    // Without a scrollbar there is no tween to wait for, so the button has to appear now.
    confirm->GetObject().SetActive(true);
  }
}

void UISailingRewardWindow::Hide() {
  UIWindow::Hide();
  if (engine::Scrollbar* bar = scrollbar.Get()) bar->SetValue(1);
  // Moved out and cleared before the call, so a callback that shows this window again can store a
  // new one without losing it.
  std::function<void()> callback = std::move(closeCallBack);
  closeCallBack = nullptr;
  if (callback) callback();
}

}  // namespace tv
