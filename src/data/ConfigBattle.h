#pragma once
// The battle tables: line-ups per side size, enemy groups and monsters. Read-only after the load.
// Main loop only.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/ConfigEnums.h"
#include "data/ConfigRow.h"
#include "data/TConfigMappedList.h"

namespace tv {

// ---------------------------------------------------------------- battle_position
class ConfigBattlePosition : public ConfigRowAuto<ConfigBattlePosition> {
 public:
  static ConfigFieldList<ConfigBattlePosition> Fields();

  int32_t roleNum = 0;
  // Fighters per column: fighter i goes to the first column at which the running sum exceeds i.
  std::vector<int32_t> listColumn;
  // 1 the player's crew, 2 a monster group of army type 1, 3 any other monster group.
  int32_t useType = 0;
  float modelScale = 0;
};

class ConfigBattlePositionList : public TConfigList<ConfigBattlePosition> {
 public:
  using RowPtr = std::shared_ptr<const ConfigBattlePosition>;
  static constexpr DataPathAttribute kDataPath{"Config/battle_position.txt", false};

  // The first row with that side size and use type.
  RowPtr GetBattlePosition(int32_t roleNum, int32_t type) const;
};

// ---------------------------------------------------------------- monster
class ConfigMonster : public ConfigRowAuto<ConfigMonster> {
 public:
  static ConfigFieldList<ConfigMonster> Fields();

  std::string GetModelPath() const;
  std::string GetRolePicturePath() const;
  // "icon_" + modelName + "_1" (square) or "_2" (round); "" for any other value.
  std::string GetRoleIconPath(EHeadType headType) const;
  std::string GetQualityBottomPath() const;

  int32_t monsterId = 0;
  std::string roleName;
  std::string introduction;
  std::vector<int32_t> listLabel;
  int32_t basicAttackValue = 0;
  int32_t basicHPValue = 0;
  std::vector<int32_t> listSkill;
  int32_t quality = 0;
  std::string modelName;
  // 2 doubles the figure's scale.
  int32_t monsterType = 0;
  std::string prefabName;
};

class ConfigMonsterList : public TConfigMappedList<ConfigMonster, ConfigMonsterList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/monster.txt", false};

  // The first row with that monsterId.
  RowPtr GetMonsterById(int32_t roleId) const;

 protected:
  void RebuildMaps() override;

 private:
  std::unordered_map<int32_t, RowPtr> mFirstById;
};

// ---------------------------------------------------------------- enemy
class ConfigEnemy : public ConfigRowAuto<ConfigEnemy> {
 public:
  static ConfigFieldList<ConfigEnemy> Fields();

  // The square head icon of the group's first monster; "" when the list is empty or that monster is
  // missing from the current monster table.
  std::string GetHeadIcon() const;
  // basicHPValue + basicAttackValue summed over the group's monsters; ids without a monster row add
  // nothing. Summed wide and narrowed as a 32-bit sum wraps.
  int32_t GetPower() const;

  int32_t armyId = 0;
  std::string armyName;
  // 1 takes the line-up of use type 2, any other value use type 3.
  int32_t armyType = 0;
  std::vector<int32_t> listMonsterId;
  std::string battleScene;
};

class ConfigEnemyList : public TConfigMappedList<ConfigEnemy, ConfigEnemyList> {
 public:
  static constexpr DataPathAttribute kDataPath{"Config/enemy.txt", false};

  // The first row with that armyId; none with the warning "警告：敌人配置查找失败" + id.
  RowPtr GetEnemyById(int32_t id) const;

 protected:
  void RebuildMaps() override;

 private:
  std::unordered_map<int32_t, RowPtr> mFirstById;
};

}  // namespace tv
