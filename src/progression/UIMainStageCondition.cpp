/*
 * Fills one condition line from the condition passed in, reading its tips and result afresh on
 * each call and keeping neither; a text or mark that is not set is skipped.
 */
#include "progression/UIMainStageCondition.h"

#include "engine/core/Object.h"
#include "progression/MainStageManager.h"

namespace tv {

engine::FieldList UIMainStageCondition::Fields() {
  using T = UIMainStageCondition;
  return engine::FieldsOf<T>().Field("txtContent", &T::txtContent).Field("imgMark", &T::imgMark);
}

void UIMainStageCondition::RefreshShow(const MainStageCondition& condition) {
  GetObject().SetActive(true);
  if (engine::Text* content = txtContent.Get()) content->SetText(condition.GetTips());
  if (engine::Image* mark = imgMark.Get()) mark->GetObject().SetActive(condition.GetResult());
}

}  // namespace tv
