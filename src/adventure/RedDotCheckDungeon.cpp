/*
 * Works out a badge count by checking the dungeon type, then the feature's lock, and only then
 * asking the dungeon manager.
 */
#include "adventure/RedDotCheckDungeon.h"

#include "adventure/DungeonDefine.h"
#include "adventure/DungeonManager.h"
#include "framework/FrameworkEntry.h"
#include "progression/FunctionManager.h"

namespace tv {

int32_t RedDotCheckDungeon::GetCount() {
  // The type indexes FUNC_ID below, so an unknown one must stop here.
  if (!DungeonDefine::IsKnownType(mDungeonType)) return 0;
  if (!FrameworkEntry::GetModule<FunctionManager>()->IsUnlock(
          DungeonDefine::FUNC_ID[static_cast<size_t>(mDungeonType)]))
    return 0;
  return FrameworkEntry::GetModule<DungeonManager>()->GetChallengeTimesRemaining(mDungeonType);
}

}  // namespace tv
