/*
 * Keeps the draw order as pointers into the data's slot list, so reordering never touches the
 * shared data. Slots are compared by address: one from another SkeletonData does not match, even
 * with the same name.
 */
#include "engine/anim/SkeletonPose.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

bool SkeletonDrawOrder::Contains(const SkeletonSlot* slot) const {
  return std::find(slots_.begin(), slots_.end(), slot) != slots_.end();
}

bool SkeletonDrawOrder::Remove(const SkeletonSlot* slot) {
  auto found = std::find(slots_.begin(), slots_.end(), slot);
  if (found == slots_.end()) return false;
  slots_.erase(found);
  return true;
}

bool SkeletonDrawOrder::Insert(size_t index, const SkeletonSlot* slot) {
  if (!slot || Contains(slot)) return false;
  // The index counts after any removal: to move a to the end of a, b, c, call Remove(a), then
  // Insert(2, a).
  slots_.insert(slots_.begin() + static_cast<std::ptrdiff_t>(std::min(index, slots_.size())), slot);
  return true;
}

SkeletonPose::SkeletonPose(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
  ResetToSetup();
}

void SkeletonPose::ResetToSetup() {
  drawOrder_.slots_.clear();
  for (const auto& slot : data_->Slots()) drawOrder_.slots_.push_back(&slot);
}

bool SkeletonPose::SetSkin(std::string_view name, std::string_view ownerName) {
  if (!name.empty() && !data_->HasSkin(name)) {
    Log::Warning("Skeleton '" + std::string(ownerName) + "' (" + data_->Name() + "): no skin named '" +
                 std::string(name) + "'");
    return false;
  }
  skin_ = name;
  return true;
}

}  // namespace engine
