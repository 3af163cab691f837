/*
 * Shows one antique in the collection list and opens its detail on a tap. InitItem binds the item
 * to a place in a list and resolves its table rows; RefreshItem and RefreshRedPoint then draw from
 * those rows, so InitItem has to come first. The marks have a method of their own, so they can be
 * updated without redrawing the rest.
 */
#include "port/UICollectionItem.h"

#include "crew/CrewUi.h"
#include "data/DataCenterCollection.h"
#include "data/PlayerPrefsUtil.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "framework/Util.h"
#include "port/UICollectionDetailWindow.h"
#include "ui/UI.h"

namespace tv {

engine::FieldList UICollectionItem::Fields() {
  using I = UICollectionItem;
  return engine::FieldsOf<I>()
      .Field("imgBg", &I::imgBg)
      .Field("imgIcon", &I::imgIcon)
      .Field("txtName", &I::txtName)
      .Field("uiCollectionStar", &I::uiCollectionStar)
      .Field("imgNew", &I::imgNew)
      .Field("imgRedPoint", &I::imgRedPoint);
}

void UICollectionItem::Awake() {
  if (auto* button = GetObject().GetComponent<engine::Button>())
    button->onClick.Add(engine::Bind<&UICollectionItem::OnClickItem>(this));
}

void UICollectionItem::InitItem(const Rows& rows, int32_t index) {
  // The whole list is kept, not just this row, because the detail window opened by a tap needs it
  // for its arrows.
  collections = rows;
  m_iIndex = index;
  // Cleared first, so a reused item whose new lookup fails does not go on showing its former
  // antique.
  configCollection = nullptr;
  configCollectionQuality = nullptr;
  // An index outside the list counts as a missing row, which hides the item below instead of
  // reading past the end.
  const auto& row = index >= 0 && index < static_cast<int32_t>(rows.size()) ? rows[index] : nullptr;
  if (const auto found = row ? DataCenterCollection::FindAntiqueRows(row->collectionId) : std::nullopt) {
    configCollection = found->row;
    configCollectionQuality = found->quality;
  }
  // Set in both directions, so an item hidden for a missing row appears again once it is bound to
  // a complete antique.
  GetObject().SetActive(configCollectionQuality != nullptr);
}

void UICollectionItem::RefreshItem() {
  if (!configCollection || !configCollectionQuality) return;
  CrewUi::SetText(txtName, configCollection->collectionName);
  CrewUi::SetSprite(imgIcon, configCollection->icon);
  const DataCenterCollection* antiques = records::Collection();
  // Null when the antique is not owned or there is no collection record; the item then shows 0
  // stars and the not-owned background.
  const DataCollection* owned =
      antiques ? antiques->GetDataCollection(configCollection->collectionId) : nullptr;
  if (UICollectionStar* stars = uiCollectionStar.Get())
    stars->RefreshShow(configCollectionQuality->starMax, owned ? owned->collectionStar : 0);
  if (engine::Image* background = imgBg.Get())
    background->SetColor(Util::HexToColor(owned ? kOwnedColor : kNotOwnedColor));
  RefreshRedPoint();
}

void UICollectionItem::RefreshRedPoint() {
  if (!configCollection) return;
  const int32_t id = configCollection->collectionId;
  // The flag is stored per antique id, and the detail window clears it when it shows that antique.
  CrewUi::SetActive(imgNew, PlayerPrefsUtil::GetBool(PlayerPrefsUtil::CollectionRedPoint, id));
  const DataCenterCollection* antiques = records::Collection();
  // Lit when the antique can be either assembled or raised a star, and off without a collection
  // record. Unlike the new mark, it is worked out at each call, so it needs a refresh after the
  // collection changes.
  CrewUi::SetActive(imgRedPoint,
                    antiques && (antiques->CanActivate(id) || antiques->CanCollectionStarUp(id)));
}

void UICollectionItem::OnClickItem() {
  if (!UI::instance) return;
  // Passes the place in the list along with the list itself, so the detail opens on this antique
  // and can step to its neighbours.
  if (auto* detail = UI::instance->GetWindow<UICollectionDetailWindow>())
    detail->ShowWindow(collections, m_iIndex);
}

}  // namespace tv
