#pragma once
// One skeleton's changeable look: the draw order of its slots and its current skin. Slots belong to the
// data, which the pose keeps alive.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

// The slots in the order they are drawn (first at the back). A slot is in it at most once.
class SkeletonDrawOrder {
 public:
  const std::vector<const SkeletonSlot*>& Slots() const { return slots_; }
  size_t Size() const { return slots_.size(); }
  bool Contains(const SkeletonSlot* slot) const;
  // False when the slot was not in it.
  bool Remove(const SkeletonSlot* slot);
  // Inserts at the index clamped to [0, Size()]; false (nothing changes) for null or a slot already in it.
  bool Insert(size_t index, const SkeletonSlot* slot);

 private:
  friend class SkeletonPose;
  std::vector<const SkeletonSlot*> slots_;
};

class SkeletonPose {
 public:
  explicit SkeletonPose(std::shared_ptr<const SkeletonData> data);

  const SkeletonData& Data() const { return *data_; }
  // Draw order back to the setup order; the skin stays.
  void ResetToSetup();
  const SkeletonSlot* FindSlot(std::string_view name) const { return data_->FindSlot(name); }
  const std::vector<SkeletonSlot>& Slots() const { return data_->Slots(); }
  SkeletonDrawOrder& DrawOrder() { return drawOrder_; }
  const SkeletonDrawOrder& DrawOrder() const { return drawOrder_; }

  // "" is the setup look without a skin. A name the data lacks: false, an engine warning naming the
  // owner and the skin, and the skin stays.
  bool SetSkin(std::string_view name, std::string_view ownerName);
  const std::string& Skin() const { return skin_; }

 private:
  std::shared_ptr<const SkeletonData> data_;
  SkeletonDrawOrder drawOrder_;
  std::string skin_;
};

}  // namespace engine
