/*
 * Hands out slots of the handle table and takes them back, reusing freed slots and raising their
 * generation so that older handles stop matching.
 */
#include "engine/core/Ref.h"

namespace engine::detail {

std::vector<uint32_t>& HandleTable::FreeSlots() {
  static std::vector<uint32_t> free;
  return free;
}

HandleTable::Handle HandleTable::Acquire(void* target) {
  auto& slots = Slots();
  auto& free = FreeSlots();
  uint32_t index;
  if (!free.empty()) {
    index = free.back();
    free.pop_back();
  } else {
    index = static_cast<uint32_t>(slots.size());
    slots.emplace_back();
  }
  slots[index].target = target;
  return {index, slots[index].generation};
}

void HandleTable::Release(Handle handle) {
  auto& slots = Slots();
  if (handle.slot == 0 || handle.slot >= slots.size()) return;
  Slot& s = slots[handle.slot];
  if (s.generation != handle.generation) return;
  s.target = nullptr;
  ++s.generation;
  // Zero is skipped when the counter wraps, because a default handle carries generation 0.
  if (s.generation == 0) s.generation = 1;
  FreeSlots().push_back(handle.slot);
}

}  // namespace engine::detail
