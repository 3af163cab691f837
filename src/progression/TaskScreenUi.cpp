/*
 * Holds the small drawing and formatting steps that task screens call with their own widgets and
 * numbers. The functions keep no state: widget references are resolved at each call, and values
 * are capped before they reach a bar or a text.
 */
#include "progression/TaskScreenUi.h"

#include <algorithm>
#include <string>

#include "crew/CrewUi.h"
#include "data/UtilSpritePath.h"
#include "framework/Log.h"
#include "framework/UtilityText.h"
#include "ui/UI.h"

namespace tv {

float TaskScreenUi::ProgressRatio(int32_t progress, int32_t target) {
  // This test must come before the clamp, whose upper bound may not lie below its lower bound of
  // 0.
  if (target <= 0) return 1.0f;
  // With a target of 4, a progress of 3 gives 0.75, 7 gives 1 and -2 gives 0.
  return static_cast<float>(std::clamp(progress, 0, target)) / static_cast<float>(target);
}

std::string TaskScreenUi::ProgressText(int32_t progress, int32_t target) {
  // Only the upper side is capped: 7 of 5 reads "5/5".
  return Utility::Text::Format("{0}/{1}", std::min(progress, target), target);
}

void TaskScreenUi::SetWidth(const engine::Ref<engine::RectTransform>& rect, float width) {
  if (engine::RectTransform* target = rect.Get()) target->SetSizeDelta({width, target->SizeDelta().y});
}

float TaskScreenUi::WidthOf(const engine::Ref<engine::RectTransform>& rect) {
  const engine::RectTransform* target = rect.Get();
  return target ? target->GetRect().width : 0.0f;
}

void TaskScreenUi::SetGridButtonLook(const engine::Ref<engine::Image>& image,
                                     const engine::Ref<engine::Text>& text, std::string_view spriteName,
                                     std::string_view hexColor) {
  // The sprite needs both the image and the UI instance; the text colour below is set even when
  // either is absent.
  if (engine::Image* target = image.Get(); target && UI::instance)
    target->SetSprite(UI::instance->GetSprite(spriteName, ESpriteAtlasType::Common_Grid));
  CrewUi::SetColor(text, hexColor);
}

void TaskScreenUi::SetRewardLook(const engine::Ref<engine::Image>& frame,
                                 const engine::Ref<engine::Text>& countText, int32_t propId, int32_t count) {
  CrewUi::SetSprite(frame, UtilSpritePath::GetQualityBottom(propId));
  CrewUi::SetText(countText, std::to_string(count));
}

void TaskScreenUi::LogMissingTemplate(std::string_view owner, std::string_view templateName) {
  Log::Error("[任务界面] {0} 缺少模板或父节点 {1}，列表未显示", std::string(owner),
             std::string(templateName));
}

void TaskScreenUi::ForEachReward(const IntRows& rewards, std::string_view owner,
                                 const std::function<void(int32_t id, int32_t count)>& visit) {
  if (!rewards) return;
  for (size_t i = 0; i < rewards->size(); ++i) {
    const IntArray& entry = (*rewards)[i];
    // Cells after the second are ignored, and a bad entry does not stop the ones after it.
    if (!entry || entry->size() < 2) {
      Log::Error("[任务界面] {0} 的奖励第{1}项不完整，已跳过", owner, static_cast<int32_t>(i));
      continue;
    }
    visit((*entry)[0], (*entry)[1]);
  }
}

}  // namespace tv
