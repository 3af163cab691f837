/*
 * Fills one skill entry from the config tables: InitItem looks up the skill, then resolves the
 * crew ids in its formation condition to names through CrewName.
 */
#include "progression/UILimitGiftSkillItem.h"

#include <string>

#include "crew/CrewUi.h"
#include "data/ConfigTables.h"
#include "framework/Log.h"

namespace tv {

namespace {

std::string CrewName(int32_t roleId) {
  const ConfigTables* tables = ConfigTables::Current();
  const auto row = tables ? tables->roleList.GetRoleById(roleId) : nullptr;
  // A missing crew member is logged and leaves a gap in the sentence instead of failing the item.
  if (!row) Log::Error("连携技：没有船员 " + std::to_string(roleId));
  return row ? row->roleName : "";
}

}  // namespace

engine::FieldList UILimitGiftSkillItem::Fields() {
  using I = UILimitGiftSkillItem;
  return engine::FieldsOf<I>()
      .Field("txtName", &I::txtName)
      .Field("imgIcon", &I::imgIcon)
      .Field("txtDes", &I::txtDes)
      .Field("txtCondition", &I::txtCondition);
}

bool UILimitGiftSkillItem::InitItem(int32_t skillId) {
  const ConfigTables* tables = ConfigTables::Current();
  const auto skill = tables ? tables->skillList.GetSkillById(skillId) : nullptr;
  // Checked before any field is written, so a failed call leaves the old contents; the caller must
  // hide the item on false.
  if (!skill) {
    Log::Error("连携技：技能表没有 " + std::to_string(skillId));
    return false;
  }
  CrewUi::SetText(txtName, kNamePrefix + skill->skillName);
  CrewUi::SetSprite(imgIcon, skill->iconName);
  CrewUi::SetText(txtDes, skill->GetSkillDes(skill->maxLevel));
  const auto condition = skill->GetCondition(ESkillCondition::InFormation);
  const std::vector<int32_t> crew = condition ? condition->listParam : std::vector<int32_t>{};
  // The first two parameters are the crew ids, and further ones are ignored. With fewer than two,
  // the condition line stays blank but the item still counts as filled.
  if (crew.size() < 2) Log::Error("连携技 " + std::to_string(skillId) + " 没有两名同时出战的船员");
  CrewUi::SetText(txtCondition,
                  crew.size() < 2 ? "" : CrewName(crew[0]) + "和" + CrewName(crew[1]) + "同时出战");
  return true;
}

}  // namespace tv
