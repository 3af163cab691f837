/*
 * Writes one line about a room: a fixed note for the captain room, otherwise the skill's effect
 * word and value, coloured by whether the skill is active.
 */
#include "ship/UIRoomAttributeItem.h"

#include "data/ConfigEnums.h"
#include "framework/UtilityText.h"
#include "ship/DataBoatRoom.h"

namespace tv {

engine::FieldList UIRoomAttributeItem::Fields() {
  return engine::FieldsOf<UIRoomAttributeItem>().Field("txtAttribute", &UIRoomAttributeItem::txtAttribute);
}

void UIRoomAttributeItem::RefreshShow(const DataBoatRoom& room, const IntArray& effect) {
  engine::Text* text = txtAttribute.Get();
  if (!text) return;
  if (room.IsCaptainRoom()) {
    text->SetText(kCaptainText);
    return;
  }
  // Both entries are read below, so an absent or short pair has to leave before that, and it
  // clears the text of the previous room.
  if (!effect || effect->size() < 2) {
    text->SetText("");
    return;
  }
  const std::string& colour = room.IsSkillActivate() ? activateColor : inactivateColor;
  text->SetText(Utility::Text::Format("船舱属性: <color=#{0}>{1} + {2}</color>", colour,
                                      std::string(SkillEffectWord(static_cast<ESkillEffect>((*effect)[0]))),
                                      (*effect)[1]));
}

}  // namespace tv
