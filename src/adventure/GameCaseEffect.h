#pragma once
// The effect and output rows of a game case. Only the raw rows are used: the settlement event carries
// them and the screens that receive it grant the outputs as reward entries; nothing acts on the effects.
#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/IntArray.h"

namespace tv {

enum class EGameCaseEffectType : int32_t {
  GameCaseEffectNoEffect = 0,
  GameCaseEffectRoleState = 1,
  GameCaseEffectGlobal = 2,
  GameCaseEffectCaseBuff = 3,
};
enum class EGameCaseOutputType : int32_t {
  Undefined = 0,
  GameCaseOutputProp = 1,
  GameCaseOutputRole = 2,
  GameCaseOutputCollection = 3,
  GameCaseOutputEquipment = 4,
  GameCaseOutputSkin = 5,
};

// One plain entry per row; its fields stay 0.
struct GameCaseEffect {
  int32_t mType = 0;
  int32_t mId = 0;
  int32_t mAmount = 0;
};
struct GameCaseOutput {
  int32_t mType = 0;
  int32_t mId = 0;
  int32_t mAmount = 0;
};

class GameCaseEffectGroup {
 public:
  // Keeps the raw rows (none for an empty text) and one plain entry per row.
  void Parse(int32_t caseId, std::string_view text);
  const IntRows& GetAllEffectData() const { return srcData; }
  void Execute() {}

  std::vector<GameCaseEffect> mEffects;
  IntRows srcData;
  int32_t mCaseId = 0;
};

class GameCaseOutputGroup {
 public:
  void Parse(int32_t caseId, std::string_view text);
  const IntRows& GetAllOutputs() const { return mSrcData; }
  void Execute() {}

  std::vector<GameCaseOutput> mOutputs;
  IntRows mSrcData;
  int32_t mCaseId = 0;
};

}  // namespace tv
