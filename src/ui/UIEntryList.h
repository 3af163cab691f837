#pragma once
// Lists of entries a screen makes from a template object and reuses on every showing: entry i is the one
// made earlier (an entry destroyed since is made again) or a new copy of the template under the parent.
// Entries past those shown are deactivated, never destroyed.
#include <cstddef>
#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace tv::UIEntryList {

// The entry at `index` of the list, active; null when it has to be made and the template or the parent
// is missing, or the copy lacks a T.
template <class T>
T* Take(std::vector<engine::Ref<T>>& list, size_t index, const engine::Ref<T>& prefab,
        engine::Transform* parent) {
  T* entry = index < list.size() ? list[index].Get() : nullptr;
  if (!entry) {
    T* original = prefab.Get();
    if (!original || !parent) return nullptr;
    engine::Object* copy = engine::Instantiate(original->GetObject(), &parent->GetObject());
    entry = copy ? copy->GetComponent<T>() : nullptr;
    if (!entry) return nullptr;
    if (index < list.size())
      list[index] = engine::Ref<T>(entry);
    else
      list.emplace_back(entry);
  }
  entry->GetObject().SetActive(true);
  return entry;
}

// Deactivates the entries from `first` on.
template <class T>
void HideFrom(const std::vector<engine::Ref<T>>& list, size_t first) {
  for (size_t i = first; i < list.size(); ++i)
    if (T* entry = list[i].Get()) entry->GetObject().SetActive(false);
}

}  // namespace tv::UIEntryList
