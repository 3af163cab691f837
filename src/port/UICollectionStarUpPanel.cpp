/*
 * Shows what an owned antique gives at its current star, and what the next star costs and gives.
 * ShowPanel copies the rows, the star and the top-star flag into fields; the three refresh methods
 * work from those, so they need it to have run first. The panel does not follow later changes:
 * after a star-up it keeps the old star until ShowPanel is called again.
 */
#include "port/UICollectionStarUpPanel.h"

#include <string>
#include <utility>

#include "crew/CrewUi.h"
#include "data/DataCenterCollection.h"
#include "data/DataCenterUser.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "framework/Util.h"

namespace tv {
namespace {

// Owned against needed: the owned count cut, the needed count rounded, both to one decimal.
std::string OwnedOfNeeded(int64_t owned, int64_t needed) {
  return Util::GetShowNum(owned, false, 1) + "/" + Util::GetShowNum(needed, true, 1);
}

}  // namespace

engine::FieldList UICollectionStarUpPanel::Fields() {
  using P = UICollectionStarUpPanel;
  return engine::FieldsOf<P>()
      .Field("uICollectionAttribute", &P::uICollectionAttribute)
      .Field("panelMax", &P::panelMax)
      .Field("panelConsumption", &P::panelConsumption)
      .Field("nextAttribute", &P::nextAttribute)
      .Field("contentCurrentAttribute", &P::contentCurrentAttribute)
      .Field("contentNextAttribute", &P::contentNextAttribute)
      .Field("txtGold", &P::txtGold)
      .Field("txtProp", &P::txtProp)
      .Field("imgProp", &P::imgProp)
      .Field("btnStarUp", &P::btnStarUp);
}

void UICollectionStarUpPanel::Awake() {
  if (engine::Button* button = btnStarUp.Get())
    button->onClick.Add(engine::Bind<&UICollectionStarUpPanel::OnClickStarUp>(this));
}

void UICollectionStarUpPanel::ShowPanel(std::shared_ptr<const ConfigCollection> row,
                                        std::shared_ptr<const ConfigCollectionQuality> quality,
                                        const DataCollection& owned) {
  GetObject().SetActive(true);
  configCollection = std::move(row);
  configQuality = std::move(quality);
  // Must be set before the refreshes below, which use it to pick the effect lines and the price.
  collectionStar = owned.collectionStar;
  isMaxLevel = owned.IsMaxLevel();
  RefreshCurrentAttribute();
  CrewUi::SetActive(panelConsumption, !isMaxLevel);
  CrewUi::SetActive(panelMax, isMaxLevel);
  CrewUi::SetActive(nextAttribute, !isMaxLevel);
  // At the top star there is no next star to look up, so the price texts and next lines keep their
  // earlier content.
  if (isMaxLevel) return;
  RefreshConsumptions();
  RefreshNextAttribute();
}

void UICollectionStarUpPanel::HidePanel() {
  GetObject().SetActive(false);
}

void UICollectionStarUpPanel::RefreshCurrentAttribute() {
  if (!configCollection) return;
  UICollectionAttribute::ShowLines(currentItems, uICollectionAttribute, contentCurrentAttribute.Get(),
                                   configCollection->GetEffect(collectionStar));
}

void UICollectionStarUpPanel::RefreshConsumptions() {
  if (!configCollection || !configQuality) return;
  // The price is looked up by the star the antique has now, not the one it would reach. Element 0
  // is the fragments and element 1 the gold; a missing element reads as 0, so {20} means 20
  // fragments and 0 gold.
  const IntArray consumption = configQuality->GetConsumption(collectionStar);
  const int32_t fragments = consumption && !consumption->empty() ? (*consumption)[0] : 0;
  const int32_t gold = consumption && consumption->size() > 1 ? (*consumption)[1] : 0;
  const DataCenterUser* profile = records::User();
  const DataCenterCollection* antiques = records::Collection();
  CrewUi::SetText(txtGold, OwnedOfNeeded(profile ? profile->GetGold() : 0, gold));
  CrewUi::SetText(
      txtProp,
      OwnedOfNeeded(antiques ? antiques->GetFragmentCount(configCollection->GetFragmentId()) : 0, fragments));
}

void UICollectionStarUpPanel::RefreshNextAttribute() {
  if (!configCollection) return;
  // Uses its own widget list, so the current star's lines are left alone. At star 2 these are the
  // lines of star 3.
  UICollectionAttribute::ShowLines(nextItems, uICollectionAttribute, contentNextAttribute.Get(),
                                   configCollection->GetEffect(collectionStar + 1));
}

void UICollectionStarUpPanel::OnClickStarUp() {
  // Before the first ShowPanel there is no row, and a tap does nothing.
  if (DataCenterCollection* antiques = records::Collection(); antiques && configCollection)
    antiques->CollectionStarUp(configCollection->collectionId);
}

}  // namespace tv
