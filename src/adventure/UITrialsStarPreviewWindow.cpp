/*
 * Fills a popup with one note per star condition of a trial stage, reusing notes between openings.
 * ShowWindow keeps the stage, shows the window, then walks the conditions and hands each note its
 * condition, its lit state and the window itself as owner. The note asks that owner for its star
 * sprite, so the atlas lookup stays in the window.
 */
#include "adventure/UITrialsStarPreviewWindow.h"

#include "adventure/Trials.h"
#include "adventure/TrialsConstant.h"
#include "data/DataCenterTrials.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "sailing/SailingTilePool.h"

namespace tv {

engine::FieldList UITrialsStarNoteItem::Fields() {
  using I = UITrialsStarNoteItem;
  return engine::FieldsOf<I>().Field("img_star", &I::img_star).Field("txt_note", &I::txt_note);
}

// Without an owner the star image keeps its current sprite, while the note text is still written.
void UITrialsStarNoteItem::RefreshShow(const TrialsStarCondition& condition, bool lit,
                                       const UITrialsStarFunc* owner) {
  mDelegate = owner;
  if (engine::Image* star = img_star.Get(); star && owner)
    star->SetSprite(
        owner->GetAtlasSprite(lit ? TrialsConstant::STAR_LIGHT_NAME : TrialsConstant::STAR_DARK_NAME));
  if (engine::Text* note = txt_note.Get()) note->SetText(condition.GetNote());
}

engine::FieldList UITrialsStarPreviewWindow::Fields() {
  using W = UITrialsStarPreviewWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("itemParent", &W::itemParent)
      .Field("cloneItem", &W::cloneItem)
      .Field("btn_close", &W::btn_close);
}

void UITrialsStarPreviewWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* button = btn_close.Get()) button->onClick.Add(engine::Bind<&UIWindow::Hide>(this));
}

void UITrialsStarPreviewWindow::ShowWindow(std::shared_ptr<Trials> trials) {
  mTrials = std::move(trials);
  Show();
  UITrialsStarNoteItem* prototype = cloneItem.Get();
  if (prototype) prototype->GetObject().SetActive(false);
  engine::Object* parent = itemParent ? &itemParent->GetObject() : &GetObject();
  const DataCenterTrials* record = records::Trials();
  // Counts the notes in use and doubles as the next pool slot. A null stage leaves it at 0, so
  // notes of an earlier stage are hidden at the end.
  size_t used = 0;
  if (mTrials)
    for (const auto& condition : mTrials->GetStarConditions()) {
      if (!condition) continue;
      UITrialsStarNoteItem* note = sailing_tiles::PooledTile(mItemList, used, prototype, parent);
      if (!note) break;
      ++used;
      note->GetObject().SetActive(true);
      // A missing record counts as nothing earned, so the star is dark.
      const bool lit = record && record->HistorySatisfyCondition(mTrials->GetIndex(), condition->mId);
      note->RefreshShow(*condition, lit, this);
    }
  sailing_tiles::HideSpareTiles(mItemList, used);
}

std::shared_ptr<engine::Sprite> UITrialsStarPreviewWindow::GetAtlasSprite(std::string_view spriteName) const {
  return TrialsWindowSprite(*this, spriteName);
}

}  // namespace tv
