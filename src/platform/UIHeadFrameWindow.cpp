/*
 * Keeps a pending choice of head and head frame apart from the profile until the player confirms
 * it. Each list panel owns its chosen id and its cells; a tapped cell passes its id to its panel,
 * whose Select stores it, moves the mark and asks the window to redraw the preview from both
 * panels. The window links itself to the panels on its first show, and this has to come before
 * they are refreshed, because Select reaches the preview through that link. Confirming reads the
 * ids back from the panels, while cancelling leaves the profile as it was.
 */
#include "platform/UIHeadFrameWindow.h"

#include "data/DataCenter.h"
#include "data/PlayerRecords.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Delegate.h"
#include "framework/Util.h"
#include "platform/ProfileScreenSupport.h"

namespace tv {
namespace {

// Item type of head frames.
constexpr int32_t kHeadFrameType = 13;

// The cell at that position: a kept one, else a copy of the template under the content.
template <class Item>
Item* CellAt(std::vector<engine::Ref<Item>>& cells, size_t index, Item* prototype,
             engine::Transform* content) {
  // Grows the list one copy at a time until the index exists: with two cells kept, index 2 makes
  // one copy and index 1 makes none. Without a content transform, the copy goes beside the
  // template under the same parent.
  while (cells.size() <= index) {
    if (!prototype) return nullptr;
    engine::Object* parent = content ? &content->GetObject() : prototype->GetObject().Parent();
    engine::Object* copy = engine::Instantiate(prototype->GetObject(), parent);
    // A copy that fails or lacks the component still takes a slot, as an empty Ref. This keeps the
    // loop finite, and the caller gets null and stops filling.
    cells.emplace_back(copy ? copy->GetComponent<Item>() : nullptr);
  }
  return cells[index].Get();
}

}  // namespace

// ---------------------------------------------------------------- frames

engine::FieldList UIHeadFrameItem::Fields() {
  return engine::FieldsOf<UIHeadFrameItem>()
      .Field("uiPropIcon", &UIHeadFrameItem::uiPropIcon)
      .Field("panelSelect", &UIHeadFrameItem::panelSelect)
      .Field("button", &UIHeadFrameItem::button);
}

void UIHeadFrameItem::Awake() {
  if (engine::Button* click = button.Get()) click->onClick.Add(engine::Bind<&UIHeadFrameItem::OnClick>(this));
}

void UIHeadFrameItem::RefreshShow(const DataProp& data, UIHeadFrameListPanel& panel) {
  m_iPropId = data.GetPropId();
  uIHeadFrameListPanel = engine::Ref<UIHeadFrameListPanel>(&panel);
  if (UIPropIcon* icon = uiPropIcon.Get()) icon->RefreshShow(m_iPropId);
}

void UIHeadFrameItem::SetSelected(bool selected) {
  if (engine::Object* mark = panelSelect.Get()) mark->SetActive(selected);
}

void UIHeadFrameItem::OnClick() {
  // The cell does not mark itself. The panel does it for all its cells, which also clears the mark
  // of the previous choice.
  if (UIHeadFrameListPanel* panel = uIHeadFrameListPanel.Get()) panel->Select(m_iPropId);
}

engine::FieldList UIHeadFrameListPanel::Fields() {
  return engine::FieldsOf<UIHeadFrameListPanel>()
      .Field("headFrameContent", &UIHeadFrameListPanel::headFrameContent)
      .Field("uiHeadFrameItem", &UIHeadFrameListPanel::uiHeadFrameItem);
}

void UIHeadFrameListPanel::RefreshShow(int32_t headFrameId) {
  m_iHeadFrameId = headFrameId;
  if (UIHeadFrameItem* prototype = uiHeadFrameItem.Get()) prototype->GetObject().SetActive(false);
  std::vector<const DataProp*> frames;
  if (const DataCenterProp* props = records::Props()) frames = props->GetPropByType(kHeadFrameType);
  // Counts the cells filled and is also the index of the next one. With five cells kept and three
  // frames owned, cells 0 to 2 are filled and 3 and 4 are hidden below.
  size_t shown = 0;
  for (const DataProp* frame : frames) {
    UIHeadFrameItem* cell = CellAt(m_listItems, shown, uiHeadFrameItem.Get(), headFrameContent.Get());
    if (!cell) break;
    // Needed for reused cells too, since an earlier show with fewer frames may have hidden this
    // one.
    cell->GetObject().SetActive(true);
    cell->RefreshShow(*frame, *this);
    ++shown;
  }
  for (size_t i = shown; i < m_listItems.size(); ++i)
    if (UIHeadFrameItem* spare = m_listItems[i].Get()) spare->GetObject().SetActive(false);
  // Comes after the cells have their new ids, as the marks are set by comparing them. An id
  // matching no cell is still kept as the choice, with nothing marked.
  Select(headFrameId);
}

void UIHeadFrameListPanel::Select(int32_t headFrameId) {
  m_iHeadFrameId = headFrameId;
  // A hidden spare keeps the item id of its last use, so the id alone could match it; testing that
  // the cell is active keeps the mark off spares.
  for (const auto& entry : m_listItems)
    if (UIHeadFrameItem* cell = entry.Get())
      cell->SetSelected(cell->GetObject().IsActiveSelf() && cell->PropId() == headFrameId);
  if (UIHeadFrameWindow* window = headFrameWindow.Get()) window->RefreshPreview();
}

// ---------------------------------------------------------------- heads

engine::FieldList UIHeadItem::Fields() {
  return engine::FieldsOf<UIHeadItem>()
      .Field("imgHead", &UIHeadItem::imgHead)
      .Field("panelSelect", &UIHeadItem::panelSelect)
      .Field("button", &UIHeadItem::button);
}

void UIHeadItem::Awake() {
  if (engine::Button* click = button.Get()) click->onClick.Add(engine::Bind<&UIHeadItem::OnClick>(this));
}

void UIHeadItem::RefreshShow(int32_t headId, UIHeadListPanel& panel) {
  m_iHeadId = headId;
  m_headListPanel = engine::Ref<UIHeadListPanel>(&panel);
  profile_screen::SetCommonSprite(imgHead.Get(), DataCenter::GetRewardIcon(headId));
}

void UIHeadItem::SetSelected(bool selected) {
  if (engine::Object* mark = panelSelect.Get()) mark->SetActive(selected);
}

void UIHeadItem::OnClick() {
  if (UIHeadListPanel* panel = m_headListPanel.Get()) panel->Select(m_iHeadId);
}

engine::FieldList UIHeadListPanel::Fields() {
  return engine::FieldsOf<UIHeadListPanel>()
      .Field("uiHeadItem", &UIHeadListPanel::uiHeadItem)
      .Field("headContent", &UIHeadListPanel::headContent);
}

void UIHeadListPanel::Init(UIHeadFrameWindow& window) {
  m_HeadFrameWindow = engine::Ref<UIHeadFrameWindow>(&window);
  if (UIHeadItem* prototype = uiHeadItem.Get()) prototype->GetObject().SetActive(false);
  const DataCenterUser* user = records::User();
  if (!user) return;
  size_t index = 0;
  for (const int32_t head : user->GetHeads()) {
    // The index moves on with each head, so the cells follow the order of GetHeads.
    UIHeadItem* cell = CellAt(m_listItems, index++, uiHeadItem.Get(), headContent.Get());
    if (!cell) break;
    cell->GetObject().SetActive(true);
    cell->RefreshShow(head, *this);
  }
}

void UIHeadListPanel::RefreshShow(int32_t headId) {
  Select(headId);
}

void UIHeadListPanel::Select(int32_t headId) {
  m_iHeadId = headId;
  // No test for active cells is needed here, unlike in the frame list: Init switches each head
  // cell on and the panel does not hide them later.
  for (const auto& entry : m_listItems)
    if (UIHeadItem* cell = entry.Get()) cell->SetSelected(cell->m_iHeadId == headId);
  if (UIHeadFrameWindow* window = m_HeadFrameWindow.Get()) window->RefreshPreview();
}

// ---------------------------------------------------------------- window

engine::FieldList UIHeadFrameWindow::Fields() {
  return engine::FieldsOf<UIHeadFrameWindow>()
      .Extend(UIWindow::Fields())
      .Field("uIHeadFrameListPanel", &UIHeadFrameWindow::uIHeadFrameListPanel)
      .Field("uIHeadListPanel", &UIHeadFrameWindow::uIHeadListPanel)
      .Field("uiHeadPanel", &UIHeadFrameWindow::uiHeadPanel)
      .Field("imgHeadSelect", &UIHeadFrameWindow::imgHeadSelect)
      .Field("imgHeadFrameSelect", &UIHeadFrameWindow::imgHeadFrameSelect)
      .Field("txtHeadFrame", &UIHeadFrameWindow::txtHeadFrame)
      .Field("txtHead", &UIHeadFrameWindow::txtHead)
      .Field("btnHeadTab", &UIHeadFrameWindow::btnHeadTab)
      .Field("btnHeadFrameTab", &UIHeadFrameWindow::btnHeadFrameTab)
      .Field("btnConfirm", &UIHeadFrameWindow::btnConfirm)
      .Field("btnCancel", &UIHeadFrameWindow::btnCancel);
}

void UIHeadFrameWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* tab = btnHeadTab.Get())
    tab->onClick.Add(engine::Bind<&UIHeadFrameWindow::OnClickHeadTab>(this));
  if (engine::Button* tab = btnHeadFrameTab.Get())
    tab->onClick.Add(engine::Bind<&UIHeadFrameWindow::OnClickHeadFrameTab>(this));
  if (engine::Button* confirm = btnConfirm.Get())
    confirm->onClick.Add(engine::Bind<&UIHeadFrameWindow::OnClickConfirm>(this));
  if (engine::Button* cancel = btnCancel.Get())
    cancel->onClick.Add(engine::Bind<&UIHeadFrameWindow::OnClickCancel>(this));
}

void UIHeadFrameWindow::Show() {
  UIWindow::Show();
  // The links to the window are made once, and the head cells are built along with them. On later
  // shows only the choices and the frame cells are refreshed.
  if (m_bFirstInit) {
    m_bFirstInit = false;
    if (UIHeadFrameListPanel* frames = uIHeadFrameListPanel.Get())
      frames->headFrameWindow = engine::Ref<UIHeadFrameWindow>(this);
    if (UIHeadListPanel* heads = uIHeadListPanel.Get()) heads->Init(*this);
  }
  SelectTab(true);
  const DataCenterUser* user = records::User();
  // Both choices are reloaded from the profile on each show, so a choice left unconfirmed last
  // time is dropped. Without a user record both start at 0.
  if (UIHeadFrameListPanel* frames = uIHeadFrameListPanel.Get())
    frames->RefreshShow(user ? user->m_iHeadFrame : 0);
  if (UIHeadListPanel* heads = uIHeadListPanel.Get()) heads->RefreshShow(user ? user->m_iHead : 0);
  // Each RefreshShow above has already redrawn the preview through Select, so this call has to
  // come last to decide what is seen on opening. The panels keep their chosen ids, and the next
  // tap redraws the preview from them.
  if (UIHeadPanel* preview = uiHeadPanel.Get()) preview->RefreshShow(0, 0);
}

// One flag drives both tabs, so exactly one list, one tab mark and one highlighted caption go with
// it: true gives frames, false gives heads. The choices are not touched, so switching tabs loses
// nothing.
void UIHeadFrameWindow::SelectTab(bool frames) {
  if (UIHeadFrameListPanel* panel = uIHeadFrameListPanel.Get()) panel->GetObject().SetActive(frames);
  if (UIHeadListPanel* panel = uIHeadListPanel.Get()) panel->GetObject().SetActive(!frames);
  if (engine::Object* mark = imgHeadFrameSelect.Get()) mark->SetActive(frames);
  if (engine::Object* mark = imgHeadSelect.Get()) mark->SetActive(!frames);
  if (engine::Text* label = txtHeadFrame.Get())
    label->SetColor(Util::HexToColor(frames ? SELECTCOLOR : UNSELECTCOLOR));
  if (engine::Text* label = txtHead.Get())
    label->SetColor(Util::HexToColor(frames ? UNSELECTCOLOR : SELECTCOLOR));
}

void UIHeadFrameWindow::RefreshPreview() {
  UIHeadPanel* preview = uiHeadPanel.Get();
  if (!preview) return;
  // Reads both panels whichever tab is open, so choosing a head keeps the frame chosen earlier in
  // the preview. A panel that is absent counts as id 0.
  const UIHeadFrameListPanel* frames = uIHeadFrameListPanel.Get();
  const UIHeadListPanel* heads = uIHeadListPanel.Get();
  preview->RefreshShow(frames ? frames->m_iHeadFrameId : 0, heads ? heads->m_iHeadId : 0);
}

void UIHeadFrameWindow::OnClickConfirm() {
  if (DataCenterUser* profile = records::User()) {
    DataCenterUser& user = *profile;
    // Unlike in the preview, an absent panel does not count as 0 here: its part of the profile is
    // left alone. Both ids are written even if only one was changed, and the window hides even
    // without a user record.
    if (const UIHeadFrameListPanel* frames = uIHeadFrameListPanel.Get())
      user.SetHeadFrame(frames->m_iHeadFrameId, true);
    if (const UIHeadListPanel* heads = uIHeadListPanel.Get()) user.SetHead(heads->m_iHeadId, true);
  }
  Hide();
}

}  // namespace tv
