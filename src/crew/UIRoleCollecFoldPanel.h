#pragma once
// The foldable list of the crew collection window: one entry per set of the collection module, built
// once in the module's order and reused. Re-sorting (unclaimed first, then complete, then set id) happens
// only when asked (the window asks on every show); at most the selected entry is unfolded, except after
// JumpToCollect, which leaves the previous one unfolded as well.
//
// Template fields: scrollRect, content, itemPrefab (the inactive entry copied for every set) (paths).
#include <cstdint>
#include <vector>

#include "crew/UIRoleCollectItem.h"
#include "engine/assets/FieldList.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/ClassName.h"

namespace tv {

class UIRoleCollecFoldPanel : public engine::Behaviour {
 public:
  TV_CLASS(UIRoleCollecFoldPanel, engine::Behaviour);
  static engine::FieldList Fields();

  static constexpr float kScrollTime = 0.4f;

  // One entry per set, in the module's order, each set up.
  void InitList();
  // Sorted first with resort; then entry i moves to sibling position i and is redrawn.
  void RefreshShow(bool resort);
  // Folds the other unfolded entry at once, unfolds this one at once and scrolls to it.
  void OnSelect(int32_t index);
  // Every entry folds at once, the selection is forgotten, the list re-sorts and entry 0 is selected.
  void AutoSelect();
  void HideAll();
  // Unfolds and scrolls to the set's entry without folding the one unfolded before; nothing for a set
  // without an entry.
  void JumpToCollect(int32_t collectId);
  // Rebuilds the layout at once and scrolls to the entry over kScrollTime.
  void JumpToItem(UIRoleCollectItem& item);

  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::Transform> content;
  engine::Ref<UIRoleCollectItem> itemPrefab;
  std::vector<engine::Ref<UIRoleCollectItem>> items;
  engine::Ref<UIRoleCollectItem> lastSelect;
};

}  // namespace tv
