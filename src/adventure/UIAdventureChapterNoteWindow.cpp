/*
 * Shows the card of one chapter and enters that chapter on confirmation. ShowWindow stores the row
 * and the caller's callback, then fills the texts, cover and reward items; OnClickEnter uses both
 * stored values later. The reward items stay in outputList between showings, so each showing
 * overwrites the first ones and hides the rest.
 */
#include "adventure/UIAdventureChapterNoteWindow.h"

#include <utility>

#include "adventure/AdventureManager.h"
#include "engine/core/Delegate.h"
#include "framework/FrameworkEntry.h"
#include "framework/ResLoader.h"
#include "ui/UIEntryList.h"

namespace tv {

engine::FieldList UIAdventureChapterNoteWindow::Fields() {
  using W = UIAdventureChapterNoteWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("txtName", &W::txtName)
      .Field("txtNote", &W::txtNote)
      .Field("imgFace", &W::imgFace)
      .Field("Content", &W::Content)
      .Field("rewardItem", &W::rewardItem)
      .Field("btnEnter", &W::btnEnter)
      .Field("btnClose", &W::btnClose);
}

void UIAdventureChapterNoteWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* button = btnEnter.Get())
    button->onClick.Add(engine::Bind<&UIAdventureChapterNoteWindow::OnClickEnter>(this));
  if (engine::Button* button = btnClose.Get())
    button->onClick.Add(engine::Bind<&UIAdventureChapterNoteWindow::OnClickClose>(this));
}

void UIAdventureChapterNoteWindow::ShowWindow(std::shared_ptr<const ConfigAdventureChapter> config,
                                              EnterCallback enterCallback) {
  Show();
  m_config = std::move(config);
  m_enterCallback = std::move(enterCallback);
  // Counts the reward items in use. It stays 0 for a null config, so the HideFrom call below then
  // hides those of an earlier showing.
  size_t shown = 0;
  if (m_config) {
    const ConfigAdventureChapter& row = *m_config;
    if (engine::Text* name = txtName.Get()) name->SetText(row.name);
    if (engine::Text* note = txtNote.Get()) note->SetText(row.note);
    if (engine::RawImage* face = imgFace.Get())
      face->SetTexture(ResLoader::LoadTexture("Sailing/Texture/" + row.faceImg + ".jpg"));
    // A row without an output value is treated as one with no rewards.
    const std::vector<int32_t> outputs = row.output.value_or(std::vector<int32_t>{});
    for (const int32_t id : outputs) {
      UIRewardItem* item = UIEntryList::Take(outputList, shown, rewardItem, Content.Get());
      // Without an item for this position the loop stops, and only the rewards filled so far
      // remain visible.
      if (!item) break;
      item->Refresh(id, -1, 0, 5);
      ++shown;
    }
  }
  UIEntryList::HideFrom(outputList, shown);
}

// The callback runs before the config and manager checks, so the chapter list is hidden even when
// no map can be opened.
void UIAdventureChapterNoteWindow::OnClickEnter() {
  Hide();
  if (m_enterCallback) m_enterCallback();
  if (!m_config) return;
  const auto manager = FrameworkEntry::GetModule<AdventureManager>();
  if (!manager) return;
  // OpenMap is given no chapter, so the current one has to be set before it is called.
  manager->SetCurrentChapter(manager->GetAdventureChapter(m_config));
  manager->OpenMap();
}

}  // namespace tv
