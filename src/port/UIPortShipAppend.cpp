/*
 * Keeps a mark over the ship in step with the boat record and passes a tap on the mark to the ship
 * given to Init.
 */
#include "port/UIPortShipAppend.h"

#include "data/PlayerRecords.h"
#include "engine/core/Delegate.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "port/PortMapShip.h"
#include "ship/DataCenterBoat.h"

namespace tv {

void UIPortShipAppend::Init(PortMapShip& ship) {
  m_portMapShip = engine::Ref<PortMapShip>(&ship);
  // The button is looked up on the mark's own object; a mark without one still shows but takes no
  // taps.
  engine::Image* mark = imgCanUpgrade.Get();
  if (engine::Button* button = mark ? mark->GetObject().GetComponent<engine::Button>() : nullptr)
    button->onClick.Add(engine::Bind<&UIPortShipAppend::OnClickUpgrade>(this));
}

void UIPortShipAppend::Show() {
  UpdateShow();
}

void UIPortShipAppend::UpdateShow() {
  const DataCenterBoat* boat = records::Boat();
  if (engine::Image* mark = imgCanUpgrade.Get())
    mark->GetObject().SetActive(boat && boat->CanBoatLevelUpEx());
}

void UIPortShipAppend::Update() {
  UpdateShow();
}

void UIPortShipAppend::OnClickUpgrade() {
  if (PortMapShip* ship = m_portMapShip.Get()) ship->OnClickBuilding();
}

}  // namespace tv
