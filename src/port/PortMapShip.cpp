/*
 * Shows the ship's stage picture and its overlay on the port map and opens the ship window on a
 * tap. Init takes over the picture already placed; Show has it swapped through
 * PortMapManifest::Want when the stage in the boat's current row gives another name. Both paths
 * end in AdoptManifest, which sends the picture's clicks to OnClickBuilding.
 */
#include "port/PortMapShip.h"

#include "data/ConfigShip.h"
#include "data/PlayerRecords.h"
#include "engine/core/Object.h"
#include "framework/FrameworkEntry.h"
#include "framework/GameEnums.h"
#include "port/PortMapManifest.h"
#include "port/UIPortShipAppend.h"
#include "progression/FunctionManager.h"
#include "ship/DataCenterBoat.h"
#include "ship/UIBoatWindow.h"
#include "ui/UI.h"

namespace tv {

engine::FieldList PortMapShip::Fields() {
  using S = PortMapShip;
  return engine::FieldsOf<S>()
      .Field("transManifestPoint", &S::transManifestPoint)
      .Field("append", &S::append);
}

void PortMapShip::Init(PortMap& map) {
  m_map = engine::Ref<PortMap>(&map);
  // The overlay and the picture are set up independently, so a missing one does not hold up the
  // other.
  if (UIPortShipAppend* overlay = append.Get()) {
    overlay->GetObject().SetName(GetObject().Name());
    overlay->Init(*this);
    overlay->GetTransform().SetPosition(GetTransform().Position());
  }
  if (PortMapManifest* manifest =
          PortMapManifest::FirstOf(transManifestPoint.Get(), m_manifestResName, m_manifestLoadResName))
    AdoptManifest(*manifest);
}

void PortMapShip::AdoptManifest(PortMapManifest& manifest) {
  m_manifest = engine::Ref<PortMapManifest>(&manifest);
  // The click callback resolves this Ref on each tap and does nothing once it gives null.
  const engine::Ref<PortMapShip> self(this);
  manifest.Adopt(GetObject(), [self] {
    if (PortMapShip* ship = self.Get()) ship->OnClickBuilding();
  });
}

void PortMapShip::RefreshManifest() {
  const DataCenterBoat* boat = records::Boat();
  const ConfigBoatList::RowPtr row = boat ? boat->GetCurrentLevelConfig() : nullptr;
  // Without a boat record or a row for its level the stage is unknown, and the present picture
  // stays.
  if (!row) return;
  if (PortMapManifest* manifest =
          PortMapManifest::Want(transManifestPoint.Get(), kPicturePath, "Ship" + std::to_string(row->stage),
                                m_manifestResName, m_manifestLoadResName))
    AdoptManifest(*manifest);
}

void PortMapShip::Show() {
  RefreshManifest();
  if (UIPortShipAppend* overlay = append.Get()) overlay->Show();
}

void PortMapShip::OnClickBuilding() {
  const auto functions = FrameworkEntry::GetModule<FunctionManager>();
  // A locked upgrade ends the tap here, before a window is fetched.
  if (!functions || !functions->IsUnlockAlert(EFunction::Port_Shipyard_BoatUpgrade)) return;
  if (!UI::instance) return;
  if (auto* window = UI::instance->GetWindow<UIBoatWindow>()) window->ShowWindow({});
}

float PortMapShip::GetOrderPos() const {
  // The picture's own sorting point decides; the ship object's height stands in while there is no
  // picture.
  if (const PortMapManifest* manifest = m_manifest.Get()) return manifest->GetOrderPos();
  return GetTransform().Position().y;
}

void PortMapShip::SetSortingOrder(int32_t order) {
  if (PortMapManifest* manifest = m_manifest.Get()) manifest->SetSortingOrder(order);
}

}  // namespace tv
