/*
 * Turns item, crew and monster ids into sprite names by finding the config row and asking it for
 * the name. A row that is not found gives a fallback string instead of an error.
 */
#include "data/UtilSpritePath.h"

#include "data/ConfigTables.h"

namespace tv {

std::string UtilSpritePath::GetQualityBottom(int32_t propId) {
  const auto row = ConfigTables::PropRow(propId);
  return row ? row->GetQualityBottom() : "universal_img_role05";
}

std::string UtilSpritePath::GetPropIconPath(int32_t propId) {
  const auto row = ConfigTables::PropRow(propId);
  return row ? row->icon : std::string();
}

std::string UtilSpritePath::GetRoleHeadPath(int32_t roleId) {
  const ConfigTables* tables = ConfigTables::Current();
  const auto row = tables ? tables->roleList.GetRoleById(roleId) : nullptr;
  return row ? row->GetRoleIconPath(EHeadType::square) : std::string();
}

std::string UtilSpritePath::GetHeadIconPath(int32_t headId, EHeadType headType) {
  const ConfigTables* tables = ConfigTables::Current();
  if (!tables) return "";
  // Lower bounds are exclusive: 10000 and 50000 go to the item table, as does 20000. An id inside
  // a range but without a row gives "" and does not fall through to the items.
  if (headId > 10000 && headId <= 19999) {
    const auto row = tables->roleList.GetRoleById(headId);
    return row ? row->GetRoleIconPath(headType) : "";
  }
  if (headId > 50000 && headId <= 99999) {
    const auto row = tables->monsterList.GetMonsterById(headId);
    return row ? row->GetRoleIconPath(headType) : "";
  }
  const auto prop = tables->propList.GetProp(headId);
  return prop ? prop->icon : "";
}

}  // namespace tv
