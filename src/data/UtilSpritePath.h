#pragma once
// Sprite names in the common atlas "Common_Normal" for item icons, item quality frames and crew heads,
// read from the current tables (ConfigTables::Current); stateless.
#include <cstdint>
#include <string>

#include "data/ConfigEnums.h"

namespace tv {

class UtilSpritePath {
 public:
  UtilSpritePath() = delete;

  // The item's quality frame; "universal_img_role05" for an item not in the table.
  static std::string GetQualityBottom(int32_t propId);
  // The item's icon; "" for an item not in the table.
  static std::string GetPropIconPath(int32_t propId);
  // The crew type's square head; "" for a crew id not in the table.
  static std::string GetRoleHeadPath(int32_t roleId);
  // 10001-19999 the crew row's icon, 50001-99999 the monster row's, anything else the item's icon; ""
  // when the row is missing.
  static std::string GetHeadIconPath(int32_t headId, EHeadType headType);
};

}  // namespace tv
