/*
 * Binds the columns of the battle tables to row members, answers lookups on them and builds asset
 * names from row values. An enemy group stores monster ids, not rows, so its icon and power are
 * resolved through ConfigTables::Current() on each call and follow whichever tables are current
 * then.
 */
#include "data/ConfigBattle.h"

#include "data/ConfigTables.h"
#include "engine/core/Log.h"

namespace tv {

// ---------------------------------------------------------------- battle_position
ConfigFieldList<ConfigBattlePosition> ConfigBattlePosition::Fields() {
  using C = ConfigBattlePosition;
  return ConfigFieldsOf<C>()
      .Field("roleNum", &C::roleNum)
      .Field("listColumn", &C::listColumn)
      .Field("useType", &C::useType)
      .Field("modelScale", &C::modelScale);
}

ConfigBattlePositionList::RowPtr ConfigBattlePositionList::GetBattlePosition(int32_t roleNum,
                                                                             int32_t type) const {
  // Both values have to match, so the rows are scanned instead of using a map with a single key;
  // the caller gets null when no pair fits.
  for (const auto& row : mValues)
    if (row->roleNum == roleNum && row->useType == type) return row;
  return nullptr;
}

// ---------------------------------------------------------------- monster
ConfigFieldList<ConfigMonster> ConfigMonster::Fields() {
  using C = ConfigMonster;
  return ConfigFieldsOf<C>()
      .Field("monsterId", &C::monsterId)
      .Field("roleName", &C::roleName)
      .Field("introduction", &C::introduction)
      .Field("listLabel", &C::listLabel)
      .Field("basicAttackValue", &C::basicAttackValue)
      .Field("basicHPValue", &C::basicHPValue)
      .Field("listSkill", &C::listSkill)
      .Field("quality", &C::quality)
      .Field("modelName", &C::modelName)
      .Field("monsterType", &C::monsterType)
      .Field("prefabName", &C::prefabName);
}

std::string ConfigMonster::GetModelPath() const {
  // Built from prefabName, whereas the picture and icon names use modelName, so the two columns
  // are not interchangeable.
  return "Role/" + prefabName + ".prefab";
}

std::string ConfigMonster::GetRolePicturePath() const {
  return "Common/Texture/Role/picture_" + modelName + ".png";
}

std::string ConfigMonster::GetRoleIconPath(EHeadType headType) const {
  switch (headType) {
    case EHeadType::square:
      return "icon_" + modelName + "_1";
    case EHeadType::round:
      return "icon_" + modelName + "_2";
  }
  return "";
}

std::string ConfigMonster::GetQualityBottomPath() const {
  // The 0 is a fixed character, not padding: quality 3 gives "universal_img_role03", but 10 would
  // give "universal_img_role010".
  return "universal_img_role0" + std::to_string(quality);
}

ConfigMonsterList::RowPtr ConfigMonsterList::GetMonsterById(int32_t roleId) const {
  const auto found = mFirstById.find(roleId);
  return found == mFirstById.end() ? nullptr : found->second;
}

void ConfigMonsterList::RebuildMaps() {
  // Clearing comes first because try_emplace keeps existing entries; without it, rows from an
  // earlier load would win over the new ones.
  mFirstById.clear();
  for (const auto& row : mValues) mFirstById.try_emplace(row->monsterId, row);
}

// ---------------------------------------------------------------- enemy
ConfigFieldList<ConfigEnemy> ConfigEnemy::Fields() {
  using C = ConfigEnemy;
  return ConfigFieldsOf<C>()
      .Field("armyId", &C::armyId)
      .Field("armyName", &C::armyName)
      .Field("armyType", &C::armyType)
      .Field("listMonsterId", &C::listMonsterId)
      .Field("battleScene", &C::battleScene);
}

std::string ConfigEnemy::GetHeadIcon() const {
  const ConfigTables* tables = ConfigTables::Current();
  if (listMonsterId.empty() || !tables) return "";
  // Only the first id is tried: if its row is missing, later monsters do not stand in for it.
  const auto monster = tables->monsterList.GetMonsterById(listMonsterId.front());
  return monster ? monster->GetRoleIconPath(EHeadType::square) : "";
}

int32_t ConfigEnemy::GetPower() const {
  const ConfigTables* tables = ConfigTables::Current();
  if (!tables) return 0;
  // A monster listed twice counts twice: 100 HP and 20 attack give 240. A total of 3,000,000,000
  // is held intact here and comes out as -1,294,967,296 after the final cast.
  int64_t power = 0;
  for (const int32_t monsterId : listMonsterId)
    if (const auto monster = tables->monsterList.GetMonsterById(monsterId))
      power += int64_t{monster->basicHPValue} + monster->basicAttackValue;
  return static_cast<int32_t>(power);
}

ConfigEnemyList::RowPtr ConfigEnemyList::GetEnemyById(int32_t id) const {
  const auto found = mFirstById.find(id);
  if (found != mFirstById.end()) return found->second;
  // Unlike GetMonsterById, a miss is logged, but the caller still receives null and has to check
  // for it.
  engine::Log::Warning("警告：敌人配置查找失败" + std::to_string(id));
  return nullptr;
}

void ConfigEnemyList::RebuildMaps() {
  mFirstById.clear();
  for (const auto& row : mValues) mFirstById.try_emplace(row->armyId, row);
}

}  // namespace tv
