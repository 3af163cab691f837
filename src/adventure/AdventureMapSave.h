#pragma once
// The save record of the adventure map (key Adventure_Map): the chapter whose map is open (0 while the
// map is hidden) and the boat's position and scale on each chapter map, as
//   {"mapCurChapter": n, "boatPosition": {"<chapter>": {"x", "y", "z"}}, "boatScale": {...}}
// with each key left out at 0 or when its map is empty (so a record of nothing is {}). Loading reads
// absent keys as 0 and empty maps; nothing stored is a record of nothing. A stored text that does not
// read (wrong types, keys that are no decimal chapter ids) is logged and applies nothing. Main loop only.
#include <cstdint>
#include <optional>
#include <string>

#include "data/DataStructBase.h"
#include "data/UtilJson.h"

namespace tv {

class AdventureMapSave final : public DataStructBase {
 public:
  // The one instance the data centre registers.
  static AdventureMapSave self;
  static AdventureMapSave& Get() { return self; }

  void Save() override;
  void Load() override;
  EGameSaveType GetDataKey() const override { return EGameSaveType::Adventure_Map; }

  // Store the vector under mMapCurChapter, replacing an earlier one; neither saves.
  void SetBoatPosition(float x, float y, float z);
  void SetBoatScale(float x, float y, float z);

  // The text Save stores; none on a writer error (described in *error when given).
  std::optional<std::string> ToJson(std::string* error = nullptr) const;

  UtilJson::VectorMap mBoatPosition;
  UtilJson::VectorMap mBoatScale;
  int32_t mMapCurChapter = 0;
};

}  // namespace tv
