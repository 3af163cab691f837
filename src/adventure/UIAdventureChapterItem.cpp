/*
 * Fills one entry of the chapter list and routes its tap. The chapter list window picks a
 * template, which fixes areaState, and calls Init with the row; areaState then decides which parts
 * are filled and which window a tap opens. That window receives a callback leading back to
 * EnterCallback, so the list is hidden only when the player confirms there.
 */
#include "adventure/UIAdventureChapterItem.h"

#include <string>
#include <utility>

#include "adventure/AdventureManager.h"
#include "adventure/UIAdventureChapterNoteWindow.h"
#include "adventure/UIAdventureChapterWarningWindow.h"
#include "adventure/UIAdventureChapterWindow.h"
#include "engine/core/Delegate.h"
#include "framework/FrameworkEntry.h"
#include "framework/ResLoader.h"
#include "ui/UI.h"
#include "ui/UIEnums.h"

namespace tv {

engine::FieldList UIAdventureChapterItem::Fields() {
  using I = UIAdventureChapterItem;
  return engine::FieldsOf<I>()
      .Field("txtName", &I::txtName)
      .Field("txtProgress", &I::txtProgress)
      .Field("imgFace", &I::imgFace)
      .Field("areaState", &I::areaState, TemplateEnumNames<AreaState>())
      .Field("imgPass", &I::imgPass)
      .Field("btnEnter", &I::btnEnter);
}

void UIAdventureChapterItem::Awake() {
  if (engine::Button* button = btnEnter.Get())
    button->onClick.Add(engine::Bind<&UIAdventureChapterItem::OnClickEnter>(this));
}

void UIAdventureChapterItem::Init(UIAdventureChapterWindow* window,
                                  std::shared_ptr<const ConfigAdventureChapter> config) {
  m_window = engine::Ref<UIAdventureChapterWindow>(window);
  m_config = std::move(config);
  // Without a row the earlier texts stay as they were, and OnClickEnter ignores taps because
  // m_config is null.
  if (!m_config) return;
  const ConfigAdventureChapter& row = *m_config;
  if (engine::Text* name = txtName.Get()) name->SetText(row.name);
  if (engine::RawImage* face = imgFace.Get())
    face->SetTexture(ResLoader::LoadTexture("Sailing/Texture/" + row.faceImg + ".jpg"));
  // Locked entries show name and cover only, so progress and stamp are left untouched.
  if (areaState == AreaState::Lock) return;
  const auto manager = FrameworkEntry::GetModule<AdventureManager>();
  if (engine::Text* progress = txtProgress.Get()) {
    const float percent = manager ? manager->GetAdventureChapterPercent(row.chapterId, row.completeEvent) : 0;
    // The fraction is cut, not rounded: 0.758 shows as 75%, and 100% needs a full 1.0.
    progress->SetText(std::to_string(static_cast<int32_t>(percent * 100)) + "%");
  }
  // The Pass template is also used for the chapter right after the history chapter when it is not
  // current. With history 3, chapter 4 gets that template but no stamp, since 3 >= 4 fails.
  if (areaState == AreaState::Pass)
    if (engine::Object* stamp = imgPass.Get())
      stamp->SetActive(manager && manager->m_historyChapter >= row.chapterId);
}

void UIAdventureChapterItem::OnClickEnter() {
  if (!m_config || !UI::instance) return;
  // The callback is stored in the opened window and may run much later, so it holds a Ref and asks
  // it again instead of capturing a raw this.
  const engine::Ref<UIAdventureChapterItem> self(this);
  auto enter = [self] {
    if (UIAdventureChapterItem* item = self.Get()) item->EnterCallback();
  };
  if (areaState == AreaState::Lock) {
    if (auto* notice = UI::instance->GetWindow<UIAdventureChapterWarningWindow>())
      notice->ShowWindow(m_config, std::move(enter));
  } else if (auto* card = UI::instance->GetWindow<UIAdventureChapterNoteWindow>()) {
    card->ShowWindow(m_config, std::move(enter));
  }
}

void UIAdventureChapterItem::EnterCallback() {
  if (UIAdventureChapterWindow* window = m_window.Get()) window->Hide();
}

}  // namespace tv
