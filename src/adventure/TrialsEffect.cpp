/*
 * Parses a stage's bonus texts, then tests and words the result. TrialsEffectGroup::Parse splits
 * both cells and pairs them by position; a pair that reads fully becomes a TrialsEffect with its
 * own label group. Whether a bonus holds is not stored: each GetIsHave call goes from the group
 * through its labels to the crew's current tag counts, so the answer can change without a new
 * Parse. GetContent goes down the same way to build the display text.
 */
#include "adventure/TrialsEffect.h"

#include <optional>
#include <utility>

#include "adventure/TrialsText.h"
#include "data/ConfigTables.h"
#include "data/DataCenter.h"
#include "framework/LenientNumber.h"
#include "framework/Log.h"
#include "ship/DataCenterBoat.h"

namespace tv {

namespace {

// Every part between separators, empty ones kept.
std::vector<std::string_view> Parts(std::string_view text, std::string_view separator) {
  // The parts are views into the given text and valid only as long as it lives. "1,,2" gives "1",
  // "" and "2", and an empty text gives one empty part.
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
    parts.push_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.push_back(text.substr(start));
  return parts;
}

// "a,b" with both parts whole numbers; nothing otherwise.
std::optional<std::pair<int32_t, int32_t>> TwoIntegers(std::string_view text) {
  const std::vector<std::string_view> parts = Parts(text, ",");
  // Empty parts count too, so "5,10," has three parts and is refused.
  if (parts.size() != 2) return std::nullopt;
  const std::optional<int32_t> first = LenientNumber::ParseInt32(parts[0]);
  const std::optional<int32_t> second = LenientNumber::ParseInt32(parts[1]);
  if (!first || !second) return std::nullopt;
  return std::make_pair(*first, *second);
}

// The requirements of one label group; nothing when the group is empty or one requirement is malformed.
std::optional<TrialsLabelGroup> ParseLabelGroup(std::string_view text) {
  if (text.empty()) return std::nullopt;
  TrialsLabelGroup group;
  for (const std::string_view requirement : Parts(text, "|")) {
    const auto numbers = TwoIntegers(requirement);
    // One bad requirement rejects the whole group, since keeping the others would grant the bonus
    // on easier terms.
    if (!numbers) return std::nullopt;
    group.mLabels.push_back(TrialsLabel{numbers->first, numbers->second});
  }
  return group;
}

}  // namespace

bool TrialsLabel::GetIsHave() const {
  const DataCenter* centre = DataCenter::instance;
  // Without a boat record the count is 0, so a requirement of one or more members does not hold.
  const int32_t aboard =
      centre && centre->m_dataCenterBoat ? centre->m_dataCenterBoat->GetBoatTagCount(mLabelId) : 0;
  return aboard >= mLabelNum;
}

std::string TrialsLabel::GetContent() const {
  const ConfigTables* tables = ConfigTables::Current();
  const auto tag = tables ? tables->roleTagList.GetConfigRoleTag(mLabelId) : nullptr;
  if (!tag) return {};
  return trials_text::Fill("{0}个{1}[profession{2}]", mLabelNum, tag->GetTagName(), mLabelId);
}

bool TrialsLabelGroup::GetIsHave() const {
  for (const TrialsLabel& label : mLabels)
    if (!label.GetIsHave()) return false;
  return true;
}

std::string TrialsLabelGroup::GetContent() const {
  std::string text;
  for (size_t i = 0; i < mLabels.size(); ++i) {
    if (i > 0) text += "和";
    text += mLabels[i].GetContent();
  }
  return text;
}

std::string TrialsEffect::GetContent() const {
  const ConfigTables* tables = ConfigTables::Current();
  const auto row = tables ? tables->trialsEffectStatementDic.Find(mId) : nullptr;
  if (!row) return {};
  return trials_text::Fill(row->statement, mLabel.GetContent(), mValue);
}

void TrialsEffectGroup::Parse(int32_t trialsId, std::string_view effect, std::string_view effectCondition) {
  mTrialsId = trialsId;
  mEffectList.clear();
  if (effect.empty()) return;
  const std::vector<std::string_view> entries = Parts(effect, ";");
  const std::vector<std::string_view> groups =
      effectCondition.empty() ? std::vector<std::string_view>{} : Parts(effectCondition, ";");
  for (size_t k = 0; k < entries.size(); ++k) {
    // With effect "1,5;2,8" and effectCondition "3,2|4,1", bonus 1 of value 5 needs two members
    // with tag 3 and one with tag 4; the second entry has no group at its position and is skipped.
    const auto numbers = TwoIntegers(entries[k]);
    const std::optional<TrialsLabelGroup> group =
        k < groups.size() ? ParseLabelGroup(groups[k]) : std::nullopt;
    if (!numbers || !group) {
      Log::Error("[试炼] 试炼编号:{0}  第{1}个属性加成配置有误,已跳过: effect = {2}, effectCondition = {3}",
                 mTrialsId, static_cast<int32_t>(k), std::string(effect), std::string(effectCondition));
      continue;
    }
    TrialsEffect bonus;
    bonus.mId = numbers->first;
    bonus.mValue = numbers->second;
    bonus.mLabel = *group;
    bonus.addEffectArr = {bonus.mId, bonus.mValue};
    mEffectList.push_back(std::move(bonus));
  }
}

}  // namespace tv
