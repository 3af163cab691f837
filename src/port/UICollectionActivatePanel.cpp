/*
 * Fills the panel of an antique the player does not own and passes the tap on its button to the
 * collection record. ShowPanel keeps the row it is given, and the click handler later takes the
 * antique's id from that row, so a tap concerns the antique shown last.
 */
#include "port/UICollectionActivatePanel.h"

#include <string>
#include <utility>

#include "crew/CrewUi.h"
#include "data/DataCenterCollection.h"
#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"

namespace tv {

engine::FieldList UICollectionActivatePanel::Fields() {
  using P = UICollectionActivatePanel;
  return engine::FieldsOf<P>()
      .Field("AttributeContent", &P::AttributeContent)
      .Field("uICollectionAttribute", &P::uICollectionAttribute)
      .Field("txtFragmentCount", &P::txtFragmentCount)
      .Field("btnActivate", &P::btnActivate);
}

void UICollectionActivatePanel::Awake() {
  if (engine::Button* button = btnActivate.Get())
    button->onClick.Add(engine::Bind<&UICollectionActivatePanel::OnClickActivate>(this));
}

void UICollectionActivatePanel::ShowPanel(std::shared_ptr<const ConfigCollection> row,
                                          const std::shared_ptr<const ConfigCollectionQuality>& quality) {
  GetObject().SetActive(true);
  // Stored before the null check, so a null row also replaces the previous one and the button then
  // does nothing.
  configCollection = std::move(row);
  if (!configCollection) return;
  const DataCenterCollection* antiques = records::Collection();
  // Without a collection record the count reads 0, and without a quality row the need does: 3
  // fragments of 10 show "3/10", or "3/0" when the quality is null.
  const int32_t owned = antiques ? antiques->GetFragmentCount(configCollection->GetFragmentId()) : 0;
  CrewUi::SetText(txtFragmentCount,
                  std::to_string(owned) + "/" + std::to_string(quality ? quality->composeCount : 0));
  UICollectionAttribute::ShowLines(collectionAttributes, uICollectionAttribute, AttributeContent.Get(),
                                   configCollection->GetEffect(1));
}

void UICollectionActivatePanel::HidePanel() {
  GetObject().SetActive(false);
}

void UICollectionActivatePanel::OnClickActivate() {
  if (DataCenterCollection* antiques = records::Collection(); antiques && configCollection)
    antiques->ActivateCollection(configCollection->collectionId);
}

}  // namespace tv
