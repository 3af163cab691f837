/*
 * Keeps the tabs and the antique cells in step with the selected kind and the player's collection.
 * Work goes in two steps: InitTypes and InitItems bind widgets to kinds and rows, then RefreshShow
 * redraws the bound ones, so binding has to come first. A tab tap returns through OnSelectType,
 * which rebinds the cells, while a collection change only redraws them.
 */
#include "port/UICollectionWindow.h"

#include "data/ConfigTables.h"
#include "engine/core/Delegate.h"
#include "port/CollectionChange.h"
#include "port/UICollectionShopWindow.h"
#include "ui/UI.h"
#include "ui/UIEntryList.h"

namespace tv {
namespace {

// Hidden widgets belong to no antique of the current kind.
template <class T, class F>
void ForEachShown(const std::vector<engine::Ref<T>>& widgets, F f) {
  for (const auto& entry : widgets)
    if (T* widget = entry.Get(); widget && widget->GetObject().IsActiveSelf()) f(*widget);
}

}  // namespace

engine::FieldList UICollectionWindow::Fields() {
  using W = UICollectionWindow;
  return engine::FieldsOf<W>()
      .Extend(UIWindow::Fields())
      .Field("uiCollectType", &W::uiCollectType)
      .Field("uiCollectionItem", &W::uiCollectionItem)
      .Field("typeContent", &W::typeContent)
      .Field("collectionContent", &W::collectionContent)
      .Field("btnClose", &W::btnClose)
      .Field("btnShop", &W::btnShop);
}

void UICollectionWindow::Awake() {
  UIWindow::Awake();
  if (engine::Button* button = btnClose.Get())
    button->onClick.Add(engine::Bind<&UICollectionWindow::OnClickClose>(this));
  if (engine::Button* button = btnShop.Get())
    button->onClick.Add(engine::Bind<&UICollectionWindow::OnClickShop>(this));
}

void UICollectionWindow::Show() {
  UIWindow::Show();
  if (m_bFirst) {
    m_bFirst = false;
    InitTypes();
  }
  // On later shows this redraw picks up what changed while the window was hidden and not
  // subscribed.
  RefreshShow();
  CollectionChange::Subscribe(engine::Bind<&UICollectionWindow::OnCollectionInfoChange>(this));
}

void UICollectionWindow::Hide() {
  // This is a newly bound handler, so Unsubscribe has to match it by object and method to the one
  // added in Show.
  CollectionChange::Unsubscribe(engine::Bind<&UICollectionWindow::OnCollectionInfoChange>(this));
  UIWindow::Hide();
}

void UICollectionWindow::InitTypes() {
  const ConfigTables* tables = ConfigTables::Current();
  if (!tables) return;
  size_t shown = 0;
  for (const auto& [kind, rows] : tables->collectionList.dicCollection()) {
    UICollectionType* tab = UIEntryList::Take(collectionTypes, shown, uiCollectType, typeContent.Get());
    if (!tab) break;
    tab->InitItem(kind, this);
    ++shown;
  }
  UIEntryList::HideFrom(collectionTypes, shown);
  // The check guards front(), which needs at least one tab. Selecting the first kind also fills
  // the cells.
  if (shown > 0) OnSelectType(collectionTypes.front()->GetCollectType());
}

void UICollectionWindow::OnSelectType(int32_t kind) {
  // Stored first because InitItems takes the kind from this field.
  m_iCurrentType = kind;
  InitItems();
  RefreshShow();
}

void UICollectionWindow::InitItems() {
  const ConfigTables* tables = ConfigTables::Current();
  const auto* rows = tables ? tables->collectionList.GetCollections(m_iCurrentType) : nullptr;
  size_t shown = 0;
  if (rows) {
    for (size_t i = 0; i < rows->size(); ++i) {
      UICollectionItem* cell =
          UIEntryList::Take(collectionItems, shown, uiCollectionItem, collectionContent.Get());
      if (!cell) break;
      // The cell gets the whole row list and its position, as its tap opens the detail window with
      // both. Going from a kind with 8 antiques to one with 5 reuses cells 0 to 4 and hides 5 to
      // 7.
      cell->InitItem(*rows, static_cast<int32_t>(i));
      ++shown;
    }
  }
  UIEntryList::HideFrom(collectionItems, shown);
}

void UICollectionWindow::RefreshShow() {
  ForEachShown(collectionItems, [](UICollectionItem& cell) { cell.RefreshItem(); });
  ForEachShown(collectionTypes, [](UICollectionType& tab) { tab.RefreshRedPoint(); });
}

void UICollectionWindow::RefreshRedPoint() {
  ForEachShown(collectionItems, [](UICollectionItem& cell) { cell.RefreshRedPoint(); });
  ForEachShown(collectionTypes, [](UICollectionType& tab) { tab.RefreshRedPoint(); });
}

void UICollectionWindow::OnClickShop() {
  if (!UI::instance) return;
  // This window is not hidden here, so its change subscription stays in place while the shop is
  // used.
  if (auto* shop = UI::instance->GetWindow<UICollectionShopWindow>()) shop->Show();
}

void UICollectionWindow::OnCollectionInfoChange(const std::any&, const std::shared_ptr<GameEventArgs>&) {
  RefreshShow();
}

}  // namespace tv
