#pragma once
// A navigation tip on the adventure map: marks a main case of the open chapter that is still waiting.
#include <cstdint>

#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/ClassName.h"

namespace tv {

class AdventureMainTips : public engine::Behaviour {
 public:
  TV_CLASS(AdventureMainTips, engine::Behaviour);
  static engine::FieldList Fields() {
    using T = AdventureMainTips;
    return engine::FieldsOf<T>().Field("mCaseId", &T::mCaseId).Field("mSprite", &T::mSprite);
  }

  void SetProperty(int32_t caseId) { mCaseId = caseId; }

  int32_t mCaseId = 0;
  engine::Ref<engine::SpriteRenderer> mSprite;
};

}  // namespace tv
