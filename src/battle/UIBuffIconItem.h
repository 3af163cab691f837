#pragma once
// One buff icon of the battle HUD: the effect's sprite ("skill0" + number below 10, else "skill" +
// number, from the common atlas) and its remaining half-rounds. Template fields: imgBuff, txtDuration.
#include <cstdint>

#include "data/ConfigEnums.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ClassName.h"

namespace tv {

class UIBuffIconItem : public engine::Behaviour {
 public:
  TV_CLASS(UIBuffIconItem, engine::Behaviour);
  static engine::FieldList Fields();

  // "skill05" for 5, "skill10" for 10.
  static std::string SpriteName(ESkillEffect effect);

  void InitItem(ESkillEffect effect, int32_t duration);
  void RefreshDuration(int32_t duration);
  void DestroyItem();

  engine::Ref<engine::Image> imgBuff;
  engine::Ref<engine::Text> txtDuration;
  ESkillEffect buffType = ESkillEffect::None;
  int32_t buffDuration = 0;
};

}  // namespace tv
