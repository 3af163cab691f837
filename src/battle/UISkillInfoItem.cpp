/*
 * Shows a skill's name as a pop-up beside its owner's icon. Show looks the owner's id up in the
 * crew or monster table, sets the two sprites from that row, and hands name and clip to
 * textInfoItem, which does the timing and hiding.
 */
#include "battle/UISkillInfoItem.h"

#include "battle/BattleUtil.h"
#include "data/ConfigTables.h"
#include "ui/UI.h"

namespace tv {

namespace {
void SetCommonSprite(const engine::Ref<engine::Image>& image, const std::string& name) {
  if (!image || !UI::instance) return;
  image->SetSprite(UI::instance->GetSprite(name, ESpriteAtlasType::Common_Normal));
}
}  // namespace

engine::FieldList UISkillInfoItem::Fields() {
  using C = UISkillInfoItem;
  return engine::FieldsOf<C>()
      .Field("textInfoItem", &C::textInfoItem)
      .Field("objRoleIcon", &C::objRoleIcon)
      .Field("imgRoleBottom", &C::imgRoleBottom)
      .Field("imgRoleIcon", &C::imgRoleIcon);
}

void UISkillInfoItem::Show(const std::string& skillName, int32_t roleId, const std::string& clipName) {
  // Hidden first, so an owner without a row does not keep the icon of the previous pop-up.
  if (engine::Object* icon = objRoleIcon.Get()) icon->SetActive(false);
  const ConfigTables* tables = ConfigTables::Current();
  std::string bottom;
  std::string head;
  bool found = false;
  // The id range picks the table: 10001 is looked up as crew, 50001 as a monster, and 20000 in
  // neither, which leaves the name without an icon.
  if (tables && roleId >= 10000 && roleId <= 19999) {
    if (const auto row = tables->roleList.GetRoleById(roleId)) {
      bottom = row->GetQualityBottomPath();
      head = row->GetRoleIconPath(EHeadType::square);
      found = true;
    }
  } else if (tables && roleId >= 50000 && roleId <= 99999) {
    if (const auto row = tables->monsterList.GetMonsterById(roleId)) {
      bottom = row->GetQualityBottomPath();
      head = row->GetRoleIconPath(EHeadType::square);
      found = true;
    }
  }
  if (found) {
    if (engine::Object* icon = objRoleIcon.Get()) icon->SetActive(true);
    SetCommonSprite(imgRoleBottom, bottom);
    SetCommonSprite(imgRoleIcon, head);
  }
  if (UITextInfoItem* text = textInfoItem.Get())
    text->Show(skillName, clipName, BattleUtil::t_text_skill_anim);
}

}  // namespace tv
