/*
 * Splits the effect and output texts of a case into rows, which the getters return as parsed, and
 * keeps a list of default entries of equal length beside them.
 */
#include "adventure/GameCaseEffect.h"

#include "framework/UtilString.h"

namespace tv {

void GameCaseEffectGroup::Parse(int32_t caseId, std::string_view text) {
  mCaseId = caseId;
  srcData = UtilString::SplitStrToIntArr2(text, ";", ",");
  mEffects.assign(srcData ? srcData->size() : 0, GameCaseEffect{});
}

void GameCaseOutputGroup::Parse(int32_t caseId, std::string_view text) {
  mCaseId = caseId;
  mSrcData = UtilString::SplitStrToIntArr2(text, ";", ",");
  mOutputs.assign(mSrcData ? mSrcData->size() : 0, GameCaseOutput{});
}

}  // namespace tv
