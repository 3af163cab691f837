#pragma once
// One speaker portrait of the story window: the crew member's or monster's picture at its native size,
// faded in when it speaks and out at the end of its row. Made and pooled by UIStoryRoleManager.
//
// Template fields: imgRole.
#include <cstdint>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RawImage.h"
#include "framework/ClassName.h"

namespace tv {

class UIStoryRoleItem : public engine::Behaviour {
 public:
  TV_CLASS(UIStoryRoleItem, engine::Behaviour);
  static engine::FieldList Fields();

  // Loads the picture of the figure (crew ids 10000-19999 from the crew row, others from the monster row),
  // takes its native size and starts fully transparent.
  void Init(int32_t id);
  // Alpha to 1 over animTime after 0.1 s; at once without a picture.
  void ShowRole();
  // Alpha to 0 over animTime; at once without a picture.
  void HideRole();

  int32_t roleId = 0;
  bool isLeft = false;
  int32_t destroyNum = 0;
  engine::Ref<engine::RawImage> imgRole;
  float animTime = 0.3f;

 private:
  void FadeTo(float alpha, float delay);
};

}  // namespace tv
