#pragma once
// Drawing steps the task screens share: progress bars and their "p/t" texts, the claim buttons' looks
// from the Common_Grid atlas, and the walk over a reward cell that skips malformed entries. A target of
// 0 or less (a condition may carry one) reads as a full bar, so no bar ever divides by it. Every step
// skips a missing part silently.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/IntArray.h"
#include "ui/UIEntryList.h"

namespace tv {

struct TaskScreenUi {
  TaskScreenUi() = delete;

  // The share of the target reached, 0 to 1: the progress held between 0 and the target over the target;
  // 1 for a target of 0 or less.
  static float ProgressRatio(int32_t progress, int32_t target);
  // "{0}/{1}": the progress capped at the target, and the target.
  static std::string ProgressText(int32_t progress, int32_t target);
  // The rectangle's width, its height kept.
  static void SetWidth(const engine::Ref<engine::RectTransform>& rect, float width);
  // The rectangle's own width; 0 without one.
  static float WidthOf(const engine::Ref<engine::RectTransform>& rect);
  // A button's sprite from Common_Grid and its text's colour.
  static void SetGridButtonLook(const engine::Ref<engine::Image>& image,
                                const engine::Ref<engine::Text>& text, std::string_view spriteName,
                                std::string_view hexColor);
  // A reward tile's quality frame (Common_Normal) and count text.
  static void SetRewardLook(const engine::Ref<engine::Image>& frame,
                            const engine::Ref<engine::Text>& countText, int32_t propId, int32_t count);
  // UIEntryList::Take, with an error naming the owner and the template when the entry cannot be made
  // (a template or parent missing from the screen's template).
  template <class T>
  static T* TakeEntry(std::vector<engine::Ref<T>>& list, size_t index, const engine::Ref<T>& prefab,
                      engine::Transform* parent, std::string_view owner, std::string_view templateName) {
    T* entry = UIEntryList::Take(list, index, prefab, parent);
    if (!entry) LogMissingTemplate(owner, templateName);
    return entry;
  }
  static void LogMissingTemplate(std::string_view owner, std::string_view templateName);
  // Every [id, count] entry of the cell in order; an entry that is none or shorter is logged with the
  // owner's name and skipped.
  static void ForEachReward(const IntRows& rewards, std::string_view owner,
                            const std::function<void(int32_t id, int32_t count)>& visit);
};

}  // namespace tv
