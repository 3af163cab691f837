/*
 * Shows one antique out of a list and lets the player step through its neighbours. The arrows, the
 * opening call and the collection's change notice all lead to RefreshShow, which redraws
 * everything from the stored list and index. RefreshShow resolves the table rows first, and
 * ShowAntique then picks the panel by whether the player owns the antique. The change subscription
 * lasts from ShowWindow to Hide.
 */
#include "port/UICollectionDetailWindow.h"

#include "crew/CrewUi.h"
#include "data/DataCenterCollection.h"
#include "data/PlayerPrefsUtil.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "port/CollectionChange.h"
#include "port/UICollectionWindow.h"
#include "ui/UI.h"

namespace tv {

engine::FieldList UICollectionDetailWindow::Fields() {
  using W = UICollectionDetailWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("imgIcon", &W::imgIcon)
      .Field("imgQuality", &W::imgQuality)
      .Field("txtName", &W::txtName)
      .Field("txtDes", &W::txtDes)
      .Field("uiCollectionStar", &W::uiCollectionStar)
      .Field("uICollectionActivatePanel", &W::uICollectionActivatePanel)
      .Field("uICollectionStarUpPanel", &W::uICollectionStarUpPanel)
      .Field("btnLeft", &W::btnLeft)
      .Field("btnRight", &W::btnRight)
      .Field("btnBack", &W::btnBack);
}

void UICollectionDetailWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* button = btnLeft.Get())
    button->onClick.Add(engine::Bind<&UICollectionDetailWindow::OnClickLeft>(this));
  if (engine::Button* button = btnRight.Get())
    button->onClick.Add(engine::Bind<&UICollectionDetailWindow::OnClickRight>(this));
  if (engine::Button* button = btnBack.Get())
    button->onClick.Add(engine::Bind<&UICollectionDetailWindow::OnClickBack>(this));
}

void UICollectionDetailWindow::ShowWindow(const Rows& rows, int32_t index) {
  Show();
  // The list is copied, so the window can keep stepping through it whatever the caller does with
  // its own. Rows and index must both be set before RefreshShow reads them.
  collections = rows;
  m_iCurrentIndex = index;
  RefreshShow();
  CollectionChange::Subscribe(engine::Bind<&UICollectionDetailWindow::OnCollectionInfoChange>(this));
}

void UICollectionDetailWindow::Hide() {
  // The delegate is built anew from the same method and object as in ShowWindow; the two must stay
  // the same pair for the removal to match.
  CollectionChange::Unsubscribe(engine::Bind<&UICollectionDetailWindow::OnCollectionInfoChange>(this));
  UIWindow::Hide();
}

void UICollectionDetailWindow::RefreshShow() {
  const int32_t count = static_cast<int32_t>(collections.size());
  if (count == 0) return;
  // An index outside the list falls back to the first row: with 3 rows, both -1 and 3 become 0.
  if (m_iCurrentIndex < 0 || m_iCurrentIndex >= count) m_iCurrentIndex = 0;
  // Each arrow is hidden at its end of the list. With 3 rows, index 0 hides the left one and index
  // 2 the right one; a single row hides both.
  CrewUi::SetActive(btnLeft, m_iCurrentIndex != 0);
  CrewUi::SetActive(btnRight, m_iCurrentIndex != count - 1);
  const auto& row = collections[m_iCurrentIndex];
  const auto rows = row ? DataCenterCollection::FindAntiqueRows(row->collectionId) : std::nullopt;
  // Falls back to the row passed in, so name, description and icon still appear when the lookup
  // fails.
  currentConfig = rows ? rows->row : row;
  qualityConfig = rows ? rows->quality : nullptr;
  if (currentConfig) {
    CrewUi::SetText(txtName, currentConfig->collectionName);
    CrewUi::SetText(txtDes, currentConfig->des);
    CrewUi::SetSprite(imgIcon, currentConfig->icon);
  }
  // Returning here keeps ShowAntique from running without a quality row, which it dereferences,
  // and leaves the antique's new mark uncleared.
  if (!rows) {
    CrewUi::SetActive(uiCollectionStar, false);
    CrewUi::SetActive(uICollectionActivatePanel, false);
    CrewUi::SetActive(uICollectionStarUpPanel, false);
    return;
  }
  CrewUi::SetActive(uiCollectionStar, true);
  ShowAntique();
  // Cleared before the collection window refreshes its marks, since an item's new mark is read
  // from this same flag.
  PlayerPrefsUtil::SetBool(PlayerPrefsUtil::CollectionRedPoint, currentConfig->collectionId, false);
  if (UI::instance)
    if (auto* collection = UI::instance->FindWindow<UICollectionWindow>()) collection->RefreshRedPoint();
}

// Called only by RefreshShow once the rows are found; it relies on currentConfig and qualityConfig
// being set.
void UICollectionDetailWindow::ShowAntique() {
  const DataCenterCollection* antiques = records::Collection();
  // A null result means not owned. It decides both the stars, drawn as 0 of starMax, and which
  // panel shows; the other panel is hidden each time, so stepping between antiques never leaves
  // two open.
  const DataCollection* owned = antiques ? antiques->GetDataCollection(currentConfig->collectionId) : nullptr;
  if (UICollectionStar* stars = uiCollectionStar.Get())
    stars->RefreshShow(qualityConfig->starMax, owned ? owned->collectionStar : 0);
  UICollectionActivatePanel* activate = uICollectionActivatePanel.Get();
  UICollectionStarUpPanel* starUp = uICollectionStarUpPanel.Get();
  if (owned) {
    if (activate) activate->HidePanel();
    if (starUp) starUp->ShowPanel(currentConfig, qualityConfig, *owned);
  } else {
    if (activate) activate->ShowPanel(currentConfig, qualityConfig);
    if (starUp) starUp->HidePanel();
  }
}

void UICollectionDetailWindow::OnClickLeft() {
  // The button is hidden at this end, but the check keeps the index valid for any other call as
  // well.
  if (m_iCurrentIndex <= 0) return;
  --m_iCurrentIndex;
  RefreshShow();
}

void UICollectionDetailWindow::OnClickRight() {
  if (m_iCurrentIndex + 1 >= static_cast<int32_t>(collections.size())) return;
  ++m_iCurrentIndex;
  RefreshShow();
}

// The arguments are ignored and the whole window is redrawn, so an antique that has just become
// owned moves from the activation panel to the star-up panel.
void UICollectionDetailWindow::OnCollectionInfoChange(const std::any&,
                                                      const std::shared_ptr<GameEventArgs>&) {
  RefreshShow();
}

}  // namespace tv
