/*
 * Shows what a star-reward box holds, as a title and pooled items. ShowWindow keeps the config
 * row, shows the window, fills one item per non-null reward entry and hides the items left over
 * from a longer list. Each item passes its id and count, its own widgets and the window as sprite
 * source to ShowTrialsReward.
 */
#include "adventure/UITrialsStarRewardPreviewWindow.h"

#include <string>

#include "adventure/UITrialsItem.h"
#include "data/ConfigAdventure.h"
#include "engine/core/Delegate.h"
#include "sailing/SailingTilePool.h"

namespace tv {

engine::FieldList UITrialsStarRewardItem::Fields() {
  using I = UITrialsStarRewardItem;
  return engine::FieldsOf<I>()
      .Field("img_frame", &I::img_frame)
      .Field("img_icon", &I::img_icon)
      .Field("txt_amount", &I::txt_amount)
      .Field("txt_name", &I::txt_name);
}

void UITrialsStarRewardItem::RefreshShow(const std::vector<int32_t>& propInfo,
                                         const UITrialsStarFunc* owner) {
  // Guards the two reads below: index 0 is the id and index 1 the count.
  if (propInfo.size() < 2) return;
  ShowTrialsReward(propInfo[0], propInfo[1], owner, img_frame.Get(), img_icon.Get(), txt_amount.Get(),
                   txt_name.Get());
}

engine::FieldList UITrialsStarRewardPreviewWindow::Fields() {
  using W = UITrialsStarRewardPreviewWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("txt_title", &W::txt_title)
      .Field("itemParent", &W::itemParent)
      .Field("cloneRewardItem", &W::cloneRewardItem)
      .Field("btn_close", &W::btn_close);
}

void UITrialsStarRewardPreviewWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* button = btn_close.Get()) button->onClick.Add(engine::Bind<&UIWindow::Hide>(this));
}

void UITrialsStarRewardPreviewWindow::ShowWindow(std::shared_ptr<const ConfigTrialsStarReward> config) {
  mConfig = std::move(config);
  Show();
  // Comes after Show, so a null config still opens the window but changes neither title nor items.
  if (!mConfig) return;
  if (engine::Text* title = txt_title.Get()) title->SetText(std::to_string(mConfig->starNum) + "奖励");
  UITrialsStarRewardItem* prototype = cloneRewardItem.Get();
  if (prototype) prototype->GetObject().SetActive(false);
  engine::Object* parent = itemParent ? &itemParent->GetObject() : &GetObject();
  size_t used = 0;
  if (mConfig->reward)
    for (const IntArray& entry : *mConfig->reward) {
      if (!entry) continue;
      UITrialsStarRewardItem* item = sailing_tiles::PooledTile<UITrialsStarRewardItem>(
          mRewardItemList, used, prototype, parent, [](UITrialsStarRewardItem& made) {
            made.GetTransform().SetLocalScale({kItemScale, kItemScale, 1});
          });
      // Getting no item from the pool ends the listing; the items filled so far stay shown, since
      // used counts just those.
      if (!item) break;
      ++used;
      item->GetObject().SetActive(true);
      item->RefreshShow(*entry, this);
    }
  sailing_tiles::HideSpareTiles(mRewardItemList, used);
}

std::shared_ptr<engine::Sprite> UITrialsStarRewardPreviewWindow::GetAtlasSprite(
    std::string_view spriteName) const {
  return TrialsWindowSprite(*this, spriteName);
}

}  // namespace tv
