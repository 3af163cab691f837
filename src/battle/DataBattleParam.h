#pragma once
// The request of a battle, the outcome delivered to its caller and the request for one side. Plain data;
// main loop only.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/BattleEnums.h"
#include "framework/GameEnums.h"
#include "framework/IntArray.h"

namespace tv {

class BattleResult;

// What a caller asks of a battle.
class DataBattleParam {
 public:
  EEnterBattleType enterType = EEnterBattleType::None;
  int32_t subType = 0;
  int32_t enemyId = 0;
  std::string battleSceneName;
  std::function<void(const BattleResult&)> callBack;
  // [id, count] rows granted on a win; none when absent.
  IntRows reward;
  std::string effectNote;
  // [EBattleAttrAddType, value] rows for the player's side; none when absent.
  IntRows tempPlayerAttrAdd;
};

// What a battle answers to its caller.
class BattleResult {
 public:
  BattleResult() = default;
  explicit BattleResult(EBattleResponse response) : Response(response) {}

  bool IsSuccess() const { return Response == EBattleResponse::Success; }

  EBattleResponse Response = EBattleResponse::Undefined;
  int32_t Round = 0;
  int32_t RemainHp = 0;
  int32_t TotalHp = 0;
  std::vector<int32_t> ShipCrewIds;
  bool isHaveJump = false;
};

// The request for one battle side.
class DataFigherParam {
 public:
  std::string fighterName;
  // Member ids in order: 10000-19999 crew, 50000-99999 monsters, others skipped.
  std::vector<int32_t> listId;
  EFighterType fighterType = EFighterType::None;
  std::string headPath;
  // [EBattleAttrAddType, value in percent] rows; none when absent.
  IntRows tempAttrAdd;
  // The side of a test battle (true = left).
  bool isLeft = false;
};

}  // namespace tv
