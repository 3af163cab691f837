/*
 * Shows the crew sets as a scrolling list of foldable entries. InitList creates the entries and
 * must run first; RefreshShow then sorts and numbers them, and AutoSelect, OnSelect and
 * JumpToCollect open one and scroll to it. The items vector holds the display order, so a position
 * in it, the child index and the index given to each entry agree after a refresh.
 */
#include "crew/UIRoleCollecFoldPanel.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "crew/DataRoleCollect.h"
#include "crew/RoleCollectManager.h"
#include "engine/assets/Instantiate.h"
#include "engine/ui/RectTransform.h"
#include "framework/FrameworkEntry.h"
#include "framework/Log.h"
#include "framework/Util.h"
#include "ui/TransformEx.h"

namespace tv {

engine::FieldList UIRoleCollecFoldPanel::Fields() {
  using P = UIRoleCollecFoldPanel;
  return engine::FieldsOf<P>()
      .Field("scrollRect", &P::scrollRect)
      .Field("content", &P::content)
      .Field("itemPrefab", &P::itemPrefab);
}

void UIRoleCollecFoldPanel::InitList() {
  UIRoleCollectItem* prototype = itemPrefab.Get();
  if (!prototype) {
    Log::Error("UIRoleCollecFoldPanel: no entry template; no sets shown");
    return;
  }
  const auto manager = FrameworkEntry::GetModule<RoleCollectManager>();
  engine::Object* parent = content ? &content->GetObject() : &GetObject();
  // Appends one entry for each set without clearing items, so a second call would list the sets
  // twice.
  for (const auto& [collectId, collect] : manager->dicRoleCollect) {
    engine::Object* copy = engine::Instantiate(prototype->GetObject(), parent);
    UIRoleCollectItem* item = copy ? copy->GetComponent<UIRoleCollectItem>() : nullptr;
    if (!item) continue;
    copy->SetActive(true);
    item->InitItem(collectId, this);
    items.emplace_back(item);
  }
}

void UIRoleCollecFoldPanel::RefreshShow(bool resort) {
  // Entries that no longer exist are dropped first, because the loops below dereference the rest
  // unchecked.
  std::erase_if(items, [](const engine::Ref<UIRoleCollectItem>& item) { return !item; });
  if (resort) {
    const auto manager = FrameworkEntry::GetModule<RoleCollectManager>();
    // Unclaimed before claimed, complete before incomplete, then set id; the keys are read once.
    std::vector<std::tuple<bool, bool, int32_t, engine::Ref<UIRoleCollectItem>>> keyed;
    for (const auto& item : items) {
      const DataRoleCollect* collect = manager->GetRoleCollect(item->CollectId());
      // False sorts before true, hence the negated second key. Set 7 complete and unclaimed gives
      // (false, false, 7), set 3 incomplete (false, true, 3), set 1 claimed and complete (true,
      // false, 1), so the order is 7, 3, 1. A set the manager does not know counts as unclaimed
      // and incomplete.
      keyed.emplace_back(collect && collect->IsGet(), !(collect && collect->IsFinish()), item->CollectId(),
                         item);
    }
    // Compares only the three keys, so the Ref in the tuple needs no ordering of its own.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& x, const auto& y) {
      return std::tie(std::get<0>(x), std::get<1>(x), std::get<2>(x)) <
             std::tie(std::get<0>(y), std::get<1>(y), std::get<2>(y));
    });
    for (size_t i = 0; i < keyed.size(); ++i) items[i] = std::get<3>(keyed[i]);
  }
  // Runs without a resort too, which closes the gaps left by dropped entries. Each entry receives
  // the index that OnSelect expects.
  for (size_t i = 0; i < items.size(); ++i) {
    UIRoleCollectItem& item = *items[i];
    item.GetTransform().MoveToChildIndex(static_cast<int>(i));
    item.RefreshShow(static_cast<int32_t>(i));
  }
}

void UIRoleCollecFoldPanel::HideAll() {
  for (const auto& item : items)
    if (UIRoleCollectItem* entry = item.Get()) entry->HideImmediately();
}

// The sort has to come before the selection, so that index 0 means the first entry in the new
// order.
void UIRoleCollecFoldPanel::AutoSelect() {
  HideAll();
  lastSelect = {};
  RefreshShow(true);
  if (!items.empty()) OnSelect(0);
}

void UIRoleCollecFoldPanel::OnSelect(int32_t index) {
  if (index < 0 || static_cast<size_t>(index) >= items.size() || !items[static_cast<size_t>(index)]) return;
  UIRoleCollectItem& chosen = *items[static_cast<size_t>(index)];
  // Choosing the open entry again does not fold it first.
  if (UIRoleCollectItem* previous = lastSelect.Get(); previous && previous != &chosen)
    previous->HideImmediately();
  chosen.ShowImmediately();
  // Scrolls only after the folding and unfolding above, which can change where the entry lies.
  JumpToItem(chosen);
  lastSelect = engine::Ref<UIRoleCollectItem>(&chosen);
}

// Searches by set id, since positions change with each sort. An unknown id leaves the list and the
// selection as they are.
void UIRoleCollecFoldPanel::JumpToCollect(int32_t collectId) {
  for (const auto& item : items) {
    UIRoleCollectItem* entry = item.Get();
    if (!entry || entry->CollectId() != collectId) continue;
    entry->ShowImmediately();
    JumpToItem(*entry);
    lastSelect = item;
    return;
  }
}

void UIRoleCollecFoldPanel::JumpToItem(UIRoleCollectItem& item) {
  // The content is refreshed before the jump, so that the target position reflects the entries
  // just opened or closed.
  if (auto* rect = content ? dynamic_cast<engine::RectTransform*>(content.Get()) : nullptr)
    Util::ForceRefresh(*rect);
  auto* target = dynamic_cast<engine::RectTransform*>(&item.GetTransform());
  if (engine::ScrollRect* scroll = scrollRect.Get(); scroll && target)
    TransformEx::JumpToTarget(*scroll, *target, kScrollTime);
}

}  // namespace tv
