#pragma once
// What a challenge screen asks of the hall entry that opened it: refresh its attempts once the player
// comes back.
namespace tv {

class IAdventureHallItem {
 public:
  virtual ~IAdventureHallItem() = default;
  virtual void RefreshTimes() = 0;
};

}  // namespace tv
