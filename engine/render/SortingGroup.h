#pragma once
// Makes every renderer at or below its object sort as one item at the group's layer and order; inside
// the group the renderers keep their own order. The nearest enabled group above a renderer counts.
#include <cstdint>
#include <string>

#include "engine/core/Behaviour.h"

namespace engine {

class SortingGroup : public Behaviour {
 public:
  const std::string& SortingLayerName() const { return sortingLayer_; }
  void SetSortingLayerName(std::string name) { sortingLayer_ = std::move(name); }
  int32_t SortingLayerValue() const;
  int32_t SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int32_t order) { sortingOrder_ = order; }

 private:
  std::string sortingLayer_ = "Default";
  int32_t sortingOrder_ = 0;
};

}  // namespace engine
