#pragma once
// The attribute bonuses of a trial stage: each bonus (effect id, value) applies while the ship's seated
// crew meets every requirement of its label group (at least N members carrying a tag). The ship's crew
// is counted, not the battle's line-up. Main loop only.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tv {

class TrialsLabel {
 public:
  // DataCenterBoat::GetBoatTagCount(mLabelId) >= mLabelNum.
  bool GetIsHave() const;
  // "{0}个{1}[profession{2}]" (count, tag name, tag id); "" when the tag has no row.
  std::string GetContent() const;

  int32_t mLabelId = 0;
  int32_t mLabelNum = 0;
};

class TrialsLabelGroup {
 public:
  // Every requirement holds (true for none).
  bool GetIsHave() const;
  // The requirements' texts joined by "和".
  std::string GetContent() const;

  std::vector<TrialsLabel> mLabels;
};

class TrialsEffect {
 public:
  bool GetIsHave() const { return mLabel.GetIsHave(); }
  // The effect id's statement (ConfigTrialsEffectStatement) with {0} the group text and {1} the value;
  // "" without a statement row.
  std::string GetContent() const;

  int32_t mId = 0;
  TrialsLabelGroup mLabel;
  int32_t mValue = 0;
  // [mId, mValue].
  std::vector<int32_t> addEffectArr;
};

class TrialsEffectGroup {
 public:
  // `effect` entries by ";" (effect id, value by ","), paired in order with the label groups of
  // `effectCondition` (by ";"; requirements by "|", tag id and count by ","). A bonus without its label
  // group, or whose entry or any requirement is not two integers, is logged with the stage id and left
  // out, so it never applies without its requirements.
  void Parse(int32_t trialsId, std::string_view effect, std::string_view effectCondition);

  std::vector<TrialsEffect> mEffectList;
  int32_t mTrialsId = 0;
};

}  // namespace tv
