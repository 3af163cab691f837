#pragma once
// Something the port map sorts by depth: its height on the map, and the sorting order it is given.
#include <cstdint>

namespace tv {

class IPortMapSprite {
 public:
  // The world height the map sorts by (higher on the map draws first).
  virtual float GetOrderPos() const = 0;
  virtual void SetSortingOrder(int32_t order) = 0;

 protected:
  ~IPortMapSprite() = default;
};

}  // namespace tv
