/*
 * Lays out the room markers of the formation screen from the ship record. InitPanel stores the
 * window, and RefreshShow hands it to each marker along with the room, so InitPanel belongs first.
 */
#include "ship/UIBoatInfoPanel.h"

#include <memory>
#include <string>

#include "crew/CrewUi.h"
#include "data/PlayerRecords.h"
#include "engine/core/Object.h"
#include "framework/Log.h"
#include "ship/BoatManager.h"
#include "ship/DataCenterBoat.h"
#include "ship/UIFormationWindow.h"

namespace tv {

engine::FieldList UIBoatInfoPanel::Fields() {
  return engine::FieldsOf<UIBoatInfoPanel>()
      .Field("rooms", &UIBoatInfoPanel::rooms)
      .Field("prefBoatRoom", &UIBoatInfoPanel::prefBoatRoom);
}

void UIBoatInfoPanel::InitPanel(UIFormationWindow* window) {
  uiFormationWindow = engine::Ref<UIFormationWindow>(window);
}

void UIBoatInfoPanel::RefreshShow() {
  const DataCenterBoat* ship = records::Boat();
  if (!ship) {
    Log::Error("UIBoatInfoPanel: no ship record to show");
    return;
  }
  engine::RectTransform* parent = rooms.Get();
  // Without a parent the markers hang under the panel itself and are not positioned, as the
  // placing below needs the parent.
  engine::Object& holder = parent ? parent->GetObject() : GetObject();
  const int32_t count = ship->GetBoatRoomCount();
  for (int32_t i = 0; i < count; ++i) {
    UIBoatRoom* marker = CrewUi::Pooled(m_listBoatRooms, static_cast<size_t>(i), prefBoatRoom, holder);
    if (!marker) continue;
    // Named by its room, so the marker of a room can be told from the others (the console's taps).
    marker->GetObject().SetName("room" + std::to_string(i));
    std::shared_ptr<DataBoatRoom> room;
    // The room count may exceed the list of records: with 5 rooms and 3 records, markers 3 and 4
    // are bound to a null room.
    if (static_cast<size_t>(i) < ship->m_listDataBoatRooms.size())
      room = ship->m_listDataBoatRooms[static_cast<size_t>(i)];
    marker->InitShow(std::move(room), uiFormationWindow.Get(), i);
    engine::RectTransform* place = engine::RectTransform::Of(marker->GetObject());
    if (place && parent && BoatManager::instance)
      place->SetAnchoredPosition(BoatManager::instance->GetRoomUIPosition(*parent, i));
  }
  // Walks the whole pool after the binding loop, so markers beyond the current count are refreshed
  // too.
  for (const auto& pooled : m_listBoatRooms)
    if (UIBoatRoom* marker = pooled.Get()) marker->RefreshShow();
}

}  // namespace tv
